#!/usr/bin/env python3
"""Extracts the fixed texts of the basement-wall designer window and of its
diagrams from the design notes (Markdown) into data files that the build
compiles into kov::texts::wall (see cmake/KovTexts.cmake):

  src/wall/data/wall_command_labels.txt  the ten command labels of the menu
                                         column, one a line:
                                         caption|top twips|height twips
  src/wall/data/wall_diagram_titles.txt  the twelve result diagrams, one a
                                         line: column,row|title|unit line
  src/wall/data/wall_help_text.txt       the help text, one line of the text
                                         a line (the first line empty)

Neither file is edited by hand: rerun this script when the notes change.

Usage: extract_wall_window_texts.py NOTES.md SRC_DIR
"""
import os
import re
import sys


def cells(line):
    # Cells of a Markdown table row; a caption keeps its blanks inside the
    # double quotes.
    return [c for c in line.strip().strip("|").split("|")]


def quoted(cell):
    m = re.search(r'"([^"]*)"', cell)
    if not m:
        sys.exit(f"no quoted text in {cell!r}")
    return m.group(1)


def table_after(lines, header_start):
    # Tables may be indented under a list item.
    start = next(i for i, line in enumerate(lines) if line.strip().startswith(header_start))
    rows = []
    for line in lines[start + 2:]:
        if not line.strip().startswith("|"):
            break
        rows.append(cells(line))
    return rows


def command_labels(lines):
    rows = table_after(lines, "| index | caption (as stored) | top (twips) | height |")
    if len(rows) != 10:
        sys.exit(f"expected 10 command labels, found {len(rows)}")
    out = []
    for i, row in enumerate(rows):
        if int(row[0].strip()) != i:
            sys.exit(f"command label {i} out of order")
        out.append(f"{quoted(row[1])}|{int(row[2].strip())}|{int(row[3].strip())}")
    return out


def diagram_titles(lines):
    rows = table_after(lines, "| Column, row | Title | Unit line |")
    if len(rows) != 12:
        sys.exit(f"expected 12 diagrams, found {len(rows)}")
    out = []
    for row in rows:
        m = re.fullmatch(r"\s*(\d), (\d)\s*", row[0])
        if not m:
            sys.exit(f"unreadable diagram position {row[0]!r}")
        out.append(f"{m.group(1)},{m.group(2)}|{quoted(row[1])}|{quoted(row[2])}")
    return out


def help_text(lines):
    start = next(i for i, line in enumerate(lines) if line.startswith('"帮助[&H]": the shared viewer'))
    out = [""]  # the text starts with an empty line
    for line in lines[start + 2:]:
        if not line.startswith("- "):
            break
        text = line[2:].strip()
        if not (text.startswith('"') and text.endswith('"')):
            sys.exit(f"unquoted help line {text!r}")
        out.append(text[1:-1])
    if len(out) != 11:
        sys.exit(f"expected 10 help lines, found {len(out) - 1}")
    return out


def write(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for line in lines:
            f.write(line + "\n")


def main():
    notes, src_dir = sys.argv[1], sys.argv[2]
    with open(notes, encoding="utf-8") as f:
        lines = f.read().splitlines()
    data = os.path.join(src_dir, "wall", "data")
    write(os.path.join(data, "wall_command_labels.txt"), command_labels(lines))
    write(os.path.join(data, "wall_diagram_titles.txt"), diagram_titles(lines))
    write(os.path.join(data, "wall_help_text.txt"), help_text(lines))


if __name__ == "__main__":
    main()
