#!/usr/bin/python3
"""Renders the game's pictures, fonts, sounds and texts from their sources.

Every module of the source packages that defines `outputs()` (see kit/outputs.py) takes part. A module's files are made
again only when it, a module that it imports or one of its data files has changed.
"""

import argparse
import ast
import fcntl
import fnmatch
import hashlib
import importlib
import json
import multiprocessing
import os
import sys
import tempfile
import time
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

ROOT = Path(__file__).resolve().parent
PACKAGES = ("sounds", "fonts", "pictures", "texts")  # The slowest first, so that no core idles at the end.
MANIFEST = ".manifest.json"
LOCK = ".lock"

pending = []  # (module name, job). Workers inherit the list by forking, so a job may hold any closure.


def module_names():
    """The dotted names of all source modules."""
    for package in PACKAGES:
        for path in sorted((ROOT / package).rglob("*.py")):
            yield ".".join(path.relative_to(ROOT).with_suffix("").parts).removesuffix(".__init__")


def source_of(module):
    """The file of one of our own modules, or None for any other name."""
    stem = ROOT.joinpath(*module.split("."))
    return next((path for path in (stem / "__init__.py", stem.with_suffix(".py")) if path.is_file()), None)


def imported_names(path):
    """Every dotted name that an import statement of the file may refer to."""
    package = path.relative_to(ROOT).parts[:-1]
    for node in ast.walk(ast.parse(path.read_bytes())):
        if isinstance(node, ast.Import):
            yield from (alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            base = package[:len(package) - node.level + 1] if node.level else ()
            base += (node.module,) if node.module else ()
            yield from (".".join(base + (alias.name,)) for alias in node.names)


def sources_behind(module):
    """The module's file and those of all that it imports, directly or not, relative to the root."""
    found, waiting = set(), [module]
    while waiting:
        name = waiting.pop()
        if "." in name:
            waiting.append(name.rpartition(".")[0])
        path = source_of(name)
        if path and path not in found:
            found.add(path)
            waiting.extend(imported_names(path))
    return {str(path.relative_to(ROOT)) for path in found}


def digest_of(inputs):
    """One hash over the names and contents of the files that some globs match."""
    digest = hashlib.sha256()
    for pattern in inputs:
        for path in sorted(ROOT.glob(pattern)):
            digest.update(str(path.relative_to(ROOT)).encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()


def plan_module(module, record, out_dir, only):
    """Queues the module's jobs that need doing, and returns its new record for the manifest."""
    fresh = record and record["digest"] == digest_of(record["inputs"])
    built = [name for name in record["built"] if (out_dir / name).exists()] if fresh else []
    if fresh and set(fnmatch.filter(record["declared"], only)) <= set(built):
        return record

    jobs = list(getattr(importlib.import_module(module), "outputs", tuple)())
    pending.extend((module, job) for job in jobs if not set(fnmatch.filter(job.names, only)) <= set(built))
    inputs = sorted(sources_behind(module).union(*(job.data for job in jobs)))
    declared = [name for job in jobs for name in job.names]
    return {"inputs": inputs, "digest": digest_of(inputs), "declared": declared, "built": built}


def plan(previous, out_dir, only):
    """Queues all work. Returns the new manifest and the number of faults; a broken module does not stop the others."""
    manifest, owners, faults = {}, {}, 0
    for module in module_names():
        try:
            manifest[module] = plan_module(module, previous.get(module), out_dir, only)
        except Exception:
            print(f"error: {module} cannot declare its outputs\n{traceback.format_exc()}", file=sys.stderr)
            faults += 1
            if module in previous:
                manifest[module] = previous[module]
            continue
        for name in manifest[module]["declared"]:
            if name in owners:
                print(f"error: {name} is declared by both {owners[name]} and {module}", file=sys.stderr)
                faults += 1
            owners[name] = module
    return manifest, faults


def warn_of_unmatched(only, manifest):
    """A pattern that matches nothing makes a build with nothing to do, which says "0 jobs" just as a fresh one does.
    Names hold their folders, which is what a pattern most often lacks."""
    declared = sorted(name for record in manifest.values() for name in record["declared"])
    if not declared or fnmatch.filter(declared, only):
        return
    within = fnmatch.filter(declared, f"*/{only}")
    folded = next((name for name in declared if "/" in name), declared[0])
    hint = f"'*/{only}' matches {within[0]}" if within else f"names hold their folders, as {folded} does"
    print(f"warning: --only '{only}' matches none of the {len(declared)} names; {hint}", file=sys.stderr)


def remove_undeclared(previous, manifest, out_dir):
    """Deletes what an earlier build made and nothing declares any more. Other files are not ours to delete."""
    def declared(records):
        return {name for record in records.values() for name in record["declared"]}

    for name in declared(previous) - declared(manifest):
        (out_dir / name).unlink(missing_ok=True)


def run_job(index, out_dir):
    """Does one job in a scratch folder, so that a failure leaves no half-written file. Returns an error or None."""
    job = pending[index][1]
    try:
        with tempfile.TemporaryDirectory(dir=out_dir, prefix=".job-") as scratch:
            paths = [Path(scratch) / name for name in job.names]
            for path in paths:
                path.parent.mkdir(parents=True, exist_ok=True)
            job.write(*paths)
            for name, path in zip(job.names, paths):
                (out_dir / name).parent.mkdir(parents=True, exist_ok=True)
                path.replace(out_dir / name)
    except Exception:
        return traceback.format_exc()
    return None


def run_pending(manifest, out_dir, workers):
    """Does the queued jobs in parallel and notes the finished ones in the manifest. Returns the number that failed."""
    faults = 0
    with ProcessPoolExecutor(workers, mp_context=multiprocessing.get_context("fork")) as pool:
        futures = {pool.submit(run_job, index, out_dir): entry for index, entry in enumerate(pending)}
        for done, future in enumerate(as_completed(futures), 1):
            module, job = futures[future]
            if error := future.result():
                print(f"\nerror: {module} cannot make {job.names[0]}\n{error}", file=sys.stderr)
                faults += 1
            else:
                manifest[module]["built"] = sorted({*manifest[module]["built"], *job.names})
            show_progress(done, job.names[0])
    return faults


def show_progress(done, name):
    """One line that rewrites itself on a terminal; a line per fifty jobs in a log."""
    line = f"[{done}/{len(pending)}] {name}"
    if sys.stdout.isatty():
        print(f"\r\033[K{line}", end="\n" if done == len(pending) else "", flush=True)
    elif done % 50 == 0:
        print(line, flush=True)


def read_manifest(path):
    """What the last build recorded; nothing when there was none or its record is damaged."""
    try:
        return json.loads(path.read_text())
    except (FileNotFoundError, json.JSONDecodeError):
        return {}


def write_manifest(manifest, out_dir):
    """Whole or not at all, as every output is."""
    with tempfile.NamedTemporaryFile("w", dir=out_dir, prefix=".manifest-", delete=False) as scratch:
        json.dump(manifest, scratch, indent=1, sort_keys=True)
    Path(scratch.name).replace(out_dir / MANIFEST)


def wait_for_folder(out_dir):
    """Every build of the game shares the folder, and two may build at once: the second waits, then finds the first's
    work done. The lock goes with the process, however it ends."""
    lock = open(out_dir / LOCK, "a")
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        print(f"Waiting for another build of {out_dir}", flush=True)
        fcntl.flock(lock, fcntl.LOCK_EX)
    return lock


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path, help="where the rendered files go")
    parser.add_argument("--only", default="*", metavar="GLOB", help="make only the files whose names match")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), metavar="N", help="how many to make at once")
    options = parser.parse_args()

    started = time.monotonic()
    out_dir = options.out_dir.resolve()
    out_dir.mkdir(parents=True, exist_ok=True)
    lock = wait_for_folder(out_dir)
    previous = read_manifest(out_dir / MANIFEST)
    manifest, faults = plan(previous, out_dir, options.only)
    warn_of_unmatched(options.only, manifest)
    remove_undeclared(previous, manifest, out_dir)
    try:
        faults += run_pending(manifest, out_dir, options.jobs)
    finally:
        write_manifest(manifest, out_dir)
        lock.close()
    print(f"Resources: {len(pending)} jobs, {faults} errors, {time.monotonic() - started:.1f} s")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
