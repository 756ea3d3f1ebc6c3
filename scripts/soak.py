#!/usr/bin/env python3
"""Drives a headless vexo by random clicks and keys for a span of game time, then checks
the stored balances and that the menu still answers. Exit status 0 when all held."""
import os
import random
import subprocess
import sys
import tempfile

FRAME_TIME = 1.0 / 30.0
KEYS = ["Escape", "Space", "J", "K", "L", "W", "A", "S", "D",
        "LeftArrow", "RightArrow", "UpArrow", "DownArrow"]
BALANCES = ["TotalCash", "TotalCoins", "TotalXP", "MedicPackCount", "TotalSpins"]
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")


class Driver:
    def __init__(self, vexo, data_dir, seed, stderr_file):
        env = dict(os.environ)
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
        self.proc = subprocess.Popen(
            [vexo, "--headless", "--seed", str(seed), "--data-dir", data_dir],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=stderr_file,
            text=True, bufsize=1, env=env)

    def ask(self, command, many_lines=False):
        """Sends one command; returns its answer lines ([] when the game has gone)."""
        try:
            self.proc.stdin.write(command + "\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            return []
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                return lines
            line = line.rstrip("\n")
            lines.append(line)
            if not many_lines or line == "ok" or line.startswith("error:"):
                return lines

    def close(self):
        try:
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        return self.proc.wait(timeout=600)


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 7200.0
    vexo = sys.argv[2] if len(sys.argv) > 2 else "build/debug/vexo"
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    rng = random.Random(seed)
    data_dir = tempfile.mkdtemp(prefix="vexo-soak-")
    stderr_path = os.path.join(data_dir, "stderr.txt")
    failures = []
    with open(stderr_path, "w") as stderr_file:
        game = Driver(vexo, data_dir, seed, stderr_file)
        played = 0.0
        steps = 0
        while played < seconds:
            answer = game.ask("find type Button", many_lines=True)
            if not answer:
                failures.append(f"the game ended after {played:.0f} s of game time")
                break
            # The exit screen's Yes ends the game on purpose.
            buttons = [line for line in answer if line != "ok" and not line.startswith("error:")
                       and not ("ExitScreen" in line and line.endswith("YesPressed"))]
            if buttons and rng.random() < 0.75:
                game.ask("click " + rng.choice(buttons))
            else:
                game.ask("key " + rng.choice(KEYS))
            frames = rng.randint(1, 90)
            if not game.ask(f"frames {frames}"):
                failures.append(f"the game ended after {played:.0f} s of game time")
                break
            played += frames * FRAME_TIME
            steps += 1
        if not failures:
            for key in BALANCES:
                answer = game.ask("get " + key)
                parts = answer[0].split() if answer else []
                # "KEY = int 5" / "KEY = float 1.5"; "KEY absent" passes.
                if len(parts) == 4 and parts[2] in ("int", "float") and float(parts[3]) < 0:
                    failures.append(f"{key} is negative: {answer[0]}")
            game.ask(f"restart {seed} MainMenuNew")
            answer = game.ask("scene")
            if answer != ["scene MainMenuNew"]:
                failures.append(f"the menu did not come back: {answer}")
        status = game.close()
    with open(stderr_path) as f:
        findings = [line for line in f if any(mark in line for mark in SANITIZER_MARKS)]
    if findings:
        failures.append("sanitizer findings:\n" + "".join(findings[:20]))
    if status not in (0, 1) and not failures:  # 1: some command answered error:
        failures.append(f"vexo exited with status {status}")
    print(f"soak: seed {seed}, {played:.0f} s of game time in {steps} steps, data {data_dir}")
    for failure in failures:
        print("soak: FAILED: " + failure)
    if not failures:
        print("soak: ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
