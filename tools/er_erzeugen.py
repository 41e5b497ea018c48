#!/usr/bin/env python3
"""Writes Data/Er.txt from the published abridged VSOP87 Earth table.

The program reads 200 terms A B C in the row order L0..L5, R0..R5, B0..B5;
series the table has no terms for (R5, B2..B5) get one row "0 0 0".

    tools/er_erzeugen.py SOURCE > Data/Er.txt
"""
import sys

ORDER = ["L0", "L1", "L2", "L3", "L4", "L5",
         "R0", "R1", "R2", "R3", "R4", "R5",
         "B0", "B1", "B2", "B3", "B4", "B5"]
COUNTS = {"L0": 64, "L1": 34, "L2": 20, "L3": 7, "L4": 3, "L5": 1,
          "R0": 40, "R1": 10, "R2": 6, "R3": 2, "R4": 1, "R5": 1,
          "B0": 5, "B1": 2, "B2": 1, "B3": 1, "B4": 1, "B5": 1}


def main(path):
    series = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("#"):
                name = line[1:].strip()
                if name in COUNTS:
                    current = name
                    series[current] = []
                continue
            if line and current:
                series[current].append(line.split())
    rows = []
    for name in ORDER:
        terms = series.get(name) or [["0", "0", "0"]]
        if len(terms) != COUNTS[name]:
            sys.exit(f"{name}: {len(terms)} terms, expected {COUNTS[name]}")
        rows.extend(" ".join(t) for t in terms)
    assert len(rows) == 200
    sys.stdout.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
