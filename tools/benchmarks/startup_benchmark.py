#!/usr/bin/env python3
"""Start-up of the program to its painted main window, against bare Qt windows.

Runs, under a private Xvfb server with no window manager, in interleaved
rounds:
  - the program (kov),
  - a bare QMainWindow with the same menu bar captions, the same Chinese
    typeface and the same translation of Qt's texts, its bar's icons
    deferred as the program defers them (startup_reference_window texts),
  - an empty QMainWindow (startup_reference_window empty).
Each process ends itself once its window has been painted for the first
time and the pixels have reached the X server (KOV_EXIT_WHEN_PAINTED); its
time is the wall time from starting the process to its end, and beside it the processor time it used, which a busy machine
disturbs less.  Prints the medians, the median of the per-round ratios of the
program to each reference and, on the last line, the ratio to the window with
the same texts against its target.

Run it from a release build:
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOV_BUILD_TESTS=OFF
  cmake --build build/release --parallel 4 --target kov startup_reference_window
  python3 tools/benchmarks/startup_benchmark.py build/release [rounds]
Needs Xvfb (Debian package xvfb).
"""

import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TARGET = 1.2  # at most this many times the window with the same texts
WARM_UP = 3
TIMEOUT_S = 30  # a window never shown ends the run


def start_xvfb():
    """Starts Xvfb on a free display; returns the process and the display."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            server.kill()
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def time_to_painted(command, env):
    """Wall and processor milliseconds of `command`, from its start to its
    end after the first paint of its window."""
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    watchdog = threading.Timer(TIMEOUT_S, process.kill)
    watchdog.start()
    _, status, usage = os.wait4(process.pid, 0)
    wall = (time.perf_counter() - start) * 1000.0
    watchdog.cancel()
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        raise SystemExit(f"{command[0]} ended with status {process.returncode} "
                         "(no window painted?)")
    return wall, (usage.ru_utime + usage.ru_stime) * 1000.0


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 31
    program = os.path.join(build, "kov")
    reference = os.path.join(build, "startup_reference_window")
    for path in (program, reference):
        if not os.access(path, os.X_OK):
            raise SystemExit(f"{path} not found: build the targets kov and startup_reference_window")
    runs = {
        "program": [program],
        "same texts": [reference, "texts"],
        "empty": [reference, "empty"],
    }
    names = list(runs)
    server, display = start_xvfb()
    try:
        with tempfile.TemporaryDirectory(prefix="kov-startup-") as runtime:
            os.chmod(runtime, 0o700)
            env = dict(os.environ)
            # No session bus on a bare X server: without this, every process
            # would fork a bus launcher that fails, which a desktop never does.
            env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb",
                        "KOV_EXIT_WHEN_PAINTED": "1", "XDG_RUNTIME_DIR": runtime,
                        "DBUS_SESSION_BUS_ADDRESS": "disabled:"})
            for _ in range(WARM_UP):
                for command in runs.values():
                    time_to_painted(command, env)
            wall = {name: [] for name in names}
            cpu = {name: [] for name in names}
            for r in range(rounds):
                # Each round starts with another of the three, so that none
                # always follows the same one.
                for name in names[r % 3:] + names[:r % 3]:
                    w, c = time_to_painted(runs[name], env)
                    wall[name].append(w)
                    cpu[name].append(c)
    finally:
        server.terminate()
        server.wait()

    def ratio(times, to):
        return statistics.median(p / q for p, q in zip(times["program"], times[to]))

    print(f"start-up to the painted window, {rounds} interleaved rounds (ms):")
    for name in names:
        print(f"  {name:>10}: wall median {statistics.median(wall[name]):6.1f}, "
              f"best {min(wall[name]):6.1f}; processor median {statistics.median(cpu[name]):6.1f}")
    print(f"processor time, median ratio: {ratio(cpu, 'same texts'):.2f} to the same texts, "
          f"{ratio(cpu, 'empty'):.2f} to an empty QMainWindow")
    print(f"median ratio to an empty QMainWindow: {ratio(wall, 'empty'):.2f}")
    same = ratio(wall, "same texts")
    verdict = "met" if same <= TARGET else "missed"
    print(f"median ratio to the window with the same texts: {same:.2f} "
          f"(target at most {TARGET:.2f}: {verdict})")


if __name__ == "__main__":
    main()
