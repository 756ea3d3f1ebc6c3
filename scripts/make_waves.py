#!/usr/bin/env python3
"""Writes the wave sets of resources/content/waves.json from a few tuning knobs.

The enemy kinds of mission 1 are authored by hand in the file and kept as they are. This
script writes the "stages" list, 20 sets for each mission, and the tougher kinds that
missions 2 and 3 fight ("thug_m2", ...: the mission-1 kind with more health and damage).
The knobs below were tuned with scripts/balance.py; change them and run both again:

    scripts/make_waves.py && make balance
"""
import json
from pathlib import Path

FILE = Path(__file__).resolve().parent.parent / "resources/content/waves.json"
STAGES = 20
AREA = 16.0
DEPTHS = [0.4, 1.3, 2.2, 0.7, 1.6]

# When each kind joins the pool (mission stage number), and how often it is drawn.
POOL = [(1, "thug", 6), (2, "brawler", 3), (4, "ninja", 3), (6, "bruiser", 2), (7, "lookout", 2), (9, "sentry", 2)]
# Later missions open with more of the pool: a kind joins this many stages earlier there.
POOL_HEAD_START = {1: 0, 2: 1, 3: 1}
BOSSES = {5: "bossSwamp", 10: "bossShadow", 15: "bossWar", 20: "bossOver"}
BOSS_ESCORT_LESS = 3
# Enemies added to every wave of a mission's last stage. At 1 the stage 20s were walls for
# "average"; the boss and the campaign's growth make them the hardest stages already.
FINALE_EXTRA = 0

# Missions 2 and 3 fight the same plan with tougher kinds and more of them: the waves
# grow along the whole campaign (by the stage's place in it), not only within a mission.
MISSION_HEALTH = {1: 1.0, 2: 1.3, 3: 1.15}
MISSION_DAMAGE = {1: 1.0, 2: 1.1, 3: 1.1}
# Mission 1's wound-up blows are heavy so that a player who never guards stalls there;
# later missions soften them (times their damage factor), since a guard missed one time
# in five would otherwise decide every stage there.
MISSION_WOUND_UP = {1: 1.0, 2: 0.7, 3: 0.55}
# A boss fight is a stage's longest stretch, fought among a larger and tougher escort in
# later missions: their bosses keep mission 1's health or less.
MISSION_BOSS_HEALTH = {1: 1.0, 2: 0.85, 3: 0.8}
FIVE_WAVES_FROM = {1: 10, 2: 10, 3: 1}  # the first mission stage with five waves
SIZE_START = 4        # enemies in a first wave at the campaign's start
SIZE_EVERY = 24       # campaign stages per enemy added to every wave
FIRST_EASY = 3        # the first stages of mission 1 fight one attacker at a time
TWO_ATTACKERS_UNTIL = 13  # campaign stages fought by two attackers at a time; three after


def campaign_index(mission, stage):
    return (mission - 1) * STAGES + stage


def wave_count(mission, stage):
    # Later missions' players clear four waves too fast, so their first stages fight five.
    return 4 if stage < FIVE_WAVES_FROM[mission] else 5


def wave_size(mission, stage, wave):
    """Enemies in wave `wave` (0-based) of a mission stage, the boss not counted."""
    return SIZE_START + (campaign_index(mission, stage) - 1) // SIZE_EVERY + wave // 3


def attackers(mission, stage):
    index = campaign_index(mission, stage)
    return 1 if index <= FIRST_EASY else 2 if index <= TWO_ATTACKERS_UNTIL else 3


def kind_id(kind, mission):
    return kind if mission == 1 else f"{kind}_m{mission}"


def kind_sequence(mission, stage):
    """The kinds of a stage's enemies in order: each kind of the pool in proportion to its
    weight, spread evenly (smooth weighted round robin), so neighbouring stages differ only
    by the kinds that join."""
    pool = [(kind, weight) for first, kind, weight in POOL if first <= stage + POOL_HEAD_START[mission]]
    credit = {kind: 0 for kind, _ in pool}
    total = sum(weight for _, weight in pool)
    while True:
        for kind, weight in pool:
            credit[kind] += weight
        best = max(pool, key=lambda kw: credit[kw[0]])[0]
        credit[best] -= total
        yield best


def stage_sets(mission, stage):
    kinds = kind_sequence(mission, stage)
    waves = []
    count = wave_count(mission, stage)
    for w in range(count):
        lo = w * AREA
        n = wave_size(mission, stage, w) + (FINALE_EXTRA if stage == STAGES else 0)
        boss = w == count - 1 and stage in BOSSES
        if boss:
            n -= BOSS_ESCORT_LESS  # the boss's wave is the boss and a smaller escort
        enemies = []
        for i in range(n):
            kind = next(kinds)
            enemies.append({"kind": kind_id(kind, mission), "x": round(lo + AREA - 1.0 - 1.2 * (i // 5), 1),
                            "z": DEPTHS[i % len(DEPTHS)]})
        if boss:
            enemies.append({"kind": kind_id(BOSSES[stage], mission), "x": lo + AREA - 2.0, "z": 1.5})
        waves.append({"area": [int(lo), int(lo + AREA)], "enemies": enemies})
    entry = {"stage": stage}
    if mission > 1:
        entry["mission"] = mission
    entry["attackers"] = attackers(mission, stage)
    entry["waves"] = waves
    return entry


def tougher(kind, mission):
    k = dict(kind)
    hit = lambda damage: round(damage * MISSION_DAMAGE[mission])
    k["maxHp"] = round(kind["maxHp"] * (MISSION_BOSS_HEALTH if kind.get("boss") else MISSION_HEALTH)[mission])
    k["damage"] = hit(kind["damage"])
    if "attacks" in kind:
        plain = [hit(a["damage"]) for a in kind["attacks"] if a["windUp"] == 0]
        # The strongest blow stays the wound-up one, so that it can be read.
        wound = lambda damage: max(round(hit(damage) * MISSION_WOUND_UP[mission]), max(plain, default=0) + 1)
        k["attacks"] = [dict(a, damage=wound(a["damage"]) if a["windUp"] > 0 else hit(a["damage"]))
                        for a in kind["attacks"]]
    return k


def main():
    content = json.loads(FILE.read_text())
    base = {k: v for k, v in content["enemies"].items() if "_m" not in k}
    enemies = dict(base)
    for mission in (2, 3):
        for k, v in base.items():
            enemies[kind_id(k, mission)] = tougher(v, mission)
    stages = [stage_sets(m, s) for m in (1, 2, 3) for s in range(1, STAGES + 1)]
    lines = ["{", '  "enemies": {']
    items = list(enemies.items())
    for i, (k, v) in enumerate(items):
        lines.append(f"    {json.dumps(k)}: {json.dumps(v)}" + ("," if i + 1 < len(items) else ""))
    lines.append("  },")
    lines.append('  "stages": [')
    for i, s in enumerate(stages):
        lines.append("    " + json.dumps(s) + ("," if i + 1 < len(stages) else ""))
    lines.append("  ]")
    lines.append("}")
    FILE.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
