#!/usr/bin/env python3
"""Extracts the table of rectangular pile layouts from the design notes
(Markdown) into two CSV files under src/foundation/data:

  rect_layout.csv       one row per layout: list position, n, p, q, the
                        moment coefficients, the second-line offsets (in
                        spacings, 0 where the layout has none), the edge
                        counts and the terms of the smallest pile distance
                        s_min = min(smin_b s_b, smin_l s_l,
                        smin_diag sqrt(s_b^2 + s_l^2)) (a 0 term is absent)
  rect_pile_offsets.csv one row per pile: list position, x and y offsets in
                        spacings s_b and s_l from the cap centre

Usage: extract_rect_layout.py NOTES.md OUTPUT_DIR
"""
import re
import sys
from fractions import Fraction
from itertools import product

HEADER = "| `Zhuang_Num` position | n |"


def table_rows(lines):
    start = next(i for i, line in enumerate(lines) if line.startswith(HEADER))
    rows = []
    for line in lines[start + 2:]:
        if not line.startswith("|"):
            break
        rows.append([c.strip() for c in line.strip().strip("|").split("|")])
    return rows


def number(text):
    return Fraction(text.replace("½", "1/2"))


def values(text):
    """'0, ±1' -> [0, -1, 1]; '±1/2' -> [-1/2, 1/2]."""
    out = []
    for part in text.split(","):
        part = part.strip()
        if not part:
            continue
        if part.startswith("±"):
            v = number(part[1:])
            out += [-v, v]
        else:
            out.append(number(part))
    return out


def offsets(x_text, y_text):
    if x_text.startswith("rows"):
        # "rows y = ±1: 0, ±2; row y = 0: ±1"
        piles = []
        for row_text in x_text.split(";"):
            ys, xs = row_text.split(":")
            for y in values(ys.split("=")[1]):
                for x in values(xs):
                    piles.append((x, y))
        return piles
    if "(corners)" in x_text:
        # "±1/2 (corners), 0 (centre pile)": the corners of the grid and a
        # pile at the centre.
        corner = values(x_text.split("(")[0])
        corner_y = [v for v in values(y_text) if v != 0]
        return list(product(corner, corner_y)) + [(Fraction(0), Fraction(0))]
    return list(product(values(x_text), values(y_text)))


def second_line(text, spacing):
    return Fraction(0) if text == "none" else (Fraction(1) if text == spacing else None)


def smin_terms(text):
    inner = text[text.index("(") + 1:text.rindex(")")]
    terms = {"b": Fraction(0), "l": Fraction(0), "diag": Fraction(0)}
    for part in re.split(r",\s*(?![^(]*\))", inner):
        part = part.strip()
        factor = Fraction(1)
        m = re.match(r"^([0-9½/]+)·(.*)$", part)
        if m:
            factor = number(m.group(1))
            part = m.group(2)
        if part == "s_b":
            terms["b"] = factor
        elif part == "s_l":
            terms["l"] = factor
        elif part.startswith("√"):
            terms["diag"] = factor
        else:
            raise ValueError(part)
    return terms


def decimal(f):
    return repr(float(f)) if f.denominator != 1 else str(f.numerator)


def main():
    notes, out_dir = sys.argv[1], sys.argv[2]
    lines = open(notes, encoding="utf-8").read().split("\n")
    layout = ["# Rectangular pile layouts by layout-list position (extracted by "
              "tools/extract_rect_layout.py)",
              "position,n,p,q,alpha_b,alpha_l,s2_b,s2_l,edge_nb,edge_nl,"
              "smin_b,smin_l,smin_diag"]
    piles = ["# Pile offsets from the cap centre in spacings s_b (x) and s_l (y) "
             "(extracted by tools/extract_rect_layout.py)",
             "position,x,y"]
    for r in table_rows(lines):
        pos, n, xs, ys, p, q, ab, al, s2b, s2l, nb, nl, smin = r
        terms = smin_terms(smin)
        cells = [pos, n, p, q, decimal(number(ab)), decimal(number(al)),
                 decimal(second_line(s2b, "s_b")), decimal(second_line(s2l, "s_l")),
                 nb, nl, decimal(terms["b"]), decimal(terms["l"]), decimal(terms["diag"])]
        layout.append(",".join(cells))
        for x, y in offsets(xs, ys):
            piles.append(f"{pos},{decimal(x)},{decimal(y)}")
    open(f"{out_dir}/rect_layout.csv", "w").write("\n".join(layout) + "\n")
    open(f"{out_dir}/rect_pile_offsets.csv", "w").write("\n".join(piles) + "\n")


if __name__ == "__main__":
    main()
