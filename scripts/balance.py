#!/usr/bin/env python3
"""The progression run: bots play the campaign in order, as a player would, and the curves
and the targets table come out of what they did.

Each policy and seed starts from a fresh data folder and fights stage after stage through
the real game headless, one vexo process per attempt. The level-complete screen pays it; a
lost stage is tried again (continuing for cash first when the save-me panel can be paid);
between stages it spends its cash in the real store by a plain policy. Campaigns run in
parallel, one per core.

    scripts/balance.py                       # 3 policies x 5 seeds, all 60 stages
    scripts/balance.py --short               # mission 1, "average" and "masher", one seed;
                                             # fails when a target of mission 1 is missed

Writes build/balance/attempts.csv and, unless --no-curves, four curves into docs/balance/.
"""
import argparse
import csv
import json
import os
import shutil
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
STAGES_PER_MISSION = 20
CONTINUE_PRICE = 500          # what the save-me panel asks (retryPressed)
MAX_CONTINUES = 2             # continues bought within one attempt, at most
MAX_ATTEMPTS = 6              # a stage not won by then ends the campaign of that run
STAGE_WALL = 420.0            # game seconds after which an attempt is called off
POLL = 2.0                    # game seconds between looks at the stage
ENOUGH_MEDIPACKS = 2
ENOUGH_MISSILES = 2
ENOUGH_AIR_STRIKES = 1
MAX_PURCHASES_PER_VISIT = 6   # keeps a rich visit to the store short


class Vexo:
    """One headless vexo process, driven a command at a time (each answers one line)."""

    def __init__(self, exe, data_dir, seed, scene, settings=(), bot=None):
        args = [str(exe), "--headless", "--seed", str(seed), "--scene", scene, "--data-dir", str(data_dir)]
        for key, value in settings:
            args += ["--setting", f"{key}={value}"]
        if bot:
            args += ["--bot", bot]
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def ask(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise RuntimeError(f"vexo ended while answering: {line}")
        return answer.rstrip("\n")

    def value(self, line):
        """The value after ' = ' of a get/field/text answer, as text ('' when absent)."""
        answer = self.ask(line)
        if " = " not in answer:
            return ""
        return answer.split(" = ", 1)[1].split(" ")[-1]

    def number(self, line, default=0.0):
        text = self.value(line)
        try:
            return float(text)
        except ValueError:
            return default

    def flag(self, line):
        return self.ask(line).endswith(" true")

    def close(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


@dataclass
class Content:
    guns: list
    heroes: list
    store: dict

    @staticmethod
    def load(resources):
        read = lambda name: json.loads((resources / "content" / name).read_text())
        return Content(read("guns.json")["guns"], read("characters.json")["characters"], read("store.json"))


# --- the attempt --------------------------------------------------------------------------


@dataclass
class Attempt:
    won: bool = False
    outcome: str = "aborted"  # won, died, timeout, aborted
    seconds: float = 0.0
    health_left: int = 0
    continues: int = 0
    cash_before: int = 0
    cash_after: int = 0


GSC = "field GameSceneController GameSceneController"


def fight(exe, data_dir, seed, policy, mission, stage):
    game = Vexo(exe, data_dir, seed, "Game", [("fight.mission", mission), ("fight.stage", stage)], policy)
    a = Attempt()
    try:
        a.cash_before = int(game.number("get TotalCash"))
        game.ask(f"until {GSC} isGameStarted = bool true 30")
        played = 0.0
        while played < STAGE_WALL:
            game.ask(f"wait {POLL}")
            played += POLL
            if game.flag("active LevelComplete"):
                a.won, a.outcome = True, "won"
                a.health_left = int(game.number("field Player HealthSystem CurrentHp"))
                break
            if game.flag("active GameOver"):
                # The save-me panel: continue for cash while it can be paid.
                if a.continues < MAX_CONTINUES and game.number("get TotalCash") >= CONTINUE_PRICE:
                    if game.ask("click retryPressed") == "ok":
                        a.continues += 1
                        game.ask("frames 2")
                        continue
                a.outcome = "died"
                break
            if game.flag(f"{GSC} isGameOver") and int(game.number(f"{GSC} gameOverMode")) == 2:
                a.outcome = "timeout"
                break
        a.seconds = game.number(f"{GSC} elapsedTime")
        game.ask("wait 1")  # the level-complete screen has paid by now
        a.cash_after = int(game.number("get TotalCash"))
    finally:
        game.close()
    return a


# --- the store ----------------------------------------------------------------------------


def level_cost(item, level):
    """What the next level of an upgrade item costs, or None at the top."""
    costs = item["cost"]
    return costs[level + 1] if level + 1 < len(costs) else None


def shop(exe, data_dir, seed, content):
    """Spends the cash and coins by the plain policy; returns what it bought, ';'-separated."""
    bought = []
    for _ in range(MAX_PURCHASES_PER_VISIT):
        store = Vexo(exe, data_dir, seed, "Store")
        try:
            store.ask("frames 2")
            wallet = {"cash": int(store.number("get TotalCash")), "coins": int(store.number("get TotalCoins"))}
            choice = choose_purchase(store, content, wallet)
            if not choice:
                break
            name, currency, clicks = choice
            for click in clicks:
                store.ask(f"click {click}")
                store.ask("frames 1")
            store.ask("frames 1")
            paid = int(store.number(f"get {'TotalCash' if currency == 'cash' else 'TotalCoins'}")) < wallet[currency]
        finally:
            store.close()
        if not paid:
            break  # the store refused it: nothing more to try this visit
        bought.append(name)
    return ";".join(bought)


def choose_purchase(store, content, wallet):
    """(name, currency, clicks) of what to buy now, or None."""
    cash = wallet["cash"]
    # Missiles and air strikes are paid in coins, so they never stand in the way of cash.
    packs = content.store
    if int(store.number("get MissilesCount")) < ENOUGH_MISSILES and packs["missilePacks"]["price"][0] <= wallet["coins"]:
        return ("missile", "coins", ["MainScreenitemClicked2", "MissilePackClicked0"])
    if int(store.number("get AirStrikeCount")) < ENOUGH_AIR_STRIKES and packs["airStrikePacks"]["price"][0] <= wallet["coins"]:
        return ("airstrike", "coins", ["MainScreenitemClicked3", "AirStrikePackClicked0"])
    owned_guns = [int(store.number(f"get GunUnlocked{k}")) == 1 for k in range(len(content.guns))]
    # A gun when it can buy one: the next one not owned.
    for k, gun in enumerate(content.guns):
        if not owned_guns[k]:
            if gun["weaponCost"] <= cash:
                return (f"gun{k}", "cash", ["OpenWeapons", f"GunClicked{k}", "GunBuyClicked"])
            break
    carried = int(store.number("get SelectedGun"))
    carried = carried if 0 <= carried < len(owned_guns) and owned_guns[carried] else 0
    candidates = []
    gun = content.guns[carried]
    for i, item in enumerate(gun["items"]):
        level = int(store.number(f"get Gun{carried}{item['name']}"))
        cost = level_cost(item, level)
        if cost is not None:
            candidates.append((f"gun{carried}-{item['name']}{level + 1}", cost,
                               ["OpenWeapons", f"GunClicked{carried}", f"upgradeBtnPressed{i}"]))
    hero = content.heroes[0]
    levels = [int(store.number(f"get Character0{item['name']}")) for item in hero["items"]]
    costs = [level_cost(item, level) for item, level in zip(hero["items"], levels)]
    if all(c is not None for c in costs):
        candidates.append((f"hero-level{min(levels) + 1}", sum(costs),
                           ["OpenCharacters", "CharacterClicked0", "Upgrade"]))
    if int(store.number("get MedicPackCount")) < ENOUGH_MEDIPACKS:
        candidates.append(("medipack", packs["mediPacks"]["price"][0], ["MediPackClicked0", "MediPackBuyClicked"]))
    if not any(int(store.number(f"get PurchaseArmour{k}")) for k in range(len(packs["armourPacks"]["price"]))):
        candidates.append(("armour0", packs["armourPacks"]["price"][0],
                           ["MainScreenitemClicked0", "ArmourPackClicked0", "ArmourPackBuySelected"]))
    affordable = [c for c in candidates if c[1] <= cash]
    if not affordable:
        return None
    name, _, clicks = min(affordable, key=lambda c: c[1])
    return (name, "cash", clicks)


def upgrade_levels(exe, data_dir, seed, content):
    """The sum of every upgrade level bought: the guns' items and the hero's."""
    probe = Vexo(exe, data_dir, seed, "Store")
    try:
        probe.ask("frames 1")
        total = 0
        for k, gun in enumerate(content.guns):
            total += sum(int(probe.number(f"get Gun{k}{item['name']}")) for item in gun["items"])
        total += sum(int(probe.number(f"get Character0{item['name']}")) for item in content.heroes[0]["items"])
        return total
    finally:
        probe.close()


# --- a campaign ---------------------------------------------------------------------------

FIELDS = ["policy", "seed", "mission", "stage", "attempt", "won", "outcome", "seconds", "health_left",
          "continues", "cash_before", "cash_after", "bought", "upgrade_levels"]


def campaign(exe, out, content, policy, seed, missions, log):
    data_dir = out / "runs" / f"{policy}-{seed}"
    shutil.rmtree(data_dir, ignore_errors=True)
    data_dir.mkdir(parents=True)
    rows = []
    for mission in missions:
        for stage in range(1, STAGES_PER_MISSION + 1):
            won = False
            for attempt in range(1, MAX_ATTEMPTS + 1):
                run_seed = seed * 1_000_000 + mission * 10_000 + stage * 100 + attempt
                a = fight(exe, data_dir, run_seed, policy, mission, stage)
                bought = shop(exe, data_dir, run_seed, content) if a.won else ""
                rows.append({
                    "policy": policy, "seed": seed, "mission": mission, "stage": stage, "attempt": attempt,
                    "won": int(a.won), "outcome": a.outcome, "seconds": round(a.seconds, 1),
                    "health_left": a.health_left, "continues": a.continues, "cash_before": a.cash_before,
                    "cash_after": a.cash_after, "bought": bought,
                    "upgrade_levels": upgrade_levels(exe, data_dir, run_seed, content) if a.won else "",
                })
                if a.won:
                    won = True
                    break
            log(f"{policy} seed {seed}: mission {mission} stage {stage} "
                f"{'won' if won else 'not won'} after {attempt} attempt(s)")
            if not won:
                return rows
    return rows


# --- the targets --------------------------------------------------------------------------


def per_stage(rows, policy):
    """{(mission, stage): [attempt rows of every seed]} for one policy."""
    out = {}
    for r in rows:
        if r["policy"] == policy:
            out.setdefault((int(r["mission"]), int(r["stage"])), []).append(r)
    return out


def seeds_of(rows, policy):
    return sorted({int(r["seed"]) for r in rows if r["policy"] == policy})


def first_try_rate(stage_rows):
    firsts = [r for r in stage_rows if int(r["attempt"]) == 1]
    wins = [r for r in firsts if int(r["won"]) and int(r["continues"]) == 0]
    return len(wins) / len(firsts) if firsts else None


def finished(rows, policy, seed, missions):
    wins = {(int(r["mission"]), int(r["stage"])) for r in rows
            if r["policy"] == policy and int(r["seed"]) == seed and int(r["won"])}
    return all((m, s) in wins for m in missions for s in range(1, STAGES_PER_MISSION + 1))


@dataclass
class Target:
    name: str
    measured: str
    met: bool
    mission1: bool = False  # checked by the short run too


def targets(rows, missions):
    t = []
    avg = per_stage(rows, "average")
    if avg:
        seeds = seeds_of(rows, "average")
        done = [s for s in seeds if finished(rows, "average", s, missions)]
        t.append(Target(f"average finishes all {len(missions) * STAGES_PER_MISSION} stages",
                        f"{len(done)}/{len(seeds)} seeds", len(done) == len(seeds), True))
        attempts = {k: len(v) / len(seeds) for k, v in avg.items()}
        worst = max(attempts.items(), key=lambda kv: kv[1])
        t.append(Target("average: at most 3 attempts per stage on average",
                        f"most {worst[1]:.1f} (m{worst[0][0]} st{worst[0][1]})", worst[1] <= 3, True))
        if len(seeds) > 1:
            rates = [(k, first_try_rate(v)) for k, v in sorted(avg.items())]
            rates = [(k, r) for k, r in rates if r is not None]
            low, high = min(r for _, r in rates), max(r for _, r in rates)
            t.append(Target("average first-try win rate 40-95 % on every stage",
                            f"{low * 100:.0f}-{high * 100:.0f} %", low >= 0.4 and high <= 0.95))
            drops = [rates[i][1] - rates[i + 1][1] for i in range(len(rates) - 1)]
            drop = max(drops) if drops else 0.0
            t.append(Target("average first-try rate drops at most 25 points stage to stage",
                            f"largest drop {drop * 100:.0f} points", drop <= 0.25))
        won = [float(r["seconds"]) for v in avg.values() for r in v if int(r["won"])]
        if won:
            t.append(Target("a won stage lasts 45-180 s for average", f"{min(won):.0f}-{max(won):.0f} s",
                            min(won) >= 45 and max(won) <= 180, True))
        gaps = purchase_gaps(rows, "average")
        longest = max(gaps) if gaps else 0
        t.append(Target("average buys something every 1-3 won stages",
                        f"longest run without a purchase {longest} stages", longest <= 3, True))
        if 3 in missions:
            left = stages_with_purchase_left(rows, "average")
            t.append(Target("average has not bought everything before mission 3",
                            f"{'something' if left else 'nothing'} left to buy at mission 3", left))
    timeouts = [r for r in rows if r["outcome"] == "timeout"]
    t.append(Target("no stage is lost by time-out", f"{len(timeouts)} time-outs", not timeouts, True))
    mash = per_stage(rows, "masher")
    if mash:
        seeds = seeds_of(rows, "masher")
        firsts = [first_try_rate(mash.get((1, s), [])) for s in (1, 2, 3)]
        t.append(Target("masher wins mission 1 stages 1-3 on the first try",
                        " ".join(f"{(r or 0) * 100:.0f}%" for r in firsts), all(r == 1.0 for r in firsts), True))
        done = [s for s in seeds if finished(rows, "masher", s, [1])]
        t.append(Target("masher cannot finish mission 1", f"{len(done)}/{len(seeds)} seeds finished",
                        not done, True))
    skilled = per_stage(rows, "skilled")
    if skilled:
        rates = [first_try_rate(v) for v in skilled.values()]
        seeds = seeds_of(rows, "skilled")
        firsts = [r for v in skilled.values() for r in v if int(r["attempt"]) == 1]
        wins = sum(1 for r in firsts if int(r["won"]) and int(r["continues"]) == 0)
        share = wins / (len(missions) * STAGES_PER_MISSION * len(seeds))
        t.append(Target("skilled wins at least 80 % of all stages on the first try", f"{share * 100:.0f} %",
                        share >= 0.8))
    return t


def purchase_gaps(rows, policy):
    """Per seed, the runs of won stages in a row after which nothing was bought."""
    gaps = []
    for seed in seeds_of(rows, policy):
        run = 0
        for r in rows:
            if r["policy"] != policy or int(r["seed"]) != seed or not int(r["won"]):
                continue
            run = 0 if r["bought"] else run + 1
            gaps.append(run)
    return gaps


def stages_with_purchase_left(rows, policy):
    """Whether any purchase happens in mission 3 (so not all was bought before it)."""
    return any(r["bought"] for r in rows if r["policy"] == policy and int(r["mission"]) == 3)


# --- the curves ---------------------------------------------------------------------------


def curves(rows, policies, docs):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    docs.mkdir(parents=True, exist_ok=True)
    index = lambda r: (int(r["mission"]) - 1) * STAGES_PER_MISSION + int(r["stage"])

    def by_stage(policy, value):
        stages = {}
        for r in rows:
            if r["policy"] == policy:
                stages.setdefault(index(r), []).append(r)
        xs = sorted(stages)
        ys = [value(stages[x]) for x in xs]
        pairs = [(x, y) for x, y in zip(xs, ys) if y is not None]
        return [p[0] for p in pairs], [p[1] for p in pairs]

    def mean(values):
        values = list(values)
        return sum(values) / len(values) if values else None

    last_win = lambda v: [r for r in v if int(r["won"])]
    charts = [
        ("win-rate.png", "first-try win rate per stage", "share of seeds",
         lambda v: first_try_rate(v)),
        ("seconds.png", "seconds of stage clock per won stage", "seconds",
         lambda v: mean(float(r["seconds"]) for r in last_win(v))),
        ("cash.png", "cash after each won stage and its shopping", "cash",
         lambda v: mean(float(r["cash_after"]) for r in last_win(v))),
        ("upgrades.png", "total upgrade levels bought", "levels",
         lambda v: mean(float(r["upgrade_levels"]) for r in last_win(v) if r["upgrade_levels"] != "")),
    ]
    for file, title, ylabel, value in charts:
        fig, ax = plt.subplots(figsize=(8, 3.6), dpi=100)
        for policy in policies:
            xs, ys = by_stage(policy, value)
            if xs:
                ax.plot(xs, ys, marker=".", label=policy)
        ax.set_title(title)
        ax.set_xlabel("stage of the campaign (mission 1: 1-20, 2: 21-40, 3: 41-60)")
        ax.set_ylabel(ylabel)
        ax.grid(alpha=0.3)
        ax.legend()
        fig.tight_layout()
        fig.savefig(docs / file)
        plt.close(fig)


# --- main ---------------------------------------------------------------------------------


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--vexo", default=str(ROOT / "build/release/vexo"))
    p.add_argument("--policies", default="masher,average,skilled")
    p.add_argument("--seeds", type=int, default=5)
    p.add_argument("--missions", default="1,2,3")
    p.add_argument("--out", default=str(ROOT / "build/balance"))
    p.add_argument("--docs", default=str(ROOT / "docs/balance"))
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    p.add_argument("--short", action="store_true",
                   help="mission 1, average and masher, one seed; fails when a mission-1 target is missed")
    p.add_argument("--no-curves", action="store_true")
    args = p.parse_args()
    if args.short:
        args.policies, args.seeds, args.missions, args.no_curves = "average,masher", 1, "1", True
    exe = Path(args.vexo)
    if not exe.exists():
        sys.exit(f"balance: no game at {exe}; build it first")
    policies = args.policies.split(",")
    missions = [int(m) for m in args.missions.split(",")]
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    content = Content.load(ROOT / "resources")
    started = time.monotonic()
    log = lambda line: print(f"[{time.monotonic() - started:6.0f} s] {line}", flush=True)
    runs = [(policy, seed) for seed in range(1, args.seeds + 1) for policy in policies]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda ps: campaign(exe, out, content, ps[0], ps[1], missions, log), runs))
    rows = [r for result in results for r in result]
    with open(out / "attempts.csv", "w", newline="") as f:
        w = csv.DictWriter(f, fieldnames=FIELDS)
        w.writeheader()
        w.writerows(rows)
    rows = [{k: str(v) for k, v in r.items()} for r in rows]
    if not args.no_curves:
        curves(rows, policies, Path(args.docs))
    table = targets(rows, missions)
    print(f"\n{len(rows)} attempts in {time.monotonic() - started:.0f} s; {out / 'attempts.csv'}")
    print("| target | measured | met |\n|---|---|---|")
    for t in table:
        print(f"| {t.name} | {t.measured} | {'yes' if t.met else 'NO'} |")
    missed = [t for t in table if not t.met and (t.mission1 or not args.short)]
    if args.short and missed:
        sys.exit("balance: missed in mission 1: " + "; ".join(t.name for t in missed))


if __name__ == "__main__":
    main()
