#!/usr/bin/env python3
"""Writes assets/settings/battle/levels.json: the unique levels, the loop levels and the debug level.

The curve is tuned with the battle bot (bench/battle_bot_bench.cpp): run it after a change here."""
import json
import sys
from pathlib import Path

NORMAL = {"tarantula": 6, "widow": 7, "cockroach": 3, "bumblebee": 4, "termite": 10}
BOSS = {"tarantula": 1, "widow": 2, "cockroach": 8, "bumblebee": 9, "termite": 11}
ORDER = ["tarantula", "cockroach", "widow", "bumblebee", "termite"]

START, HEALTH_GROWTH, ATTACK_GROWTH, BOSS_FACTOR = 0.45, 1.17, 1.23, 1.0


def center_out(columns, rows):
    """Slots from the middle of each row outwards, so that a small army stands facing the other."""
    middle = (columns - 1) / 2
    order = sorted(range(columns), key=lambda column: (abs(column - middle), column > middle))
    slots = [row * columns + column for row in range(rows) for column in order]
    return {"reorderedIndexes": [{"fromIndex": i, "toIndex": slot} for i, slot in enumerate(slots) if i != slot]}


INDEXER = center_out(7, 4)


def level(index, loop=False):
    tier = index // 5
    kind = ORDER[tier % len(ORDER)]
    partner = ORDER[(tier + 1) % len(ORDER)]
    count = min(1 + index // 2 + index // 7, 18)
    health = round(START * HEALTH_GROWTH ** index, 3)
    attack = round(START * ATTACK_GROWTH ** index, 3)
    playables = []
    for i in range(count):
        chosen = kind if i % 3 != 2 or index < 3 else partner
        playables.append({"playableType": NORMAL[chosen], "healthModifier": health, "attackModifier": attack})
    is_boss = index % 5 == 4
    if is_boss:
        playables.insert(0, {"playableType": BOSS[kind], "healthModifier": round(health * BOSS_FACTOR, 3),
                             "attackModifier": round(attack * BOSS_FACTOR, 3)})
    name = f"{'loop' if loop else 'level'}_{index + 1:02d}"
    return {"levelId": name, "levelType": "Boss" if is_boss else "Default", "formationIndexer": INDEXER,
            "playables": playables}


def main():
    unique = [level(i) for i in range(30)]
    loop = [dict(level(20 + i, loop=True), levelId=f"loop_{i + 1:02d}") for i in range(10)]
    data = {"loadDebugLevel": False, "debugLevel": level(0), "uniqueLevels": unique, "loopLevels": loop,
            "healthMultipliers": "", "attackMultipliers": ""}
    text = "// Written by tools/battle/make_levels.py; change the curve there.\n" + json.dumps(data, indent=1) + "\n"
    Path(sys.argv[1] if len(sys.argv) > 1 else "assets/settings/battle/levels.json").write_text(text)


main()
