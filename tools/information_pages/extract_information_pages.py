#!/usr/bin/env python3
"""Extracts the texts and ruled tables of the main window's seven information
pages from the project's design document into src/app/data/information_pages.txt.

    tools/information_pages/extract_information_pages.py DOCUMENT.md HEADING [OUTPUT]

HEADING is the start of the heading line of the document's section on the
information pages; the section runs to the next top-level heading.

The document describes the pages in prose with quoted texts and Markdown
tables.  Every text shown on a page is taken from the document exactly as
quoted there; this script only knows how the document arranges them (which
quoted string is a heading, a side heading, a paragraph, a table title or a
common column head) and writes them in the line format that the program
reads (src/app/information_pages.h):

    page <n> <heading>          a page; the heading may be empty
    section <side heading> <across|down>
    text <text>                 a paragraph, wrapped in the page's width
    caption <text>              a table title, centred over the table
    primed <text>               a line with a prime set above the blank
                                after its first "A"
    beside / then / end         a narrow column of texts left of a table
    table <rows> <cols>
    cell <row> <col> <rowspan> <colspan> <text>
    end

Fields are separated by tabs; texts keep their blanks.
"""
import re
import sys

def part_text(document, heading):
    lines = document.split("\n")
    start = next(i for i, l in enumerate(lines) if l.startswith(heading))
    end = next(i for i in range(start + 1, len(lines)) if lines[i].startswith("# "))
    return lines[start:end]


def quoted(text):
    """Quoted strings of a prose line, with the prose before each, leaving out
    those inside a parenthetical remark of the prose."""
    out = []
    depth = 0
    context = ""
    i = 0
    while i < len(text):
        c = text[i]
        if c == '"':
            j = text.index('"', i + 1)
            if depth == 0:
                out.append((context, text[i + 1:j]))
                context = ""
            i = j + 1
            continue
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        else:
            if depth == 0:
                context += c
        i += 1
    return out


def table_rows(lines, i):
    """The Markdown table starting at lines[i]: its rows of raw cells, and the
    index after it."""
    rows = []
    while i < len(lines) and lines[i].startswith("|"):
        cells = [c.strip() for c in lines[i].strip().strip("|").split("|")]
        if not all(re.fullmatch(r"-+", c) for c in cells):
            rows.append(cells)
        i += 1
    return rows, i


def cell_text(raw):
    q = quoted(raw)
    return q[0][1] if q else ""


class Table:
    def __init__(self, rows, cols):
        self.rows, self.cols = rows, cols
        self.cells = []  # (row, col, rowspan, colspan, text)

    def add(self, r, c, rs, cs, text):
        self.cells.append((r, c, rs, cs, text))

    def lines(self):
        out = ["table\t%d\t%d" % (self.rows, self.cols)]
        for r, c, rs, cs, text in sorted(self.cells):
            out.append("cell\t%d\t%d\t%d\t%d\t%s" % (r, c, rs, cs, text))
        out.append("end")
        return out


def body_cells(table, rows, first_row):
    """Rows of quoted cells; a blank cell belongs to the cell above it."""
    grid = [[cell_text(c) for c in row] for row in rows]
    for c in range(len(grid[0])):
        r = 0
        while r < len(grid):
            span = 1
            while r + span < len(grid) and grid[r + span][c] == "":
                span += 1
            table.add(first_row + r, c, span, 1, grid[r][c])
            r += span


def simple_table(rows, group_head=None, group_count=0):
    """A table whose first Markdown row is its head; with a common head over
    its last `group_count` columns, the head takes two rows."""
    cols = len(rows[0])
    head = [cell_text(c) for c in rows[0]]
    if not group_head:
        t = Table(len(rows), cols)
        body_cells(t, rows, 0)
        return t
    t = Table(len(rows) + 1, cols)
    first_group = cols - group_count
    for c in range(first_group):
        t.add(0, c, 2, 1, head[c])
    t.add(0, first_group, 1, group_count, group_head)
    for c in range(first_group, cols):
        t.add(1, c, 1, 1, head[c])
    body_cells(t, rows[1:], 2)
    return t


def three_level_table(names, rows):
    """The shear-wall end-zone table: a grade column, then two groups of three
    columns, each a bar column beside a two-column group of stirrups."""
    grade, group1, group2, bars, stirrups, diameter, spacing = names
    body = rows[1:]
    t = Table(len(body) + 3, 7)
    t.add(0, 0, 3, 1, grade)
    for g, name in ((1, group1), (4, group2)):
        t.add(0, g, 1, 3, name)
        t.add(1, g, 2, 1, bars)
        t.add(1, g + 1, 1, 2, stirrups)
        t.add(2, g + 1, 1, 1, diameter)
        t.add(2, g + 2, 1, 1, spacing)
    body_cells(t, body, 3)
    return t


COUNTS = {"two": 2, "three": 3}


def extract(lines):
    algorithms = lines.index("**Algorithms**")
    end = next(i for i in range(algorithms + 1, len(lines)) if lines[i].startswith("**State"))
    lines = lines[algorithms + 1:end]
    out = []
    i = 0
    pending_group = None  # (head, count) for the next table
    pending_levels = None  # the names of a three-level head
    beside = False
    while i < len(lines):
        line = lines[i]
        m = re.match(r"Page (\d+), ", line)
        if m:
            h = re.search(r'Heading "([^"]*)"', line)
            out.append("page\t%s\t%s" % (m.group(1), h.group(1) if h else ""))
            if "side heading first" in line:
                # The slab page: one row per section, side heading written across.
                rows, i = table_rows(lines, i + 2)
                for row in rows[1:]:
                    out.append("section\t%s\tacross" % cell_text(row[0]))
                    for _, text in quoted(row[1]):
                        out.append("text\t" + text)
                continue
            # The rest of the line after the page's heading sentence.
            line = re.sub(r'^Page \d+, [^.]*\. (Heading "[^"]*"\.|No heading\.)\s*', "", line)
        if line.startswith("|"):
            rows, i = table_rows(lines, i)
            if pending_levels:
                table = three_level_table(pending_levels, rows)
            elif pending_group:
                table = simple_table(rows, *pending_group)
            else:
                table = simple_table(rows)
            out.extend(table.lines())
            if beside:
                out.append("end")
                beside = False
            pending_group = pending_levels = None
            continue
        if not line.strip():
            i += 1
            continue
        levels = line.find("Its head has three levels")
        if levels >= 0:
            # Grade, the two groups, then bars, stirrups and their two columns.
            pending_levels = [t for _, t in quoted(line[levels:])][:7]
            line = line[:levels]
        items = quoted(line)
        primed_next = 0
        for context, text in items:
            ctx = context.strip()
            if ctx.endswith("Section") or ctx.endswith("side heading"):
                out.append("section\t%s\tdown" % text)
            elif ctx.endswith("table title"):
                out.append("caption\t" + text)
            elif ctx.endswith("common head"):
                count = re.search(r"last (two|three) columns", context)
                pending_group = (text, COUNTS[count.group(1)])
            elif ctx.endswith("in a narrow column,"):
                out.append("beside")
                out.append("text\t" + text)
                beside = True
            elif ctx.endswith("followed by the two lines"):
                out.append("primed\t" + text)
                primed_next = 1
            elif primed_next and ctx == "and":
                out.append("primed\t" + text)
                primed_next = 0
            elif ctx.endswith("a small prime") or ctx.endswith("after the first"):
                pass  # the prime itself and the letter it follows
            else:
                out.append("text\t" + text)
        if beside:
            out.append("then")
        i += 1
    return out


def main():
    document = open(sys.argv[1], encoding="utf-8").read()
    heading = sys.argv[2]
    target = sys.argv[3] if len(sys.argv) > 3 else "src/app/data/information_pages.txt"
    lines = ["# The information pages of the main window.",
             "# Generated by tools/information_pages/extract_information_pages.py; do not edit."]
    lines += extract(part_text(document, heading))
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
