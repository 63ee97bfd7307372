#!/usr/bin/env python3
"""Extracts the fixed texts of the water-tank side wall designer (report
lines, row labels, window captions, labels and list items, box rules,
prompts and result-file header) from the design notes (Markdown) into

  src/wall/tank_texts.h

so that no Chinese text of the designer is typed by hand.  Rerun this script
when the notes change; do not edit the header.

Usage: extract_tank_texts.py NOTES.md SRC_DIR
"""
import os
import re
import sys

QUOTED = re.compile(r'"([^"]*)"')


def section(text, number):
    start = text.index(f"# Part {number}:")
    end = text.index("\n# Part ", start + 1)
    return text[start:end]


def table(part, first_cell_prefix):
    """Rows (lists of cells) of the first table whose header starts with
    `first_cell_prefix`."""
    lines = part.splitlines()
    start = next(i for i, l in enumerate(lines) if l.startswith("| " + first_cell_prefix))
    rows = []
    for l in lines[start + 2:]:
        if not l.startswith("|"):
            break
        rows.append([c.strip() for c in l.strip().strip("|").split("|")])
    return rows


def quoted(cell):
    return QUOTED.findall(cell)


def one(strings, pred, what):
    found = [s for s in dict.fromkeys(strings) if pred(s)]
    if len(found) != 1:
        sys.exit(f"{what}: expected one text, found {found}")
    return found[0]


def cpp(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    notes, src_dir = sys.argv[1], sys.argv[2]
    with open(notes, encoding="utf-8") as f:
        text = f.read()
    calc = section(text, "13.101")
    window = section(text, "13.104")
    result = section(text, "13.106")
    out = []

    def const(name, value):
        out.append(f"inline constexpr std::string_view {name} = {cpp(value)};")

    def array(name, values):
        out.append(f"inline constexpr std::array<std::string_view, {len(values)}> {name} = {{")
        for v in values:
            out.append(f"    {cpp(v)},")
        out.append("};")

    # --- report -----------------------------------------------------------
    calc_strings = QUOTED.findall(calc)
    step2 = [l for l in calc.splitlines() if l.strip().startswith('- "水池')]
    if len(step2) != 2:
        sys.exit("report heading lines not found")
    first = quoted(step2[0])
    second = quoted(step2[1])
    if len(first) != 4 or len(second) != 8:
        sys.exit(f"report heading pieces: {first} {second}")
    array("kTankHeadingFirst", first)    # code, fc, fy, unit
    array("kTankHeadingSecond", second)  # width, m, height, m, thickness, mm, depth, m,
    models = [s for s in dict.fromkeys(calc_strings) if s.startswith(", ") and "：" in s]
    if len(models) != 6:
        sys.exit(f"model lines: {models}")
    array("kTankModelLines", models)
    const("kTankSplitSecondLine", one(calc_strings, lambda s: s.startswith(" " * 21) and len(s) > 21,
                                      "split second line"))
    const("kTankColumnHeading", one(calc_strings, lambda s: s.startswith("  ") and "钢筋" in s, "heading"))
    labels = []
    for row in table(calc, "label |"):
        labels += quoted(row[0])
    if len(labels) != 10:
        sys.exit(f"row labels: {labels}")
    array("kTankRowLabels", labels)

    # --- window -----------------------------------------------------------
    win_strings = QUOTED.findall(window)
    caption = re.search(r'caption "([^"]*)"', window).group(1)
    const("kTankTitle", caption)
    controls = {}
    for row in table(window, "control | kind"):
        name = row[0].strip("`")
        controls[name] = {"label": quoted(row[2]), "default": quoted(row[3]), "items": quoted(row[4])}
    for name in ["shuichi_code", "shuichi_T", "shuichi_LB", "shuichi_Hb", "shuichi_H", "shuichi_h1",
                 "shuichi_h2", "shuichi_c", "shuichi_fy", "shuichi_fc", "shuichi_Wmax", "list_top"]:
        c = controls[name]
        if c["label"]:
            const(f"kTankLabel_{name}", c["label"][0])
        if c["default"] and name not in ("shuichi_fy", "shuichi_fc", "shuichi_Wmax", "list_top"):
            const(f"kTankDefault_{name}", c["default"][0])
        if c["items"]:
            array(f"kTankItems_{name}", c["items"])
    for name, caption_text in re.findall(r'`(command_\w+|display|mnu_\w+)` "([^"]*)"', window):
        const(f"kTankCaption_{name}", caption_text)
    rules = []
    for row in table(window, "box | lo"):
        name = row[0].strip("`")
        messages, titles = quoted(row[3]), quoted(row[4])
        rules.append((name, row[1], row[2], messages, titles))
    out.append("struct TankRuleText {")
    out.append("  std::string_view name;")
    out.append("  double lo;")
    out.append("  double hi;")
    out.append("  std::string_view message;        // on Enter")
    out.append("  std::string_view title;")
    out.append("  std::string_view leave_message;  // on leaving, where it differs")
    out.append("  std::string_view leave_title;")
    out.append("};")
    out.append(f"inline constexpr std::array<TankRuleText, {len(rules)}> kTankRuleTexts = {{{{")
    for name, lo, hi, messages, titles in rules:
        leave_m = messages[1] if len(messages) > 1 else ""
        leave_t = titles[1] if len(titles) > 1 else ""
        out.append(f"    {{{cpp(name)}, {lo}, {hi}, {cpp(messages[0])}, {cpp(titles[0])}, {cpp(leave_m)}, "
                   f"{cpp(leave_t)}}},")
    out.append("}};")
    const("kTankDisplayNeedsResult", one(win_strings, lambda s: s.endswith("再显示！"), "display message"))
    const("kTankViewerCaption", one(win_strings, lambda s: s.endswith("计算结果"), "viewer caption"))
    const("kTankReturnPrompt", one(win_strings, lambda s: s.startswith(" ") and s.endswith("存盘？"),
                                   "return prompt"))
    const("kTankClosePrompt", one(win_strings, lambda s: s.endswith("是否存储？"), "close prompt"))
    const("kTankEmptyCode", one(win_strings, lambda s: s.startswith("SQ") and s != "SQ1", "empty code"))

    # --- result file ------------------------------------------------------
    res_strings = QUOTED.findall(result)
    header = {}
    for row in table(result, "line | content"):
        header[int(row[0])] = row[1]
    const("kTankStars", quoted(header[3])[0])
    const("kTankFileTitle", quoted(header[4])[1])
    const("kTankFileProject", quoted(header[5])[1])
    const("kTankFileDesigner", quoted(header[6])[1])
    const("kTankFileUnits", quoted(header[10])[0])
    const("kTankFileUnitsNote", quoted(header[11])[0])
    const("kTankSaveTitle", one(res_strings, lambda s: s.startswith("保存"), "save title"))
    const("kTankFileBusy", one(res_strings, lambda s: "文件已经被" in s, "busy message"))
    const("kTankSaveNeedsResult", one(res_strings, lambda s: s.endswith("再存盘！"), "save message"))

    path = os.path.join(src_dir, "wall", "tank_texts.h")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("// Generated by tools/extract_tank_texts.py. Do not edit.\n")
        f.write("// Fixed texts of the water-tank side wall designer.\n")
        f.write("#pragma once\n\n#include <array>\n#include <string_view>\n\nnamespace kov::wall {\n\n")
        f.write("\n".join(out) + "\n\n}  // namespace kov::wall\n")


if __name__ == "__main__":
    main()
