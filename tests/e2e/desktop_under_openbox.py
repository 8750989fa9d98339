#!/usr/bin/env python3
# The real program on a desktop with a real window manager: keys, scale 2, a dark theme, its icon and window class.
"""Desktop end-to-end run of build/orbalo under Xvfb with openbox.

Three short starts, each in a fresh X server with openbox managing the windows: at scale 1
under the default theme (keyboard play, the window class, the icon, the caption buttons
offered, "Next Balls:" black), at scale 2 on a 1600 x 1200 screen (the windows on the
screen), and under GTK's dark Adwaita theme ("Next Balls:" readable). Everything is read
from screenshots and from the properties the windows carry, as the window manager sees them.
"""

import argparse
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
import orbalo_model as model  # noqa: E402
import play_under_xvfb as play  # noqa: E402
from play_under_xvfb import awaited, check, steady, wait_for  # noqa: E402

WM_CLASS = ("orbalo", "Orbalo 1.0 beta")
ICON_SIZES = (32, 48, 64, 128)
LABEL = (152, 16, 80, 18)  # "Next Balls:" in the client area
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x08, 0x10
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x20, 0x40


class ManagedDisplay(play.Display):
    """An X server of a given size with openbox running in it."""

    def __init__(self, work, size):
        super().__init__(work, size)
        self.manager = None
        self.watcher = None  # xev, while it records the windows' moves
        self.recorded = b""

    def start(self):
        super().start()
        self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(self.work, "openbox.log"), "w"))
        # openbox names itself on the root window as it takes the screen over; a window mapped
        # while it is still starting may be left unmanaged and unmapped, so it gets a moment more.
        wait_for("openbox", lambda: "_OB_THEME(" in self.run("xprop", "-root", "_OB_THEME", check_status=False))
        time.sleep(0.5)

    def stop(self):
        if self.watcher is not None:
            self.watcher.kill()
            self.watcher.wait()
            self.watcher = None
        if self.manager and self.manager.poll() is None:
            self.manager.terminate()
            self.manager.wait(timeout=5)
        super().stop()

    def geometry(self, window):
        # xdotool misplaces a window that a window manager has framed; xwininfo asks the server.
        out = self.run("xwininfo", "-id", str(window))
        values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
        return tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def watch_windows(self):
        """Starts recording how the windows on the root (openbox's frames) are mapped and moved."""
        self.watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure", "-event", "property"],
                                        env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.recorded = b""
        # xev listens once it hears a property of the root change.
        deadline = time.monotonic() + play.WAIT
        while b"PropertyNotify" not in self.recorded:
            check(time.monotonic() < deadline and self.watcher.poll() is None, "xev does not watch the root window")
            self.run("xprop", "-root", "-f", "ORBALO_WATCHED", "8s", "-set", "ORBALO_WATCHED", "yes")
            if select.select([self.watcher.stdout], [], [], 0.1)[0]:
                self.recorded += os.read(self.watcher.stdout.fileno(), 65536)

    def moves_after_mapping(self):
        """Stops the recording and returns {frame: [places]} for every frame that moved after it was mapped."""
        self.watcher.terminate()
        self.recorded += self.watcher.communicate(timeout=5)[0]
        self.watcher = None
        places, mapped_at, moved = {}, {}, {}
        events = re.findall(r"^(MapNotify|ConfigureNotify) event.*\n\s+event \S+ window (\w+),(.*)$",
                            self.recorded.decode(errors="replace"), re.M)
        for event, window, rest in events:
            place = re.match(r"\s*\((-?\d+),(-?\d+)\)", rest)
            if event == "MapNotify":
                mapped_at[window] = places.get(window)
            elif place:
                places[window] = (int(place.group(1)), int(place.group(2)))
                if window in mapped_at and places[window] != mapped_at[window]:
                    moved.setdefault(window, [mapped_at[window]]).append(places[window])
        return moved

    def prop(self, window, name, *format_args):
        return self.run("xprop", "-id", str(window), *format_args, name, check_status=False)

    def numbers(self, window, name):
        out = self.prop(window, name, "-notype", "32c")
        return [int(n, 0) for n in re.findall(r"0x[0-9a-f]+|\d+", out.split("=", 1)[1])] if "=" in out else []


class Desktop(play.Player):
    def __init__(self, program, assets, prepare, work, artifacts, entry, icons, size=play.SCREEN_SIZE, env=None,
                 scale=1):
        super().__init__(program, assets, prepare, work, artifacts, scale)
        self.display = ManagedDisplay(work, size)
        self.entry = entry
        self.icons = icons
        self.extra_env = env or {}

    def launch(self, run_dir, log):
        self.display.env = dict(self.display.env, **self.extra_env)
        super().launch(run_dir, log)

    def find_origin(self):
        x, y, width, height = self.settled_frame(self.main, "the main window")[1]
        self.origin = (x, y + height - play.CLIENT_SIZE[1] * self.scale)

    def frame(self, window):
        x, y, width, height = self.display.geometry(window)
        left, right, top, bottom = (self.display.numbers(window, "_NET_FRAME_EXTENTS") + [0, 0, 0, 0])[:4]
        return x - left, y - top, width + left + right, height + top + bottom

    def settled_frame(self, window, what):
        """(frame, client geometry) of a window once openbox has framed it and it stands still.
        It must stand where it first showed: a player would see a window that moves after
        that jump."""
        def place():
            extents = self.display.numbers(window, "_NET_FRAME_EXTENTS")
            return (self.frame(window), self.display.geometry(window)) if len(extents) == 4 else None

        first = wait_for(what + " framed by openbox", place)
        last = steady(what, place)
        check(not self.jumped([first[0][:2], last[0][:2]]) and first[0][2:] == last[0][2:],
              "%s jumped from %s to %s after it showed" % (what, first[0], last[0]))
        return last

    def jumped(self, places):
        # Layout pixels are whole and the frame's border is one screen pixel wide: guessed before
        # the window is framed, its place may be off by one layout pixel, and is set right.
        return max(abs(a - b) for place in places for a, b in zip(place, places[0])) > self.scale

    def on_screen(self, box):
        x, y, width, height = box
        return x >= 0 and y >= 0 and x + width <= self.display.size[0] and y + height <= self.display.size[1]

    # Scale 1, the default theme

    def window_class_and_desktop_entry_agree(self):
        out = self.display.prop(self.main, "WM_CLASS")
        got = tuple(re.findall(r'"([^"]*)"', out))
        check(got == WM_CLASS, "WM_CLASS is %s" % (got,))
        with open(self.entry) as f:
            entry = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
        check(entry.get("StartupWMClass") == got[0], "the desktop entry's StartupWMClass is %r, the window's class %r"
              % (entry.get("StartupWMClass"), got[0]))
        self.passed("WM_CLASS %s, the desktop entry's StartupWMClass=%s" % (got, entry["StartupWMClass"]))

    def icon_is_the_games(self, window, what):
        numbers = self.display.numbers(window, "_NET_WM_ICON")
        icons = {}
        i = 0
        while i + 2 <= len(numbers):
            width, height = numbers[i], numbers[i + 1]
            icons[(width, height)] = numbers[i + 2:i + 2 + width * height]
            i += 2 + width * height
        check(sorted(icons) == [(s, s) for s in ICON_SIZES], "%s carries icons %s" % (what, sorted(icons)))
        png = os.path.join(self.icons, "org.orbalo.Orbalo-32.png")
        rgba = subprocess.run(["convert", png, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
        wanted = [rgba[k + 3] << 24 | rgba[k] << 16 | rgba[k + 1] << 8 | rgba[k + 2] for k in range(0, len(rgba), 4)]
        # Fully transparent pixels carry no colour worth comparing.
        same = all(a == b or (a >> 24 == 0 and b >> 24 == 0) for a, b in zip(icons[(32, 32)], wanted))
        check(same, "%s's 32 x 32 icon is not the game's" % what)
        return "%s shows the game's icon at %s" % (what, ", ".join(str(s) for s in ICON_SIZES))

    def buttons_offered(self, window, what, minimise):
        functions, decorations = (self.display.numbers(window, "_MOTIF_WM_HINTS") + [0, 0, 0])[1:3]
        # openbox sets the actions once it manages the window.
        actions = wait_for("the actions openbox allows %s" % what,
                           lambda: "=" in self.display.prop(window, "_NET_WM_ALLOWED_ACTIONS") and
                           self.display.prop(window, "_NET_WM_ALLOWED_ACTIONS"))
        check(not functions & MWM_FUNC_MAXIMIZE and not decorations & MWM_DECOR_MAXIMIZE,
              "%s asks for a maximise button" % what)
        check("MAXIMIZE" not in actions, "the window manager offers %s maximising: %s" % (what, actions))
        check(bool(functions & MWM_FUNC_MINIMIZE) == minimise and bool(decorations & MWM_DECOR_MINIMIZE) == minimise,
              "%s %s a minimise button" % (what, "lacks" if minimise else "asks for"))
        return "%s: %s maximise" % (what, "minimise, no" if minimise else "no minimise, no")

    def label_pixels(self, shot):
        x, y = self.origin
        return [shot.pixel(x + LABEL[0] + dx, y + LABEL[1] + dy) for dy in range(LABEL[3]) for dx in range(LABEL[2])]

    def next_balls_is_black(self, shot):
        pixels = self.label_pixels(shot)
        darkest = min(pixels, key=sum)
        check(darkest == (0, 0, 0), "the darkest pixel of \"Next Balls:\" is %s, not black" % (darkest,))
        check(all(p[0] == p[1] == p[2] for p in pixels), "\"Next Balls:\" is not black on grey")
        return "\"Next Balls:\" black"

    def keyboard_plays_a_move(self, game):
        """Arrows show and move the frame, Space selects, Enter sends; a click hides the frame."""
        cells = [c for c in range(model.BOARD) if game.board[c]]
        start = min(cells, key=lambda c: abs(c // 9 - 4) + abs(c % 9 - 4))
        target = next(t for t in game.reachable(start) if t != start and abs(t // 9 - start // 9) + abs(t % 9 - start % 9) <= 3)
        self.display.focus(self.main)
        self.display.keys("Up")
        expected = self.expected_board(game)
        board = awaited(lambda: self.board(self.shot()), lambda board: board[40] != expected[40])
        self.shot("frame-on-the-centre")
        check(board[40] not in expected[40:41] and all(board[c] == expected[c] for c in range(model.BOARD) if c != 40),
              "after the first arrow key the board shows %s" % self.describe(board))
        self.steer(40, start)
        self.display.keys("space")
        self.steer(start, target)
        self.display.keys("Return")
        # A click beside the board hides the frame and acts on nothing.
        x, y = self.origin
        self.display.click(x + 200, y + 60)
        game.move(start, target)
        self.wait_for_board(game, "the board after a move played with keys")
        self.passed("keys: Up shows the frame on cell 40 over an unchanged board; arrows, Space on cell %d and "
                    "Enter on cell %d play the move; a click hides the frame" % (start, target))

    def steer(self, origin, to):
        rows, columns = to // 9 - origin // 9, to % 9 - origin % 9
        keys = ["Down" if rows > 0 else "Up"] * abs(rows) + ["Right" if columns > 0 else "Left"] * abs(columns)
        if keys:
            self.display.keys(*keys)

    def about_window(self):
        self.menu("alt+h", "a")
        return self.dialog("^About Orbalo$", "the About window")

    def close_about(self, window):
        x, y, _, _ = self.display.geometry(window)
        cx, cy = play.centre(play.ABOUT_OK)
        self.display.click(x + cx * self.scale, y + cy * self.scale)
        self.wait_gone(window, "the About window")

    def at_scale_1(self):
        self.prepare_run_dir()
        self.start()
        game = model.Game(play.FROZEN_SECONDS)
        self.find_origin()
        self.wait_for_board(game, "the first three balls")
        self.window_class_and_desktop_entry_agree()
        notes = [self.icon_is_the_games(self.main, "the main window"),
                 self.buttons_offered(self.main, "the main window", minimise=True),
                 self.next_balls_is_black(self.last_shot)]
        self.passed("; ".join(notes))
        self.keyboard_plays_a_move(game)
        about = self.about_window()
        self.shot("about")
        notes = [self.icon_is_the_games(about, "About"), self.buttons_offered(about, "About", minimise=False)]
        self.close_about(about)
        self.passed("; ".join(notes))
        self.quit_ends_with_status_zero()

    # Scale 2 on 1600 x 1200

    def at_scale_2(self):
        self.prepare_run_dir()
        self.start()
        main = self.settled_frame(self.main, "the main window at scale 2")[0]
        self.shot("scale-2")
        check(self.on_screen(main), "at scale 2 the main window's frame %s leaves the screen" % (main,))
        self.display.watch_windows()
        about = self.about_window()
        frame, (x, y, width, height) = self.settled_frame(about, "the About window at scale 2")
        moved = {frame: places for frame, places in self.display.moves_after_mapping().items() if self.jumped(places)}
        check(not moved, "at scale 2 a window moved after it was mapped (frame: places): %s" % moved)
        self.shot("about-at-scale-2")
        ok = (x + play.ABOUT_OK[0] * 2, y + play.ABOUT_OK[1] * 2, play.ABOUT_OK[2] * 2, play.ABOUT_OK[3] * 2)
        check(self.on_screen(ok), "at scale 2 the About window's OK button %s is off the screen" % (ok,))
        check(self.on_screen(frame), "at scale 2 the About window's frame %s leaves the screen" % (frame,))
        self.close_about(about)
        self.passed("scale 2 on 1600 x 1200: the frames of the main window %s and of About %s on the screen where "
                    "they first showed, About's OK button %s closing it" % (main, frame, ok))

    # Dark theme

    def under_a_dark_theme(self, keep_screenshot):
        self.prepare_run_dir()
        self.start()
        self.find_origin()
        game = model.Game(play.FROZEN_SECONDS)
        self.wait_for_board(game, "the first balls under the dark theme")
        pixels = self.label_pixels(self.last_shot)
        background = max(set(pixels), key=pixels.count)
        brightest = max(pixels, key=sum)
        check(sum(background) < 3 * 100, "the dark theme's window is %s, not dark" % (background,))
        check(sum(brightest) > 3 * 180, "\"Next Balls:\" is at most %s on %s" % (brightest, background))
        if keep_screenshot:
            x, y, width, height = self.frame(self.main)
            self.last_shot.save_png(os.path.join(self.work, "dark-full.png"))
            subprocess.run(["convert", os.path.join(self.work, "dark-full.png"), "-crop",
                            "%dx%d+%d+%d" % (width, height, x, y), "+repage", keep_screenshot], check=True)
        self.passed("Adwaita dark: \"Next Balls:\" %s on %s; the board's pictures as at the light theme"
                    % (brightest, background))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--prepare", required=True)
    parser.add_argument("--entry", required=True, help="the desktop entry")
    parser.add_argument("--icons", required=True, help="the folder of the windows' icon files")
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--dark-screenshot", help="where to keep the main window under the dark theme")
    args = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import", "convert"):
        if shutil.which(tool) is None:
            print("desktop end-to-end: %s is not installed (scripts/install-deps installs it)" % tool)
            return 1
    started = time.monotonic()
    runs = [
        ("scale-1", {}, 1, play.SCREEN_SIZE, lambda d: d.at_scale_1()),
        ("scale-2", {}, 2, (1600, 1200), lambda d: d.at_scale_2()),
        ("dark", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}, 1, play.SCREEN_SIZE,
         lambda d: d.under_a_dark_theme(args.dark_screenshot and os.path.abspath(args.dark_screenshot))),
    ]
    checks = 0
    for name, env, scale, size, run in runs:
        work = tempfile.mkdtemp(prefix="orbalo-desktop-%s-" % name)
        desktop = Desktop(os.path.abspath(args.program), os.path.abspath(args.assets), os.path.abspath(args.prepare),
                          work, os.path.join(os.path.abspath(args.artifacts), name), os.path.abspath(args.entry),
                          os.path.abspath(args.icons), size, env, scale)
        if not play.run_keeping_artifacts(desktop, run, "desktop end-to-end (%s)" % name):
            return 1
        checks += len(desktop.checks)
        shutil.rmtree(work, ignore_errors=True)
    shutil.rmtree(args.artifacts, ignore_errors=True)
    print("desktop end-to-end: %d checks passed in %.1f s" % (checks, time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
