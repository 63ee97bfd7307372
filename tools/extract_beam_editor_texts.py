#!/usr/bin/env python3
"""Extracts the fixed texts of the continuous-beam editor window from the
design notes (Markdown) into data files that the build compiles into
kov::texts::continuous_beam (see cmake/KovTexts.cmake):

  src/continuous_beam/data/beam_editor_menus.txt  the items of the three menu
      panels, one a line, in panel order (top to bottom):
      panel<TAB>index<TAB>caption<TAB>tool tip
      (panel: main, load, graphics; captions keep their inner blanks)
  src/continuous_beam/data/beam_editor_texts.txt  key<TAB>text: panel
      titles, toolbar tool tips, menu-bar captions, prompts, messages and
      dialog titles of the window
  src/continuous_beam/data/beam_editor_help.txt   the 22 lines of the help
      text, one a line (empty lines kept)

Nothing in these files is typed by hand: rerun this script when the notes
change.

Usage: extract_beam_editor_texts.py NOTES.md SRC_DIR
"""
import os
import re
import sys


def fail(what):
    sys.exit(f"extract_beam_editor_texts: {what}")


def section(lines, title):
    start = next((i for i, l in enumerate(lines) if l.startswith("# ") and title in l), None)
    if start is None:
        fail(f"no section {title!r}")
    end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("# ")), len(lines))
    return lines[start:end]


def table(lines, header_start):
    start = next((i for i, l in enumerate(lines) if l.lstrip().startswith(header_start)), None)
    if start is None:
        fail(f"no table {header_start!r}")
    rows = []
    for line in lines[start + 2:]:
        if not line.lstrip().startswith("|"):
            break
        rows.append([c for c in line.strip()[1:-1].split("|")])
    return rows


def quoted(cell, what):
    m = re.search(r'"([^"]*)"', cell)
    if not m:
        fail(f"no quoted text for {what}: {cell!r}")
    return m.group(1)


def optional_quoted(cell):
    m = re.search(r'"([^"]*)"', cell)
    return m.group(1) if m else ""


def find(text, pattern, what):
    m = re.search(pattern, text)
    if not m:
        fail(f"no {what}")
    return m.group(1)


def main():
    notes, src = sys.argv[1], sys.argv[2]
    with open(notes, encoding="utf-8") as f:
        lines = f.read().split("\n")
    main_menu = section(lines, ": Editor main menu")
    load_menus = section(lines, ": Load and graphics menus")
    toolbar = section(lines, ": Toolbar, keys and menu bar")
    leave = section(lines, ": Leaving the designer")
    data_file = section(lines, ": Continuous-beam data file")
    main_text = "\n".join(main_menu)
    load_text = "\n".join(load_menus)
    toolbar_text = "\n".join(toolbar)
    leave_text = "\n".join(leave)
    data_text = "\n".join(data_file)

    menus = []
    for row in table(main_menu, "| Order | Index | Caption | Tool tip |"):
        menus.append(("main", int(row[1]), quoted(row[2], "main item"), optional_quoted(row[3])))
    for row in table(load_menus, "| Order | Index | Caption | Tool tip |"):
        menus.append(("load", int(row[1]), quoted(row[2], "load item"), optional_quoted(row[3])))
    for row in table(load_menus, "| Index | Caption | Effect |"):
        menus.append(("graphics", int(row[0]), quoted(row[1], "graphics item"), ""))
    counts = {p: sum(1 for m in menus if m[0] == p) for p in ("main", "load", "graphics")}
    if counts != {"main": 13, "load": 16, "graphics": 11}:
        fail(f"unexpected item counts {counts}")

    texts = []
    texts.append(("caption.load", find(main_text, r'caption at load is "([^"]*)"', "caption")))
    texts.append(("title.load", find(load_text, r'title label `Label3` "([^"]*)"', "load title")))
    texts.append(("title.graphics", find(load_text, r'title label `Label5` "([^"]*)"', "graphics title")))
    for row in table(toolbar, "| Row | Left image | Right image |"):
        for cell in row[1:]:
            m = re.search(r'`([A-Za-z_0-9]+)`(?:\((\d)\))?, "([^"]*)"', cell)
            if m:
                key = m.group(1) + (f"({m.group(2)})" if m.group(2) else "")
                texts.append((f"tip.{key}", m.group(3)))
    texts.append(("picture.Img_TF", find(toolbar_text, r"the words (\S+) over a support triangle", "Img_TF picture")))
    for row in table(toolbar, "| Menu | Item (control) | Caption | Effect |"):
        name = re.search(r"`([A-Za-z_]+)`", row[1])
        cap = optional_quoted(row[2])
        if name and cap:
            texts.append((f"menu.{name.group(1)}", cap))
    texts.append(("width.prompt", find(main_text, r'prompt "([^"]*)", title "连续梁数据"', "width prompt")))
    texts.append(("width.title", find(main_text, r'prompt "[^"]*", title "([^"]*)"', "width title")))
    texts.append(("width.refusal", find(main_text, r'message box "([^"]*)" with the title', "width refusal")))
    kcon = table(main_menu, "| `Kcon` | Message | Afterwards |")
    texts.append(("kcon.1", quoted(kcon[0][1], "Kcon 1")))
    texts.append(("kcon.2", quoted(kcon[1][1], "Kcon 2")))
    texts.append(("not_calculated", find(main_text, r'a message box "([^"]*)" \(title', "not calculated")))
    texts.append(("stretch.prompt", find(load_text, r'prompt "([^"]*)", title', "stretch prompt")))
    texts.append(("stretch.default", find(load_text, r'default "([^"]*)"', "stretch default")))
    texts.append(("stretch.refusal", find(load_text, r'message box "([^"]*)" \(OK', "stretch refusal")))
    texts.append(("leave.question", find(leave_text, r'asks "([^"]*)"', "leave question")))
    texts.append(("edit.title", find(toolbar_text, r'title "([^"]*)"; filter index 2', "edit title")))
    texts.append(("edit.filter", find(toolbar_text, r'Filter "([^"]*)"', "edit filter a")
                  + "".join(re.findall(r'followed by "([^"]*)" and "([^"]*)"', toolbar_text)[0])))
    texts.append(("help.caption", find(toolbar_text, r'with the caption "([^"]*)"', "help caption")))
    texts.append(("data.filter", find(data_text, r'filter list is the same for both: "([^"]*)"', "data filter")
                  + "".join(re.findall(r'followed by "([^"]*)" and "([^"]*)" \(Out', data_text)[0])))
    settings = table(data_file, "| Setting | Save | Open |")
    texts.append(("data.save_title", quoted(settings[0][1], "save title")))
    texts.append(("data.open_title", quoted(settings[0][2], "open title")))
    texts.append(("data.caption_prefix", find(data_text, r'caption becomes "([^"]*)" followed by', "caption prefix")))

    # The notes number the File > Edit steps 1..3 before the help text.
    start = next(i for i, l in enumerate(toolbar) if l.startswith("1. an empty line"))
    help_lines = []
    for line in toolbar[start:]:
        m = re.match(r"^(\d+)\. (.*)$", line)
        if not m:
            break
        body = m.group(2)
        help_lines.append("" if body == "an empty line" else quoted(body, "help line"))
    if len(help_lines) != 22:
        fail(f"expected 22 help lines, found {len(help_lines)}")

    data = os.path.join(src, "continuous_beam", "data")
    with open(os.path.join(data, "beam_editor_menus.txt"), "w", encoding="utf-8", newline="\n") as f:
        for panel, index, caption, tip in menus:
            f.write(f"{panel}\t{index}\t{caption}\t{tip}\n")
    with open(os.path.join(data, "beam_editor_texts.txt"), "w", encoding="utf-8", newline="\n") as f:
        for key, value in texts:
            f.write(f"{key}\t{value}\n")
    with open(os.path.join(data, "beam_editor_help.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(help_lines) + "\n")


if __name__ == "__main__":
    main()
