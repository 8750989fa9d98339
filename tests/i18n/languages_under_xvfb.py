#!/usr/bin/env python3
# Starts the real program under Xvfb in several language environments and reads back its captions and a window opened through the translated menus.
"""The real program speaks the language its environment asks for.

For each environment the program starts in a fresh working directory; the test reads the
main window's caption from the X server (_NET_WM_NAME, as a task bar shows it), then opens
the high-score window through the menus with the access keys of that language and reads its
caption too, so the menus are the translated ones as well. The window class stays the same
in every language.

With --launcher the program given is an installed launcher, which fills a working directory
of its own under a fresh data home; --case picks the environments to run.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing of the run lands in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from play_under_xvfb import WAIT, Display, Failure, awaited, check, wait_for  # noqa: E402

# (name, what, environment, main caption, keys that open the high-score window, its caption)
CASES = [
    ("de", "LANG=de_DE.UTF-8", {"LANG": "de_DE.UTF-8"}, "Orbalo 1.0 Beta", ("alt+s", "e"), "Bestenliste"),
    ("fr", "LANG=fr_FR.UTF-8", {"LANG": "fr_FR.UTF-8"}, "Orbalo 1.0 bêta", ("alt+j", "m"), "Meilleurs scores"),
    ("pl", "LANG=pl_PL.UTF-8", {"LANG": "pl_PL.UTF-8"}, "Orbalo 1.0 beta", ("alt+g", "t"), "Tabela wyników"),
    ("language-list", "LANGUAGE=fr:de before LANG=de_DE.UTF-8", {"LANGUAGE": "fr:de", "LANG": "de_DE.UTF-8"}, "Orbalo 1.0 bêta",
     ("alt+j", "m"), "Meilleurs scores"),
    ("language-list-under-c", "LANGUAGE=fr:de under LC_ALL=C", {"LANGUAGE": "fr:de", "LC_ALL": "C", "LANG": "de_DE.UTF-8"}, "Orbalo 1.0 beta",
     ("alt+g", "h"), "Highscores"),
    ("c", "LANG=C", {"LANG": "C"}, "Orbalo 1.0 beta", ("alt+g", "h"), "Highscores"),
]

LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")


def net_wm_name(display, window):
    # xprop prints the UTF-8 caption as it is only under a UTF-8 locale of its own.
    out = subprocess.run(["xprop", "-id", str(window), "-notype", "_NET_WM_NAME"], capture_output=True,
                         env=dict(display.env, LC_ALL="C.UTF-8"), timeout=WAIT).stdout.decode("utf-8")
    name = out.partition(" = ")[2].strip()
    return name[1:-1] if name.startswith('"') else None


def wm_class(display, window):
    return display.run("xprop", "-id", str(window), "WM_CLASS").partition(" = ")[2].strip()


def windows_of(display, pid):
    out = display.xdotool("search", "--onlyvisible", "--pid", str(pid), check_status=False)
    return [int(w) for w in out.split()]


def run_case(display, args, work, case, classes):
    _, what, variables, caption, keys, table_caption = case
    run_dir = tempfile.mkdtemp(dir=work)
    env = {k: v for k, v in display.env.items() if k not in LOCALE_VARIABLES}
    env.update(variables)
    if args.launcher:
        env.update(HOME=run_dir, XDG_DATA_HOME=os.path.join(run_dir, "data"))
    else:
        subprocess.run([args.prepare, args.assets, run_dir], check=True)
    log = open(os.path.join(work, "orbalo.out"), "w")
    process = subprocess.Popen([args.program], cwd=run_dir, env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        main = wait_for("the main window under " + what, lambda: windows_of(display, process.pid))[0]
        name = wait_for("the caption under " + what, lambda: net_wm_name(display, main))
        check(name == caption, "under %s the caption is %r, not %r" % (what, name, caption))
        # The window system and the desktop entry know the program by its class, whatever the language.
        classes.add(wm_class(display, main))
        check(len(classes) == 1, "the window class changes with the language: %s" % sorted(classes))
        display.focus(main)
        display.keys(*keys)

        def table_window():
            for window in windows_of(display, process.pid):
                if window != main:
                    return window
            return None

        table = wait_for("the high-score window through %s under %s" % ("+".join(keys), what), table_window)
        name = wait_for("its caption", lambda: net_wm_name(display, table))
        check(name == table_caption, "under %s the high-score window is %r, not %r" % (what, name, table_caption))
        print("ok: under %s the caption is %r and %s opens %r" % (what, caption, ", ".join(keys), table_caption))
    finally:
        process.kill()
        process.wait()


def error_box_case(display, args, work):
    """A picture missing at start-up: the error box carries the title in the player's language."""
    run_dir = tempfile.mkdtemp(dir=work)
    subprocess.run([args.prepare, args.assets, run_dir], check=True)
    os.remove(os.path.join(run_dir, "empty.bmp"))
    env = {k: v for k, v in display.env.items() if k not in LOCALE_VARIABLES}
    env.update(LANG="de_DE.UTF-8")
    log = open(os.path.join(work, "orbalo.out"), "w")
    process = subprocess.Popen([args.program], cwd=run_dir, env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        # The box opens while the main window is being built, before that window is shown.
        box = wait_for("the error box under LANG=de_DE.UTF-8", lambda: windows_of(display, process.pid))[0]
        name = wait_for("its caption", lambda: net_wm_name(display, box))
        check(name == "Orbalo 1.0 Beta", "under LANG=de_DE.UTF-8 the error box is titled %r" % name)
        x, y, _, _ = awaited(lambda: display.geometry(box), lambda g: g[:2] != (300, 100))
        check((x, y) != (300, 100), "the first window stands where the main window does, not centred as a box")
        print("ok: under LANG=de_DE.UTF-8 a missing picture's error box is titled %r" % name)
    finally:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--assets")
    parser.add_argument("--prepare")
    parser.add_argument("--launcher", action="store_true")
    parser.add_argument("--case", action="append", choices=[case[0] for case in CASES])
    args = parser.parse_args()
    cases = [case for case in CASES if not args.case or case[0] in args.case]
    with tempfile.TemporaryDirectory() as work:
        display = Display(work)
        try:
            display.start()
            classes = set()
            for case in cases:
                run_case(display, args, work, case, classes)
            if not args.launcher and not args.case:
                error_box_case(display, args, work)
        except Failure as failure:
            print("FAILED: %s" % failure, file=sys.stderr)
            return 1
        finally:
            display.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
