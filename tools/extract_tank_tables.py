#!/usr/bin/env python3
"""Extracts the three moment-coefficient tables of the water-tank side wall
(a plate fixed at its foot and along both vertical edges) from the design
notes (Markdown) into CSV files under src/wall/data:

  tank_plate_top_fixed.csv             top edge fixed (edge code 80)
  tank_plate_top_simply_supported.csv  top edge simply supported (code 71)
  tank_plate_top_free.csv              top edge free (code 62)

Columns: P1 horizontal mid-span, P2 vertical mid-span, P3 horizontal moment
at the vertical edges (position 4 repeats it), P5 top edge (fixed top:
support moment; free top: moment at the middle of the free edge), P6
vertical moment at the foot.  The simply supported top has no P5 column.

Mended cells.  Two columns of the free-top table lie below plate theory (a
Ritz series and a converged finite-element model agree to 0.0001) for
Hb/Lb from 1.1 to 1.8: the horizontal mid-span moment P1 and the free-edge
moment P5.  As printed they make the designed steel up to 10 % (P1) and 18 %
(P5) short at Hb/Lb = 1.4.  Those cells are stored with their plate-theory
values (Poisson's ratio 0, the table's convention); the printed values stay
in a comment of the CSV.  Cells on the safe side of plate theory are kept as
printed.

Usage: extract_tank_tables.py NOTES.md SRC_DIR
"""
import os
import sys

TABLES = [
    # (heading that opens the table, file, header row, first-row count)
    ("Table values of `El_facter80_3`", "tank_plate_top_fixed", ["P1", "P2", "P3", "P5", "P6"], 23,
     "fixed at the foot, along both vertical edges and along its top"),
    ("Table values of `El_facter71_3`", "tank_plate_top_simply_supported", ["P1", "P2", "P3", "P6"], 23,
     "fixed at the foot and along both vertical edges, simply supported at its top"),
    ("Table values of `El_facter62_3`", "tank_plate_top_free", ["P1", "P2", "P3", "P5", "P6"], 26,
     "fixed at the foot and along both vertical edges, free at its top"),
]

LAYOUT = {
    23: ["# Rows 0..22: row 0 the limit Hb/Lb -> 0; rows 1..11 Hb/Lb = 0.45 + 0.05 i",
         "# (0.50 .. 1.00); rows 11..21 Lb/Hb = 1.55 - 0.05 i (1.00 .. 0.50); row 22 the",
         "# limit Lb/Hb -> 0.  A coefficient k gives k p l^2, p the water pressure at",
         "# the foot, l the shorter of Lb and Hb."],
    26: ["# Rows 0..25: rows 0..14 Hb/Lb = 0.30 + 0.05 i (0.30 .. 1.00); rows 14..24",
         "# Hb/Lb = 0.1 i - 0.4 (1.0 .. 2.0); row 25 the limit Hb/Lb -> infinity.  A",
         "# coefficient k gives k p Lb^2, p the water pressure at the foot."],
}

# Free-top cells replaced by plate theory: (column, row) -> value.
MENDED = {
    ("P1", 15): "0.0133", ("P1", 16): "0.0147", ("P1", 17): "0.0158", ("P1", 18): "0.0168",
    ("P1", 19): "0.0177", ("P1", 20): "0.0184", ("P1", 21): "0.0190", ("P1", 22): "0.0195",
    ("P5", 14): "0.0092", ("P5", 15): "0.0087", ("P5", 16): "0.0081", ("P5", 17): "0.0075",
    ("P5", 18): "0.0070", ("P5", 19): "0.0065", ("P5", 20): "0.0060", ("P5", 21): "0.0056",
}


def table_after(lines, heading):
    start = next(i for i, line in enumerate(lines) if line.startswith(heading))
    first = next(i for i in range(start, len(lines)) if lines[i].startswith("|"))
    rows = []
    for line in lines[first + 2:]:
        if not line.startswith("|"):
            break
        rows.append([c.strip() for c in line.strip().strip("|").split("|")])
    return rows


def main():
    notes, src_dir = sys.argv[1], sys.argv[2]
    with open(notes, encoding="utf-8") as f:
        lines = f.read().splitlines()
    out_dir = os.path.join(src_dir, "wall", "data")
    for heading, name, columns, count, support in TABLES:
        rows = table_after(lines, heading)
        if len(rows) != count:
            sys.exit(f"{name}: expected {count} rows, found {len(rows)}")
        body, printed = [], []
        for i, row in enumerate(rows):
            if int(row[0]) != i:
                sys.exit(f"{name}: row {i} is numbered {row[0]}")
            cells = row[2:]
            if len(cells) != len(columns):
                sys.exit(f"{name}: row {i} has {len(cells)} values")
            for c in cells:
                float(c)
            if name == "tank_plate_top_free":
                for j, col in enumerate(columns):
                    if (col, i) in MENDED:
                        printed.append(f"#   {col} row {i}: printed {cells[j]}, stored {MENDED[(col, i)]}")
                        cells[j] = MENDED[(col, i)]
            body.append(",".join(cells))
        if name == "tank_plate_top_free" and len(printed) != len(MENDED):
            sys.exit(f"{name}: {len(printed)} of {len(MENDED)} mended cells found")
        text = [f"# Moment coefficients of a water-tank side wall under water pressure,",
                f"# {support}",
                "# (extracted by tools/extract_tank_tables.py; do not edit by hand).",
                "# P1 horizontal mid-span, P2 vertical mid-span, P3 horizontal at the vertical",
                "# edges, " + ("P5 top edge, " if "P5" in columns else "") + "P6 vertical at the foot; Poisson's ratio 0.",
                ] + LAYOUT[count]
        if printed:
            text += ["# Cells below plate theory (unsafe side) stored with the plate-theory",
                     "# value (Ritz series and finite elements, Poisson's ratio 0):"] + printed
        text += [",".join(columns)] + body
        with open(os.path.join(out_dir, name + ".csv"), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(text) + "\n")


if __name__ == "__main__":
    main()
