"""Measures the whole game through playtest, and prints each figure beside its target."""
import json
import os
import statistics
import subprocess
import sys
import time

PLAYER = ["set tutorial done", "set games 30", *(f"set best {level} 99999" for level in range(1, 6)), "set pet 1"]
LEVELS = range(1, 7)
WINDOW = 20  # rounds


def play(script, *options, environment=None):
    done = subprocess.run([sys.argv[1], *options], input="\n".join(script) + "\n", text=True, stdout=subprocess.PIPE,
                          check=True, env=environment)
    return [json.loads(line) for line in done.stdout.splitlines()]


def report(what, value, target, unit=""):
    print(f"{what:58}{value:9.3g} {unit:3} target {target:<5} {'' if value <= target else 'MISSED'}", flush=True)


def visit(level, frames):
    """From the menu to a round and back. Of its two states, the second tells of the bot's play without the loading."""
    return ["set lives 10", f"round {level}", "state", f"autoplay {frames}", "state", "leave"]


def play_every_level(frames, *options, environment=None):
    script = [line for level in LEVELS for line in visit(level, frames)]
    return dict(zip(LEVELS, play(PLAYER + script, *options, environment=environment)[1::2]))


def measure_frames():
    for level, state in play_every_level(7200, "--no-draw").items():
        report(f"level {level}, frame without drawing, median", state["frame_ms_p50"], 0.5, "ms")
        report(f"level {level}, frame without drawing, p99", state["frame_ms_p99"], 2, "ms")
        report(f"level {level}, most draw calls", state["draw_calls_max"], 100)
    drawn = play_every_level(900)
    for level, state in drawn.items():
        report(f"level {level}, frame drawn at 1280x720, median", state["frame_ms_p50"], 16.7, "ms")
    report("memory with the JVM and the rasteriser, most", max(state["rss_mb"] for state in drawn.values()), 400, "MB")


def measure_slow_disk():
    """Every sync 50 ms slower, as on a phone's worn flash: the saves of tasks, coins and records in mid-round must
    not show in any frame."""
    slow = dict(os.environ, LD_PRELOAD=sys.argv[2])
    slowest = max(state["frame_ms_max"] for state in play_every_level(7200, "--no-draw", environment=slow).values())
    report("slowest frame without drawing, every sync 50 ms slower", slowest, 16.7, "ms")


def seconds_to_menu():
    start = time.perf_counter()
    with subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as game:
        print("state", file=game.stdin, flush=True)
        game.stdout.readline()
        return time.perf_counter() - start


def measure_growth(name, frames, *options):
    """Readings are taken in the menu after each round. Each side is the median of the 20 rounds from the 10th and
    from the 100th: the resident memory rises and falls by a tenth over a score of rounds, as the allocator and the
    rasteriser keep pages and give them back, so that a single reading says little.
    """
    script = PLAYER + [line for index in range(WINDOW + 100) for line in visit(1 + index % 5, frames) + ["state"]]
    readings = [state for state in play(script, *options) if state["scene"] == "menu"]
    for field in ("rss_mb", "nodes"):
        before, after = (statistics.median(state[field] for state in readings[start - 1:start - 1 + WINDOW])
                         for start in (10, 100))
        report(f"{name}: {field} from {before:.0f} after 10 to {after:.0f} after 100",
               100 * (after / before - 1), 5, "%")

if __name__ == "__main__":
    report("start to the menu with the JVM, median of 5", statistics.median(seconds_to_menu() for _ in range(5)), 1.5, "s")
    measure_frames()
    measure_slow_disk()
    measure_growth("whole rounds", 7200, "--no-draw")
    measure_growth("short drawn rounds", 30)
