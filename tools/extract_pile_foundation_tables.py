#!/usr/bin/env python3
"""Extracts the fixed tables and texts of the pile foundation designer from
the design notes (Markdown) into

  src/foundation/data/pile_group_yi.csv      inner-zone share of the soil under
                                             the cap, by Bc/l (rows) and Sa/d
  src/foundation/data/pile_group_yo.csv      outer-zone share, by Sa/d
  src/foundation/data/pile_group_ysp.csv     factor on the single pile, by soil
                                             kind, Sa/d (7 = above 6) and Bc/l
  src/foundation/data/pile_layout_defaults.csv
                                             the twelve layouts: group and the
                                             default l and b in pile sizes d
  src/foundation/data/pile_box_ranges.csv    the validated boxes of the window:
                                             bounds, zero also accepted, page,
                                             message icon
  src/foundation/pile_window_texts.h         the boxes' names, messages and
                                             titles (row for row with the
                                             ranges), the list items and the
                                             window's other fixed texts

Numbers go through the CSV table machinery; texts, which a numeric table
cannot hold, go into a generated header.  Neither is edited by hand: rerun
this script when the notes change.

Usage: extract_pile_foundation_tables.py NOTES.md SRC_DIR
"""
import math
import os
import re
import sys

QUOTED = re.compile(r'"([^"]*)"')


def table_after(lines, anchor, header_prefix="|"):
    start = next(i for i, line in enumerate(lines) if anchor in line)
    i = start
    while not lines[i].startswith(header_prefix):
        i += 1
    rows = []
    for line in lines[i + 2:]:
        if not line.startswith("|"):
            break
        rows.append([c.strip() for c in line.strip().strip("|").split("|")])
    return rows


def quoted_on(lines, anchor, index=0):
    line = next(line for line in lines if anchor in line)
    q = QUOTED.findall(line)
    return q[index]


def labelled_texts(line):
    """The texts after each "labelled " up to the parenthesis that closes the
    remark they stand in (the text may hold a balanced pair itself)."""
    out = []
    pos = line.find("labelled ")
    while pos >= 0:
        i, depth, start = pos + len("labelled "), 0, pos + len("labelled ")
        while not (line[i] == ")" and depth == 0):
            depth += {"(": 1, ")": -1}.get(line[i], 0)
            i += 1
        out.append(line[start:i])
        pos = line.find("labelled ", i)
    return out


def cpp(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    notes, src_dir = sys.argv[1], sys.argv[2]
    with open(notes, encoding="utf-8") as f:
        lines = f.read().splitlines()
    data = os.path.join(src_dir, "foundation", "data")
    gen = "(extracted by tools/extract_pile_foundation_tables.py)"

    # Yi: rows Bc/l 0.2 .. 0.8; the row 1.0, which the notes leave open,
    # repeats the row 0.8 (Yi held beyond 0.8, on the safe side).
    yi = table_after(lines, "Table of `Yi`")
    if len(yi) != 4:
        sys.exit("expected four Yi rows")
    out = f"# Inner-zone soil share Yi by Bc/l and Sa/d {gen}\n"
    out += "# The row Bc/l = 1.0 repeats the row 0.8: Yi is held beyond 0.8, on the safe side.\n"
    out += "bl,sd3,sd4,sd5,sd6\n"
    for r in yi:
        out += ",".join(r) + "\n"
    out += ",".join(["1.0"] + yi[-1][1:]) + "\n"
    write(os.path.join(data, "pile_group_yi.csv"), out)

    yo = table_after(lines, "Table of `Yo`")
    sds = table_header = None
    hdr = next(line for line in lines[lines.index(next(l for l in lines if "Table of `Yo`" in l)):] if line.startswith("| Sa/d"))
    sds = [c.strip() for c in hdr.strip().strip("|").split("|")][1:]
    out = f"# Outer-zone soil share Yo by Sa/d {gen}\nsd,yo\n"
    for sd, v in zip(sds, yo[0][1:]):
        out += f"{sd},{v}\n"
    write(os.path.join(data, "pile_group_yo.csv"), out)

    ysp = table_after(lines, "Table of `ysp`")
    if len(ysp) != 10:
        sys.exit("expected ten ysp rows")
    out = f"# Factor ysp on the single pile by soil (0 cohesive, 1 sand or silt), Sa/d (7: above 6) and Bc/l {gen}\n"
    out += "soil,sd,bl02,bl04,bl06,bl08,bl10\n"
    for r in ysp:
        soil = 0 if r[0] == "cohesive" else 1
        sd = "7" if r[1] == "above 6" else r[1]
        out += ",".join([str(soil), sd] + r[2:]) + "\n"
    write(os.path.join(data, "pile_group_ysp.csv"), out)

    # Layouts.
    lay = table_after(lines, "Layouts, their groups and default plan sizes")
    groups = {"two piles": 0, "three piles": 1, "rectangular": 2, "hexagonal": 3}

    def factor(cell):
        if cell.startswith("empty"):
            return "0", "0"
        expr = cell.replace("·d", "").replace("·", "*").replace("√2", "math.sqrt(2)")
        v = eval(expr, {"math": math})
        return repr(float(v)), "1"

    out = f"# The twelve pile layouts: group (0 two piles, 1 three, 2 rectangular, 3 hexagonal)\n"
    out += f"# and the default l and b in pile sizes d; l_used 0: l is emptied {gen}\n"
    out += "item,group,l_factor,b_factor,l_used\n"
    layout_names = []
    for r in lay:
        lf, used = factor(r[3])
        bf, _ = factor(r[4])
        out += f"{r[0]},{groups[r[2]]},{lf},{bf},{used}\n"
        layout_names.append(QUOTED.findall(r[1])[0])
    write(os.path.join(data, "pile_layout_defaults.csv"), out)

    # Validated boxes.
    rows = table_after(lines, "| box | page | accepted value v")
    boxes = []
    for r in rows:
        names = [n.strip().strip("`") for n in r[0].split(",")]
        page = r[1]
        acc = r[2]
        m = re.fullmatch(r"(v = 0 or )?(-?[0-9.]+) ≤ v ≤ (-?[0-9.]+)", acc)
        if not m:
            sys.exit(f"unreadable range {acc!r}")
        zero = "1" if m.group(1) else "0"
        enter = QUOTED.findall(r[3])[0]
        leave = enter if r[4] == "same" else QUOTED.findall(r[4])[0]
        title = QUOTED.findall(r[5])[0]
        icon = {"stop": "16", "none": "0"}[r[6]]
        for n in names:
            boxes.append((n, m.group(2), m.group(3), zero, page, icon, enter, leave, title))
    if len(rows) != 26 or len(boxes) != 28:
        sys.exit(f"expected 26 rows of 28 validated boxes, found {len(rows)} rows, {len(boxes)} boxes")
    out = f"# Validated boxes of the pile foundation window {gen}\n"
    out += "# zero 1: 0 is accepted besides lo..hi; icon 16 stop, 0 none\n"
    out += "box,lo,hi,zero,page,icon\n"
    for i, b in enumerate(boxes):
        out += f"{i},{b[1]},{b[2]},{b[3]},{b[4]},{b[5]}\n"
    write(os.path.join(data, "pile_box_ranges.csv"), out)

    # Window texts.
    def arr(name, items):
        s = f"inline constexpr std::array<std::string_view, {len(items)}> {name} = {{\n"
        for it in items:
            s += f"    {cpp(it)},\n"
        return s + "};\n\n"

    pages = table_after(lines, "| page | caption | contents")
    page_caps = [QUOTED.findall(p[1])[0] for p in pages if p[0].isdigit()]
    fields = table_after(lines, "| field | page | kind | label | meaning")
    labels = {}
    for f in fields:
        q = QUOTED.findall(f[3])
        for n, lab in zip([x.strip().strip("`") for x in f[0].split(",")], q if len(q) > 1 else q * 4):
            labels[n] = lab
    h = "// Generated by tools/extract_pile_foundation_tables.py. Do not edit.\n"
    h += "// Fixed texts of the pile foundation window: the validated boxes (row for\n"
    h += "// row with data/pile_box_ranges.csv), the list items, labels and messages.\n"
    h += "#pragma once\n\n#include <array>\n#include <string_view>\n\nnamespace kov::foundation::pile_text {\n\n"
    h += arr("kBoxNames", [b[0] for b in boxes])
    h += arr("kBoxEnterMessages", [b[6] for b in boxes])
    h += arr("kBoxLeaveMessages", [b[7] for b in boxes])
    h += arr("kBoxTitles", [b[8] for b in boxes])
    h += arr("kLayoutNames", layout_names)
    h += arr("kStepTypes", QUOTED.findall(next(l for l in lines if l.startswith("| `Zz_Num` | 0 | list")))[1:4])
    h += arr("kPageCaptions", page_caps)
    h += arr("kConcreteGrades", QUOTED.findall(next(l for l in lines if l.startswith("| `Beam_fc` | 1 | list")))[1:-1])
    h += arr("kSteelStrengths", QUOTED.findall(next(l for l in lines if l.startswith("| `Beam_fy` | 1 | list")))[1:-1])
    h += arr("kImportanceFactors", QUOTED.findall(next(l for l in lines if l.startswith("| `r0` | 1 | list")))[1:-1])
    h += arr("kSoilKinds", QUOTED.findall(next(l for l in lines if l.startswith("| `Combo1` | 2 | list")))[1:-1])
    label_names = sorted(labels)
    h += "// Labels of the window's fields, by control name.\n"
    h += arr("kLabelNames", label_names)
    h += arr("kLabelTexts", [labels[n] for n in label_names])
    singles = {
        "kCaption": ("is the window of the pile foundation designer, captioned", 0),
        "kPage0Frame1": ("the frame \"承台尺寸", 3),
        "kCodeLabel": ("the frame \"承台尺寸", 2),
        "kStepLabel": ("the frame \"承台尺寸", 1),
        "kPage0Frame2": ("the frame \"承台尺寸", 4),
        "kPage0Frame3": ("the frame \"承台尺寸", 7),
        "kPileCapacityFrame": ("| 1 | \"材料强度\"", 1),
        "kStrengthFrame": ("| 1 | \"材料强度\"", 4),
        "kSoilFrame": ("| 2 | \"土体信息\"", 1),
                "kNeighbourNote": ("the note box `Text7`", 3),
        "kNeighbourSentence": ("the note box `Text7`", 1),
        "kCoverTooltip": ("| `Beam_C` | 1 | number", 1),
        "kPipeDiameter": ("The box `Zhuang_D` is captioned", 1),
        "kSquareSide": ("The box `Zhuang_D` is captioned", 2),
        "kThicknessMessage": ("If L ≥ the sum (equality included)", 1),
        "kThicknessTitle": ("If L ≥ the sum (equality included)", 2),
        "kBlankCode": ("is empty, set `Text1` to", 0),
        "kDisplayNeedsResult": ("If `Result_State` is 0: message", 0),
        "kCapTitle": ("| title of the display, save and file-error messages", 0),
    }
    h += "// Single texts.\n"
    for name, (anchor, idx) in singles.items():
        h += f"inline constexpr std::string_view {name} = {cpp(quoted_on(lines, anchor, idx))};\n"
    depth_line = next(l for l in lines if "labelled 室内" in l)
    grounds = labelled_texts(depth_line)
    h += f"inline constexpr std::string_view kIndoorGround = {cpp(grounds[0])};\n"
    h += f"inline constexpr std::string_view kNaturalGround = {cpp(grounds[1])};\n"
    h += "\n}  // namespace kov::foundation::pile_text\n"
    write(os.path.join(src_dir, "foundation", "pile_window_texts.h"), h)


if __name__ == "__main__":
    main()
