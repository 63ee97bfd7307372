#!/usr/bin/env python3
"""Builds the table of the parameters C0, C1, C2 of the pile-group equivalent
settlement coefficient

    psi_e = C0 + (nb - 1) / (C1 (nb - 1) + C2)

that the pile foundation designer reads at run time.

Layout of the output (and of the model input): one row per (Sa/d, L/d,
coefficient), rows ordered by Sa/d = 2..6, then L/d = 5, 10, 15, 20, 25, 30,
40, 50, 60, 70, 80, 90, 100, then C0, C1, C2 (195 rows); columns c1..c10 for
Lc/Bc = 1..10; then one provenance mark per cell, mark1..mark10:
"printed" (the value of the code's table) or "model" (an approximation).

Inputs:
  MODEL.csv  the model values, same layout without marks (three decimals);
  NOTES.md   the design notes, whose table "| Sa/d | L/d | row | coefficient |"
             prints some rows of the code's table and whose sentence "In column
             1 (Lc/Bc = 1) C0 is the same in all five groups ..." lists C0 of
             column 1 for every L/d.
The printed cells are written over the model cells and marked "printed"; every
other cell keeps the model value and is marked "model".

Usage: soil_psi_e_table.py MODEL.csv NOTES.md OUTPUT.csv
"""
import csv
import re
import sys

SPACINGS = [2, 3, 4, 5, 6]
LENGTHS = [5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100]
COEFS = ["C0", "C1", "C2"]


def row_number(sa_d, l_d, coef):
    return 39 * SPACINGS.index(sa_d) + 3 * LENGTHS.index(l_d) + COEFS.index(coef) + 1


def printed_cells(notes_path):
    """{(row, column): value text} of every cell the notes print."""
    lines = open(notes_path, encoding="utf-8").read().splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("| Sa/d | L/d | row | coefficient |"))
    cells = {}
    for line in lines[start + 2:]:
        if not line.startswith("|"):
            break
        c = [x.strip() for x in line.strip().strip("|").split("|")]
        sa_d, l_d, row, coef, values = int(c[0]), int(c[1]), int(c[2]), c[3], c[4:]
        if row != row_number(sa_d, l_d, coef):
            raise SystemExit(f"row {row} does not match Sa/d={sa_d} L/d={l_d} {coef}")
        if len(values) != 10:
            raise SystemExit(f"row {row}: {len(values)} values")
        for col, v in enumerate(values, start=1):
            cells[(row, col)] = v
    sentence = next(line for line in lines if line.startswith("In column 1 (Lc/Bc = 1) C0 is the same"))
    listed = re.search(r"\(([0-9., ]+) for L/d = 5 to 100\)", sentence).group(1)
    c0 = [v.strip() for v in listed.split(",")]
    if len(c0) != len(LENGTHS):
        raise SystemExit(f"column-1 C0 list has {len(c0)} values")
    for sa_d in SPACINGS:
        for l_d, v in zip(LENGTHS, c0):
            key = (row_number(sa_d, l_d, "C0"), 1)
            if key in cells and cells[key] != v:
                raise SystemExit(f"column-1 C0 {v} contradicts printed row {key}")
            cells[key] = v
    return cells


def main():
    model_path, notes_path, out_path = sys.argv[1:4]
    with open(model_path, encoding="utf-8") as f:
        rows = list(csv.reader(f))
    if rows[0] != ["sa_d", "l_d", "coef"] + [f"c{i}" for i in range(1, 11)]:
        raise SystemExit(f"unexpected model header {rows[0]}")
    body = rows[1:]
    if len(body) != 195:
        raise SystemExit(f"model has {len(body)} rows")
    cells = printed_cells(notes_path)
    out = [rows[0] + [f"mark{i}" for i in range(1, 11)]]
    for r, row in enumerate(body, start=1):
        sa_d, l_d, coef = int(row[0]), int(row[1]), row[2]
        if row_number(sa_d, l_d, coef) != r:
            raise SystemExit(f"model row {r} is out of order: {row[:3]}")
        values = row[3:]
        marks = []
        for col in range(1, 11):
            if (r, col) in cells:
                values[col - 1] = cells[(r, col)]
                marks.append("printed")
            else:
                marks.append("model")
        out.append(row[:3] + values + marks)
    with open(out_path, "w", encoding="utf-8", newline="") as f:
        csv.writer(f, lineterminator="\n").writerows(out)
    print(f"{len(cells)} printed cells written over the model", file=sys.stderr)


if __name__ == "__main__":
    main()
