#!/usr/bin/env python3
"""Mean additional stress coefficients under the corner of a uniformly loaded
rectangle (Boussinesq half-space), averaged over the depth 0..z:

    alpha(m, t)   = 1/(2 pi) [ m t (1 + m^2 + 2 t^2) / ((m^2 + t^2)(1 + t^2) sqrt(1 + m^2 + t^2))
                               + atan(m / (t sqrt(1 + m^2 + t^2))) ],  alpha(m, 0) = 0.25
    abar(m, n)    = (1/n) integral_0^n alpha(m, t) dt,                 abar(m, 0) = 0.25

with m = l/b and n = z/b.  Grid: rows z/b = 0.0, 0.2, ..., 8.8 (45 rows),
columns l/b = 1.0 1.2 1.4 1.6 1.8 2.0 2.4 2.8 3.2 3.6 4.0 5.0 10.0 and a 14th
column that repeats the 13th.  Each cell is abar rounded to four decimals.

The integral is computed by tanh-sinh quadrature (mpmath, 40 digits) and
checked against the closed form of the corner integral to 1e-12:

    abar(m, n) = [n atan(m/(n Rn)) + F(Rn) - F(R0)] / (2 pi n),
    F(R) = m ln((R - 1)/(R + 1)) + ln((R - m)/(R + m)),
    R0 = sqrt(1 + m^2),  Rn = sqrt(1 + m^2 + n^2).

The rows the design notes print are read from the notes' Markdown table (the
table whose header row starts "| r | z/b |") and every printed cell must equal
the computed one.  A cell that lies within 1e-8 of a rounding boundary is
reported, since only a precise integral rounds it correctly.

Usage: soil_alpha_table.py NOTES.md OUTPUT.csv
"""
import sys

import mpmath as mp

mp.mp.dps = 40

RATIOS = ["1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.4", "2.8", "3.2", "3.6", "4.0", "5.0", "10.0"]
ROWS = 45


def alpha(m, t):
    if t == 0:
        return mp.mpf(1) / 4
    r = mp.sqrt(1 + m * m + t * t)
    return (m * t * (1 + m * m + 2 * t * t) / ((m * m + t * t) * (1 + t * t) * r)
            + mp.atan(m / (t * r))) / (2 * mp.pi)


def abar_quadrature(m, n):
    if n == 0:
        return mp.mpf(1) / 4
    return mp.quad(lambda t: alpha(m, t), [0, min(n, 1), n] if n > 1 else [0, n]) / n


def abar_closed(m, n):
    if n == 0:
        return mp.mpf(1) / 4

    def f(r):
        return m * mp.log((r - 1) / (r + 1)) + mp.log((r - m) / (r + m))

    r0 = mp.sqrt(1 + m * m)
    rn = mp.sqrt(1 + m * m + n * n)
    return (n * mp.atan(m / (n * rn)) + f(rn) - f(r0)) / (2 * mp.pi * n)


def printed_rows(notes_path):
    """{row number: [13 printed values as text]} from the notes' table."""
    lines = open(notes_path, encoding="utf-8").read().splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("| r | z/b |"))
    header = [c.strip() for c in lines[start].strip().strip("|").split("|")]
    if header[2:] != RATIOS:
        raise SystemExit(f"unexpected column heads {header[2:]}")
    rows = {}
    for line in lines[start + 2:]:
        if not line.startswith("|"):
            break
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        rows[int(cells[0])] = cells[2:]
    return rows


def main():
    notes, out = sys.argv[1], sys.argv[2]
    printed = printed_rows(notes)
    if len(printed) != 10:
        raise SystemExit(f"expected ten printed rows, found {len(printed)}")
    table = []
    for r in range(1, ROWS + 1):
        n = mp.mpf(2 * (r - 1)) / 10
        row = []
        for ratio in RATIOS:
            m = mp.mpf(ratio)
            q = abar_quadrature(m, n)
            c = abar_closed(m, n)
            if abs(q - c) > mp.mpf("1e-12"):
                raise SystemExit(f"quadrature and closed form differ at r={r}, l/b={ratio}: {q} {c}")
            scaled = q * 10000
            frac = scaled - mp.floor(scaled)
            if abs(frac - mp.mpf(1) / 2) < mp.mpf("1e-4"):
                print(f"near a rounding boundary: r={r} l/b={ratio} abar={mp.nstr(q, 16)}",
                      file=sys.stderr)
            row.append(f"{float(mp.nint(scaled)) / 10000:.4f}")
        row.append(row[-1])
        table.append(row)
        if r in printed and printed[r] != row[:13]:
            raise SystemExit(f"row {r}: printed {printed[r]} computed {row[:13]}")
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Mean additional stress coefficient at the corner of a uniformly loaded rectangle,\n")
        f.write("# rows z/b = 0.0 to 8.8 by 0.2; written by tools/soil_alpha_table.py\n")
        f.write(",".join(f"lb_{c + 1}" for c in range(14)) + "\n")
        for row in table:
            f.write(",".join(row) + "\n")


if __name__ == "__main__":
    main()
