#!/usr/bin/env python3
"""Plays the game over broken content: every file of resources/content, mutated in turn
(truncated, values of the wrong type, numbers out of range, negative prices, empty lists, a
huge file, deep nesting, references that name nothing), is put in a --resources overlay and
the driver walks the game over it: start-up, the daily bonus, a bought spin, the store,
mission and level selection, and a stage fought for a few seconds.

A run fails when the game crashes or hangs, a sanitizer speaks, or the stage is won within
seconds of its start (a win without a fight). Broken content may make commands answer
errors; that is the game refusing what it cannot use, and is allowed.

  scripts/content_mutations.py [--short] [--vexo build/debug/vexo] [--jobs N]

--short runs two mutations of each file, every kind at least once (`make test` runs it);
without it every file gets every mutation. Exit status 1 when any run fails.
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "resources" / "content"
RUN_SECONDS = 120

WALK = """\
ads video.interstitial false
ads network.cached false
ads mobile.fill false
ads latency 0
until screen 11 20
click CollectReward
wait 1
click RewardPopUp/OK
frames 1
set TotalCoins int 40
click DailyLogin
frames 2
click buySpin
frames 2
until field DailySpinScreen/Wheel DailyBonusController spinning = bool false 40
click rewardOK
frames 1
click Exit
frames 2
click DailyTask
frames 2
key Escape
frames 2
click Achievements
frames 2
key Escape
frames 2
click StoreInApp
frames 2
click MainScreenitemClicked1
frames 1
click MediPackBuyClicked
frames 1
click TopBar/Back
frames 2
click TopBar/Back
frames 2
click Play
frames 2
click Mission1
wait 4
click Map1/Level1
frames 1
click Briefing/Next
frames 2
click OpenCharacters
frames 2
click NextClicked
frames 3
until active CounterPanel 10
until field GameSceneController GameSceneController isGameStarted = bool true 8
wait 2
active LevelComplete
hold D
wait 1
release D
key J
frames 9
key K
frames 14
wait 2
active LevelComplete
quit
"""

SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer")


def map_values(value, number=None, string=None, array=None):
    """The tree with numbers, strings and lists replaced by what the functions give."""
    if isinstance(value, dict):
        return {k: map_values(v, number, string, array) for k, v in value.items()}
    if isinstance(value, list):
        items = [map_values(v, number, string, array) for v in value]
        return array(items) if array else items
    if isinstance(value, bool) or value is None:
        return value
    if isinstance(value, (int, float)):
        return number(value) if number else value
    if isinstance(value, str):
        return string(value) if string else value
    return value


def first_list(value):
    if isinstance(value, list):
        return value
    if isinstance(value, dict):
        for v in value.values():
            found = first_list(v)
            if found is not None:
                return found
    return None


def bad_references(value, key=""):
    """Every text names nothing, every id-like number is far outside its table."""
    if isinstance(value, dict):
        return {k: bad_references(v, k) for k, v in value.items()}
    if isinstance(value, list):
        return [bad_references(v, key) for v in value]
    if isinstance(value, str):
        return "no-such-" + value
    if isinstance(value, int) and not isinstance(value, bool) and "id" in key.lower():
        return 99
    return value


def huge(tree):
    """The file's first list repeated until the file holds some 10 MB."""
    grown = json.loads(json.dumps(tree))
    items = first_list(grown)
    if not items:
        return json.dumps(grown) + " " * (10 << 20)
    one = max(1, len(json.dumps(items)))
    items.extend(list(items) * ((10 << 20) // one + 1))
    return json.dumps(grown)


def deeply_nested(tree):
    marker = "\u0000nest\u0000"
    nested = json.loads(json.dumps(tree))
    items = first_list(nested)
    if items is not None:
        items.insert(0, marker)
    elif isinstance(nested, dict):
        nested["nest"] = marker
    text = json.dumps(nested)
    return text.replace(json.dumps(marker), "[" * 100000 + "]" * 100000, 1)


def text_of(tree):
    return json.dumps(tree, indent=1)


# (name, tree -> text); truncation works on the file's own text.
MUTATIONS = [
    ("truncated-half", lambda tree, text: text[: len(text) // 2]),
    ("truncated-last-byte", lambda tree, text: text[:-2]),
    ("truncated-to-bracket", lambda tree, text: text[:1]),
    ("numbers-as-text", lambda tree, text: text_of(map_values(tree, number=lambda n: str(n)))),
    ("texts-as-numbers", lambda tree, text: text_of(map_values(tree, string=lambda s: 7))),
    ("lists-as-objects", lambda tree, text: text_of(map_values(tree, array=lambda items: {"0": items}))),
    ("numbers-at-int-max", lambda tree, text: text_of(map_values(tree, number=lambda n: 2147483647))),
    ("numbers-at-int-min", lambda tree, text: text_of(map_values(tree, number=lambda n: -2147483648))),
    ("numbers-beyond-float", lambda tree, text: text_of(map_values(tree, number=lambda n: 1e39))),
    ("negative-numbers", lambda tree, text: text_of(map_values(tree, number=lambda n: -abs(n) - 1))),
    ("empty-lists", lambda tree, text: text_of(map_values(tree, array=lambda items: []))),
    ("huge-file", lambda tree, text: huge(tree)),
    ("deep-nesting", lambda tree, text: deeply_nested(tree)),
    ("bad-references", lambda tree, text: text_of(bad_references(tree))),
]


def cases(short):
    files = sorted(CONTENT.glob("*.json"))
    chosen = []
    for i, path in enumerate(files):
        if short:
            # Two kinds a file, shifted from file to file, so every kind is met.
            picks = {i % len(MUTATIONS), (i + len(MUTATIONS) // 2) % len(MUTATIONS)}
            chosen += [(path, MUTATIONS[k]) for k in sorted(picks)]
        else:
            chosen += [(path, m) for m in MUTATIONS]
    if short:
        met = {name for _, (name, _) in chosen}
        for name, mutate in MUTATIONS:
            if name not in met:
                chosen.append((files[len(chosen) % len(files)], (name, mutate)))
    return chosen


def run_case(vexo, work, index, path, mutation):
    name, mutate = mutation
    label = f"{path.name} {name}"
    folder = work / f"{index:03d}"
    overlay = folder / "overlay" / "content"
    overlay.mkdir(parents=True)
    text = path.read_text()
    (overlay / path.name).write_text(mutate(json.loads(text), text))
    (folder / "walk.txt").write_text(WALK)
    command = [str(vexo), "--headless", "--seed", "1", "--resources", str(folder / "overlay"),
               "--data-dir", str(folder / "data"), "--script", str(folder / "walk.txt")]
    try:
        done = subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=RUN_SECONDS)
    except subprocess.TimeoutExpired:
        return label, f"did not end within {RUN_SECONDS} s"
    finally:
        shutil.rmtree(folder / "overlay", ignore_errors=True)
    problems = []
    if done.returncode not in (0, 1):
        problems.append(f"exit status {done.returncode}")
    marks = [line for line in done.stderr.splitlines() if any(m in line for m in SANITIZER_MARKS)]
    if marks:
        problems.append("sanitizer: " + marks[0][:200])
    if "active LevelComplete = true" in done.stdout:
        problems.append("the stage was won within seconds of its start")
    if problems:
        (folder / "stdout.txt").write_text(done.stdout)
        (folder / "stderr.txt").write_text(done.stderr)
        return label, "; ".join(problems) + f" (output in {folder})"
    shutil.rmtree(folder, ignore_errors=True)
    return label, None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--short", action="store_true", help="two mutations a file, every kind once or more")
    parser.add_argument("--vexo", default=str(ROOT / "build" / "debug" / "vexo"))
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    args = parser.parse_args()

    chosen = cases(args.short)
    work = pathlib.Path(tempfile.mkdtemp(prefix="vexo-content-mutations-"))
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = [pool.submit(run_case, args.vexo, work, i, path, m) for i, (path, m) in enumerate(chosen)]
        for run in runs:
            label, problem = run.result()
            print(f"{'FAIL' if problem else 'ok  '} {label}" + (f": {problem}" if problem else ""), flush=True)
            if problem:
                failed.append(label)
    # A failed run keeps its folder, with its output, for a look.
    if not failed:
        shutil.rmtree(work, ignore_errors=True)
    print(f"content mutations: {len(chosen) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
