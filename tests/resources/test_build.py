"""The resource builder, run on a small source tree of its own."""

import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

RESOURCES = Path(__file__).resolve().parents[2] / "resources"

GREETING = """
from kit.outputs import RESOURCES, job
from texts.shared import WORD

def outputs():
    yield job("deep/greeting.txt", lambda path: path.write_text(WORD + (RESOURCES / "texts/name.txt").read_text()),
              data=["texts/*.txt"])
"""


def writer(name, text="'x'"):
    return f"from kit.outputs import job\ndef outputs():\n    yield job('{name}', lambda path: path.write_text({text}))"


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        shutil.copy(RESOURCES / "build.py", self.root)
        shutil.copytree(RESOURCES / "kit", self.root / "kit")
        (self.root / "texts").mkdir()
        for name, text in (("greeting.py", GREETING), ("shared.py", "WORD = 'hello '"), ("name.txt", "Nyx"),
                           ("other.py", writer("other.txt"))):
            self.write(name, text)

    def write(self, name, text):
        (self.root / "texts" / name).write_text(text)

    def build(self, *options):
        return subprocess.run([sys.executable, "-B", self.root / "build.py", self.out, *options], capture_output=True,
                              text=True)

    def test_makes_only_what_is_missing_or_changed(self):
        self.assertIn(" 1 jobs", self.build("--only", "other*").stdout)
        self.assertIn(" 1 jobs", self.build().stdout)
        self.assertIn(" 0 jobs", self.build().stdout)
        for change, expected in ((lambda: self.write("shared.py", "WORD = 'hail '"), "hail Nyx"),
                                 (lambda: self.write("name.txt", "Artemis"), "hail Artemis"),
                                 ((self.out / "deep/greeting.txt").unlink, "hail Artemis")):
            change()
            self.assertIn(" 1 jobs", self.build().stdout)
            self.assertEqual((self.out / "deep/greeting.txt").read_text(), expected)

    def test_a_pattern_that_matches_no_name_is_told(self):
        # Names hold their folders: 'greet*' misses deep/greeting.txt.
        for only, warning in (("greet*", "'greet*' matches none of the 2 names; '*/greet*' matches deep/greeting.txt"),
                              ("nothing", "'nothing' matches none of the 2 names; names hold their folders"),
                              ("*/greet*", None), ("other*", None), ("*", None)):
            with self.subTest(only):
                build = self.build("--only", only)
                self.assertEqual(build.returncode, 0)
                if warning:
                    self.assertIn(warning, build.stderr)
                else:
                    self.assertEqual(build.stderr, "")

    def test_removes_its_own_stale_files_and_no_others(self):
        self.build()
        (self.out / "foreign.txt").touch()
        self.write("other.py", writer("renamed.txt"))
        self.build()
        self.assertEqual({path.name for path in self.out.glob("*.txt")}, {"foreign.txt", "renamed.txt"})

    def test_two_builds_at_once_make_each_file_once(self):
        self.write("other.py", writer("other.txt", "__import__('time').sleep(1) or 'x'"))
        command = [sys.executable, "-B", self.root / "build.py", self.out]
        builds = [subprocess.Popen(command, stdout=subprocess.PIPE, text=True) for _ in range(2)]
        reports = [build.communicate()[0] for build in builds]
        self.assertEqual([build.returncode for build in builds], [0, 0])
        self.assertEqual(sorted(int(re.search(r"(\d+) jobs", report)[1]) for report in reports), [0, 2])
        self.assertEqual((self.out / "deep/greeting.txt").read_text(), "hello Nyx")

    def test_a_fault_fails_every_build_but_stops_no_other_job(self):
        for source in ("not python", writer("bad.txt", "1 / 0"), writer("other.txt")):
            with self.subTest(source):
                shutil.rmtree(self.out, ignore_errors=True)
                self.write("bad.py", source)
                self.assertEqual([self.build().returncode for _ in range(2)], [1, 1])
                self.assertTrue((self.out / "deep/greeting.txt").exists())
                self.assertFalse((self.out / "bad.txt").exists())


if __name__ == "__main__":
    unittest.main()
