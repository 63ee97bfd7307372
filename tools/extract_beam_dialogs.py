#!/usr/bin/env python3
"""Extracts the fixed texts and tables of the continuous-beam dialogs (the
global information dialog, the span, section and text-size dialogs, the load
palette and the span load list) from the design notes (Markdown) into

  src/continuous_beam/data/load_code_table.txt   the seven load codes, one
      tab-separated row each: code, a box (state, text), b box (state, text),
      P1 (label, text), P2 (label, state, text), local only (0/1); a state is
      "on", "off" or "kept" (disabled with its text left as it is)
  src/continuous_beam/data/load_help.txt         the 16 lines of the load help
  src/continuous_beam/data/beam_dialog_texts.txt key<TAB>text: captions,
      labels, items and messages of the dialogs
  src/continuous_beam/data/beam_dialog_ranges.csv  accepted ranges of the
      span, section and text-size boxes, row for row with the texts
      "range.<i>.box" and "range.<i>.message"

Nothing in these files is typed by hand: rerun this script when the notes
change.

Usage: extract_beam_dialogs.py NOTES.md SRC_DIR
"""
import os
import re
import sys


def fail(what):
    sys.exit(f"extract_beam_dialogs: {what}")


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
        line = line.strip()
        if not line.startswith("|"):
            break
        rows.append([c.strip() for c in line.strip().strip("|").split(" | ")])
    return rows


def quoted(text):
    return re.findall(r'"([^"]*)"', text)


def one_quoted(text, what):
    q = quoted(text)
    if not q:
        fail(f"no quoted text in {what}: {text!r}")
    return q[0]


def line_with(lines, needle):
    hit = [l for l in lines if needle in l]
    if not hit:
        fail(f"no line with {needle!r}")
    return hit[0]


def box_state(cell):
    """'enabled, "0.5"' / 'disabled, "0"' / 'disabled, text kept'."""
    if cell.startswith("enabled"):
        return "on", one_quoted(cell, "box")
    if "text kept" in cell:
        return "kept", ""
    if cell.startswith("disabled"):
        return "off", one_quoted(cell, "box")
    fail(f"unreadable box cell {cell!r}")


def load_codes(part):
    rows = table(part, "| Code | Load | a box")
    if [r[0] for r in rows] != [str(i) for i in range(1, 8)]:
        fail("load codes are not 1 to 7")
    out = []
    for r in rows:
        a_state, a_text = box_state(r[2])
        b_state, b_text = box_state(r[3])
        p1 = quoted(r[4])
        p2 = quoted(r[5])
        p2_state = "off" if "disabled" in r[5] else "on"
        local_only = "1" if r[6] == "local only" else "0"
        if len(p1) != 2 or len(p2) != 2:
            fail(f"unreadable load values of code {r[0]}")
        out.append([r[0], a_state, a_text, b_state, b_text, p1[0], p1[1], p2[0], p2_state, p2[1],
                    local_only])
    return out


def help_lines(part):
    lines = []
    for l in part:
        m = re.match(r'^    (\d+)\. "(.*)"$', l)
        if m:
            lines.append(m.group(2))
    if len(lines) != 16:
        fail(f"expected 16 help lines, found {len(lines)}")
    return lines


def main():
    notes, src_dir = sys.argv[1], sys.argv[2]
    with open(notes, encoding="utf-8") as f:
        lines = f.read().splitlines()
    palette = section(lines, ": Load palette")
    span_list = section(lines, ": Span load list")
    small = section(lines, ": Span, section and text-size dialogs")
    global_dialog = section(lines, ": Global information dialog")
    model = section(lines, ": Continuous-beam model")

    texts = []

    def put(key, value):
        if "\t" in value or "\n" in value:
            fail(f"text of {key} holds a tab or a line break")
        texts.append((key, value))

    # ---- load palette -------------------------------------------------------
    put("Load_form.caption", one_quoted(line_with(palette, "The load palette is the modal dialog"), "caption"))
    for r in table(palette, "| Control | Kind | Design state"):
        names = re.findall(r"`([^`]+)`", r[0])
        q = quoted(r[2])
        if not names or not q:
            continue
        if len(names) == 2:  # label and box: "a/l=", "0.5"
            put(f"Load_form.{names[0]}", q[0])
            put(f"Load_form.{names[1]}", q[1])
        else:
            put(f"Load_form.{names[0]}", q[0])
            m = re.search(r'tooltip "([^"]*)"', r[2])
            if m:
                put(f"Load_form.{names[0]}.tooltip", m.group(1))
    validators = table(palette, "| Box | When | Test | Message |")
    keys = ["msg.a_half", "msg.a", "msg.b_enter", "msg.b_leave", "msg.P"]
    if len(validators) != len(keys):
        fail("validator table changed shape")
    for key, row in zip(keys, validators):
        put(key, one_quoted(row[3], key))
    put("msg.title", one_quoted(line_with(palette, "The messages are message boxes with an OK button only"), "title"))
    warn = quoted(line_with(palette, "Sum warning, codes 6 and 7 only"))
    put("msg.sum_enter", warn[0])
    put("msg.sum_leave", warn[1])
    helper = line_with(palette, "Help (`mnu_help_Click`)")
    put("help.caption", one_quoted(helper, "help caption"))
    put("Load_form.Lab_Ind.prefix", one_quoted(line_with(palette, "`Lab_Ind` reads"), "code label"))

    # ---- span load list -----------------------------------------------------
    captions = line_with(span_list, "Controls differ from the palette's in two captions")
    q = quoted(captions)
    put("Edit_Load_form.Command1", q[0])
    put("Edit_Load_form.Command2", q[1])
    put("Edit_Load_form.design_caption", q[2])
    q = quoted(line_with(span_list, "The dialog's caption becomes"))
    put("Edit_Load_form.caption_prefix", q[0])
    put("Edit_Load_form.caption_dead", q[1])
    put("Edit_Load_form.caption_live", q[2])
    put("Edit_Load_form.caption_ren", q[3])
    put("msg.sum_span_list", one_quoted(line_with(span_list, "except that the sum warning"), "sum"))

    # ---- span, section and text-size dialogs --------------------------------
    for name in ("Beam_Lxy", "Beam_BH", "Font_HW"):
        put(f"{name}.caption", one_quoted(line_with(small, f"- `{name}`, caption"), name))
    lxy = table(small, "| Control | Kind | Initial text | Meaning |")
    for r in lxy:
        name = re.findall(r"`([^`]+)`", r[0])[0]
        if name == "Beam_Code":
            items = quoted(r[3])
            if len(items) != 5:
                fail("span types changed")
            for i, item in enumerate(items):
                put(f"Beam_Lxy.Beam_Code.{i}", item)
        elif name == "Image1":
            continue
        elif name == "Cmd_Return":
            put("Beam_Lxy.Cmd_Return", one_quoted(r[1], name))
        else:
            label = re.findall(r"`([^`]+)`", r[0])[1]
            put(f"Beam_Lxy.{label}", one_quoted(r[0], name))
            put(f"Beam_Lxy.{name}", one_quoted(r[2], name))
    for name in ("Beam_BH", "Font_HW"):
        line = line_with(small, f"`{name}` controls:")
        for box, label, label_text, initial in re.findall(
                r'`(\w+)` with label `(\w+)` "([^"]*)", initial text "([^"]*)"', line):
            put(f"{name}.{label}", label_text)
            put(f"{name}.{box}", initial)
        put(f"{name}.Cmd_Return", re.findall(r'`Cmd_Return` "([^"]*)"', line)[0])
    ranges = table(small, "| Box | Range | Message when rejected |")
    range_rows = []
    ratio_message = one_quoted(line_with(small, "The width-ratio box `Font_W` accepts"), "ratio")
    for i, r in enumerate(ranges):
        box = re.findall(r"`([^`]+)`", r[0])[0]
        m = re.fullmatch(r"([−-]?[0-9.]+) to ([−-]?[0-9.]+)( \w+)?", r[1])
        if not m:
            fail(f"unreadable range {r[1]!r}")
        lo, hi = (v.replace("−", "-") for v in (m.group(1), m.group(2)))
        if r[2].startswith('"'):
            message = one_quoted(r[2], box)
        else:
            # The ratio box's message names the range the box accepts.
            message = re.sub(r"限制在[0-9.]+-[0-9.]+范围", f"限制在{lo}-{hi}范围", ratio_message)
        put(f"range.{i}.box", box)
        put(f"range.{i}.message", message)
        range_rows.append((i, lo, hi))
    put("msg.short_span", one_quoted(line_with(small, "If it is at least 0.2 m, hide the dialog"), "chord"))

    # ---- global information dialog ------------------------------------------
    put("Global.caption", one_quoted(line_with(global_dialog, "Window caption"), "caption"))
    put("Global.Label1", one_quoted(line_with(global_dialog, "Title label (`Label1`(0))"), "title"))
    put("Global.Check1", one_quoted(line_with(global_dialog, "`Check1` \""), "Check1"))
    put("Global.Check2", re.findall(r'`Check2` "([^"]*)"', line_with(global_dialog, "`Check2` \""))[0])
    frame = line_with(global_dialog, "the frame `Frame1`")
    put("Global.Frame1", re.findall(r'`Frame1` "([^"]*)"', frame)[0])
    put("Global.Option3", re.findall(r'`Option3` "([^"]*)"', frame)[0])
    put("Global.Option4", re.findall(r'`Option4` "([^"]*)"', frame)[0])
    put("Global.Command1", re.findall(r'`Command1` "([^"]*)"', line_with(global_dialog, "At the bottom, centred"))[0])
    for r in table(model, "| Field (control) | Caption in the dialog |"):
        m = re.search(r"\(`(\w+)`", r[0])
        if m and r[1].startswith('"'):
            put(f"Global.caption.{m.group(1)}", one_quoted(r[1], m.group(1)))
    put("msg.span_count", one_quoted(line_with(global_dialog, "Invalid: a message box"), "span count"))

    data = os.path.join(src_dir, "continuous_beam", "data")
    os.makedirs(data, exist_ok=True)
    with open(os.path.join(data, "load_code_table.txt"), "w", encoding="utf-8", newline="\n") as f:
        for row in load_codes(palette):
            f.write("\t".join(row) + "\n")
    with open(os.path.join(data, "load_help.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(help_lines(palette)))
    with open(os.path.join(data, "beam_dialog_texts.txt"), "w", encoding="utf-8", newline="\n") as f:
        for key, value in texts:
            f.write(f"{key}\t{value}\n")
    with open(os.path.join(data, "beam_dialog_ranges.csv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("# Accepted ranges of the span, section and text-size boxes "
                "(extracted by tools/extract_beam_dialogs.py)\n")
        f.write("box,lo,hi\n")
        for i, lo, hi in range_rows:
            f.write(f"{i},{lo},{hi}\n")


if __name__ == "__main__":
    main()
