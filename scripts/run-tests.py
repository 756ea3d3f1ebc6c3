#!/usr/bin/env python3
"""Runs the whole suite quietly: ctest's own output goes to a log, and the terminal gets one
line per test group (the folder of tests/ that holds the suite), the output of each failed
test, and ctest's closing summary line, which CI reads.

    scripts/run-tests.py [BUILD_DIR] [JOBS]      (defaults: build/debug, every core)
"""
import collections
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# "12/852 Test #40: Suite.Case [# GetParam() = ...] .....   Passed    0.33 sec"
RESULT_LINE = re.compile(r"^\s*\d+/\d+ Test\s+#\d+: (\S+).*? \.+\s*(\S.*?)\s+([\d.]+) sec\s*$")
SUITE_DECLARATION = re.compile(
    r"^\s*(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\(\s*(\w+)\s*,"
    r"|^\s*INSTANTIATE_TEST_SUITE_P\(\s*\w+\s*,\s*(\w+)\s*,", re.M)


def suite_folders():
    """Which folder of tests/ declares each suite, read from the test sources."""
    folders = {}
    tests = os.path.join(ROOT, "tests")
    for folder, _, files in os.walk(tests):
        group = os.path.relpath(folder, tests).split(os.sep)[0]
        for name in files:
            if not name.endswith(".cpp"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as source:
                for match in SUITE_DECLARATION.finditer(source.read()):
                    folders.setdefault(match.group(1) or match.group(2), "tests" if group == "." else group)
    return folders


def group_of(test, folders):
    # "Prefix/Suite.Case/3" and "Suite/0.Case": any part before the dot may be the suite.
    for part in test.split(".")[0].split("/"):
        if part in folders:
            return folders[part]
    return "scripts"


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "debug")
    jobs = sys.argv[2] if len(sys.argv) > 2 else str(os.cpu_count() or 2)
    log_path = os.path.join(build, "test.log")
    print(f"vexo: running the tests; ctest's output in {os.path.relpath(log_path, ROOT)}", flush=True)
    with open(log_path, "w", encoding="utf-8") as log:
        status = subprocess.call(["ctest", "--preset", "debug", "-j", jobs], cwd=ROOT,
                                 stdout=log, stderr=subprocess.STDOUT)
    with open(log_path, encoding="utf-8", errors="replace") as log:
        lines = log.read().splitlines()

    folders = suite_folders()
    passed = collections.Counter()
    failed = collections.defaultdict(list)
    seconds = collections.Counter()
    for line in lines:
        match = RESULT_LINE.match(line)
        if not match:
            continue
        test, outcome, time = match.groups()
        group = group_of(test, folders)
        seconds[group] += float(time)
        if outcome == "Passed":
            passed[group] += 1
        else:
            failed[group].append(f"{test} ({outcome.strip('* ')})")

    for group in sorted(set(passed) | set(failed)):
        line = f"  {group:<10} {passed[group]:>4} passed"
        if failed[group]:
            line += f", {len(failed[group])} failed: " + ", ".join(failed[group])
        print(f"{line}  ({seconds[group]:.1f} s of test time)")

    if any(failed.values()):
        # ctest keeps the output of each failed test in the log; show where each begins.
        print(f"\nvexo: the failed tests' output (all of it in {os.path.relpath(log_path, ROOT)}):")
        names = {entry.split(" ")[0] for entries in failed.values() for entry in entries}
        for index, line in enumerate(lines):
            match = RESULT_LINE.match(line)
            if match and match.group(1) in names:
                end = next((k for k in range(index + 1, len(lines))
                            if RESULT_LINE.match(lines[k]) or re.match(r"^\d+% tests passed", lines[k])), len(lines))
                block = lines[index:end]
                print("\n".join(block[:60]))
                if len(block) > 60:
                    print(f"  ... {len(block) - 60} more lines in the log")

    summary = [l for l in lines if re.match(r"^\d+% tests passed", l) or l.startswith("Total Test time")]
    if summary:
        print("\n".join(summary))
    else:
        print("\n".join(lines[-20:]))
        print(f"vexo: ctest ended with status {status} before its summary")
    return status


if __name__ == "__main__":
    sys.exit(main())
