#!/usr/bin/env python3
# Plays the real program in a real X server: mouse clicks and key presses in, screenshots and the table file out.
"""End-to-end run of build/orbalo under Xvfb.

The program runs unchanged in a fresh working directory, with its calendar clock frozen by
libfaketime (the monotonic clock keeps running, so its timers tick) and nothing else to
hold on to: the test drives it with xdotool and reads it back from screenshots, the names
the windows carry, the text the player can select in an error box, and the table file.
Where the balls must stand comes from orbalo_model, which replays the generator for the
frozen second. On a failure every screenshot taken so far is left in --artifacts.
"""

import argparse
import calendar
import errno
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.dont_write_bytecode = True  # nothing of the run lands in the source tree
import orbalo_model as model  # noqa: E402

FROZEN_CLOCK = "2026-01-01 00:00:00"
FROZEN_SECONDS = calendar.timegm(time.strptime(FROZEN_CLOCK, "%Y-%m-%d %H:%M:%S"))
TITLE = "Orbalo 1.0 beta"
SCREEN_SIZE = (1024, 768)
PLAYER_NAME = "Ada Lovelace"

# The shipped table's lowest entry is 6, out of reach of one line of five. This one takes a
# 3-point game in its eighth place, so the entry moves a line down, drops the ninth and must
# leave the line after the nine alone.
TABLE_BEFORE = [
    "1.    300       Ada",
    "2.    240       Basil",
    "3.    180       Clara",
    "4.    120       Dmitri",
    "5.    90        Elsie",
    "6.    60        Felix",
    "7.    30        Greta",
    "8.    2         Hugo",
    "9.    1         Iris",
    "10.   0         not an entry, kept as it is",
]

# Positions inside the windows, from their layouts: (left, top, width, height).
ABOUT_OK = (112, 496, 97, 33)
RULES_GOT_IT = (112, 472, 177, 41)
GAME_OVER_OK = (104, 316, 130, 25)
HIGHSCORES_OK = (312, 400, 81, 33)
CLIENT_SIZE = (360, 410)
BOARD_TOP = 50
CELL = 40

WAIT = 20.0  # seconds any one expected change may take on a loaded machine


class Failure(Exception):
    pass


def check(holds, message):
    if not holds:
        raise Failure(message)


def frame_of(picture):
    """The frame number in a ball picture's name; -1 for the empty cell."""
    match = re.search(r"(\d{4})\.bmp$", picture)
    return int(match.group(1)) if match else -1


def centre(box):
    left, top, width, height = box
    return left + width // 2, top + height // 2


# Pictures and screenshots


def read_bmp(path):
    """(width, height, RGB rows top-down) of an uncompressed 24-bit bitmap."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    bits, = struct.unpack_from("<H", data, 28)
    if bits != 24:
        raise ValueError("%s: %d bits per pixel" % (path, bits))
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        source = y if height < 0 else abs(height) - 1 - y
        row = data[offset + source * stride: offset + source * stride + width * 3]
        rows.append(bytes(b for i in range(0, len(row), 3) for b in (row[i + 2], row[i + 1], row[i])))
    return width, abs(height), b"".join(rows)


def scaled_name(name, scale):
    """Qt's name for a picture drawn at `scale`: red0005.bmp at 2 is red0005@2x.bmp."""
    if scale == 1:
        return name
    stem, dot, extension = name.rpartition(".")
    return "%s@%dx%s%s" % (stem, scale, dot, extension)


class Pictures:
    """The game's picture files, so a screen region can be named by the file it shows.

    At a scale above 1 the regions are matched against the files drawn at that scale, and
    still named by the 1x file the game asks for."""

    def __init__(self, assets, scale=1):
        self.by_content = {}
        names = model.all_picture_files() + ["lcd%d.bmp" % d for d in range(10)]
        for name in names:
            _, _, pixels = read_bmp(os.path.join(assets, scaled_name(name, scale)))
            self.by_content[pixels] = name

    def name(self, pixels):
        return self.by_content.get(pixels, "?")


class Shot:
    """One screenshot of the whole screen, RGB."""

    def __init__(self, ppm, taken_from, taken_to):
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        if not match:
            raise Failure("the screenshot is not a PPM picture")
        self.width, self.height = int(match.group(1)), int(match.group(2))
        check(match.group(3) == b"255", "the screenshot is not 8 bits a channel")
        self.pixels = ppm[match.end():]
        self.taken_from, self.taken_to = taken_from, taken_to

    def region(self, left, top, width, height):
        stride = self.width * 3
        return b"".join(self.pixels[(top + y) * stride + left * 3:(top + y) * stride + (left + width) * 3]
                        for y in range(height))

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def save_png(self, path):
        raw = b"".join(b"\x00" + self.pixels[y * self.width * 3:(y + 1) * self.width * 3] for y in range(self.height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            f.write(chunk(b"IEND", b""))


# The X server and the tools that act in it


class Display:
    # The session bus the programs run on: none of their own unless a run starts a private one
    # (then its address), and never the desktop's that the tests may have been started from.
    session_bus = "disabled:"

    def __init__(self, work, size=SCREEN_SIZE):
        self.work = work
        self.size = size
        self.env = None
        self.server = None

    def start(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % self.size, "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.work, "xvfb.log"), "w"))
        os.close(write_end)
        # Xvfb picks a free display itself and writes its number once it accepts clients.
        number = b""
        deadline = time.monotonic() + WAIT
        while not number.endswith(b"\n"):
            check(time.monotonic() < deadline and self.server.poll() is None, "Xvfb did not start")
            piece = os.read(read_end, 16)
            check(piece, "Xvfb did not start")
            number += piece
        os.close(read_end)
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip(), DBUS_SESSION_BUS_ADDRESS=self.session_bus)
        self.env.pop("QT_QPA_PLATFORM", None)

    def stop(self):
        if self.server and self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.server.kill()

    def run(self, *command, check_status=True):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=WAIT)
        if check_status and done.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(command), done.stderr.strip()))
        return done.stdout

    def xdotool(self, *arguments, check_status=True):
        return self.run("xdotool", *arguments, check_status=check_status)

    def shot(self):
        taken_from = time.monotonic()
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env, capture_output=True,
                             timeout=WAIT).stdout
        return Shot(ppm, taken_from, time.monotonic())

    def windows(self, name_pattern):
        out = self.xdotool("search", "--onlyvisible", "--name", name_pattern, check_status=False)
        return [int(w) for w in out.split()]

    def all_windows(self):
        """Every window mapped on the screen, menus and other popups included."""
        out = self.xdotool("search", "--onlyvisible", "--name", "", check_status=False)
        return [int(w) for w in out.split()]

    def geometry(self, window):
        values = dict(line.split("=", 1) for line in self.xdotool("getwindowgeometry", "--shell", str(window)).split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def name(self, window):
        return self.xdotool("getwindowname", str(window)).rstrip("\n")

    def focus(self, window):
        # What a window manager does when the player clicks a window: give it the keyboard.
        self.xdotool("windowfocus", "--sync", str(window), check_status=False)

    def click(self, x, y, repeat=1):
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", "--repeat", str(repeat), "--delay", "80", "1")

    def keys(self, *keys):
        for key in keys:
            self.xdotool("key", "--delay", "60", key)
            time.sleep(0.1)

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def primary_selection(self):
        return self.run("xclip", "-o", "-selection", "primary", check_status=False)


def wait_for(what, probe, timeout=WAIT, interval=0.05):
    """Polls `probe` until it returns something true; fails naming `what` on timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        check(time.monotonic() < deadline, "timed out waiting for " + what)
        time.sleep(interval)


def awaited(probe, holds, timeout=WAIT, interval=0.05):
    """Polls `probe` until its value satisfies `holds`, for at most `timeout` seconds, and
    returns the last value either way: the caller's check then says what was seen."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if holds(value) or time.monotonic() > deadline:
            return value
        time.sleep(interval)


def steady(what, probe, times=3, timeout=WAIT, interval=0.1):
    """Polls `probe` until it gives the same value `times` in a row, and returns that value: a
    window that is still being framed, moved or painted is not read yet."""
    seen = [probe()]

    def settled():
        seen.append(probe())
        return len(seen) >= times and all(v == seen[-1] for v in seen[-times:])

    wait_for(what + " to settle", settled, timeout, interval)
    return seen[-1]


# The player


class Player:
    def __init__(self, program, assets, prepare, work, artifacts, scale=1):
        self.program = program
        self.assets = assets
        self.prepare = prepare
        self.work = work
        self.artifacts = artifacts
        self.scale = scale  # device pixels per layout pixel (QT_SCALE_FACTOR)
        self.run_dir = os.path.join(work, "run")
        self.display = Display(work, (SCREEN_SIZE[0] * scale, SCREEN_SIZE[1] * scale))
        self.pictures = Pictures(assets, scale)
        self.process = None
        self.main = None
        self.origin = None  # screen position of the client area's top-left corner
        self.shots = 0
        self.last_shot = None
        self.checks = []

    def passed(self, what):
        self.checks.append(what)
        print("  ok  " + what, flush=True)

    # Setting up

    def prepare_run_dir(self):
        os.makedirs(self.run_dir)
        with open(os.path.join(self.run_dir, "back0001.bmp"), "wb") as f:
            f.write("".join(line + "\r\n" for line in TABLE_BEFORE).encode("latin-1"))
        # The same preparation as build/run gets; it keeps a table that is already there.
        subprocess.run([self.prepare, self.assets, self.run_dir], check=True)

    def launch(self, run_dir, log):
        faketime = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
        check(faketime, "libfaketime is not installed")
        env = dict(self.display.env, TZ="UTC", FAKETIME=FROZEN_CLOCK, FAKETIME_DONT_FAKE_MONOTONIC="1",
                   LD_PRELOAD=faketime[0])
        if self.scale != 1:
            env["QT_SCALE_FACTOR"] = str(self.scale)
        self.process = subprocess.Popen([self.program], cwd=run_dir, env=env,
                                        stdout=open(os.path.join(self.work, log), "w"), stderr=subprocess.STDOUT)

    def start(self):
        self.display.start()
        self.launch(self.run_dir, "orbalo.out")
        self.main = wait_for("the main window", lambda: self.display.windows("^%s$" % re.escape(TITLE)))[0]

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.display.stop()

    # Looking

    def next_shot_path(self, label):
        self.shots += 1
        return os.path.join(self.work, "%02d-%s.png" % (self.shots, re.sub(r"\W+", "-", label)))

    def shot(self, label=None):
        self.last_shot = self.display.shot()
        if label:
            self.last_shot.save_png(self.next_shot_path(label))
        return self.last_shot

    def box(self, left, top, width, height):
        """A box of the layout, in pixels of the screen, from the client area's corner."""
        s = self.scale
        return self.origin[0] + left * s, self.origin[1] + top * s, width * s, height * s

    def cell_box(self, cell):
        row, column = divmod(cell, 9)
        return self.box(column * CELL, BOARD_TOP + row * CELL, CELL, CELL)

    def cell_centre(self, cell):
        return centre(self.cell_box(cell))

    def board(self, shot):
        return [self.pictures.name(shot.region(*self.cell_box(cell))) for cell in range(model.BOARD)]

    def preview(self, shot):
        return [self.pictures.name(shot.region(*self.box(240 + 40 * slot, 3, 40, 40))) for slot in range(3)]

    def counter(self, shot):
        names = [self.pictures.name(shot.region(*self.box(3 + 30 * digit, 3, 30, 45))) for digit in range(4)]
        return "".join(name[3] if name.startswith("lcd") else "?" for name in names)

    def expected_board(self, game):
        return [model.picture_file(kind) for kind in game.board]

    def expected_preview(self, game):
        return [model.picture_file(kind) for kind in game.preview]

    def describe(self, board):
        def letter(name):
            if name == "empty.bmp":
                return "."
            for kind, word in model.KINDS.items():
                if name.startswith(word) and name[len(word):len(word) + 1].isdigit():
                    resting = name.endswith("0005.bmp")
                    return model.LETTERS[kind] if resting else model.LETTERS[kind].upper()
            return "?"

        text = "".join(letter(name) for name in board)
        return "/".join(text[i:i + 9] for i in range(0, 81, 9))

    def wait_for_board(self, game, what, history=None):
        """Waits until the board, preview and counter show the settled state of `game`."""
        wanted = (self.expected_board(game), self.expected_preview(game), "%04d" % (game.score % 10000))
        seen = []

        def settled():
            shot = self.shot()
            state = (self.board(shot), self.preview(shot), self.counter(shot))
            seen.append(state)
            if history is not None:
                history.append((shot, state[0]))
            return state == wanted

        try:
            wait_for(what, settled)
        except Failure:
            board, preview, counter = seen[-1]
            raise Failure("%s: the screen shows %s, preview %s, counter %s; expected %s, preview %s, counter %s" % (
                what, self.describe(board), preview, counter, self.describe(wanted[0]), wanted[1], wanted[2]))
        self.shot(what[:40])

    def dialog(self, name_pattern, what):
        windows = wait_for(what, lambda: [w for w in self.display.windows(name_pattern) if w != self.main])
        return windows[0]

    def wait_gone(self, window, what):
        wait_for(what + " to close", lambda: window not in self.display.windows("."))

    def no_window(self, name_pattern):
        return not [w for w in self.display.windows(name_pattern) if w != self.main]

    def click_in(self, window, box):
        x, y, _, _ = self.display.geometry(window)
        cx, cy = centre(box)
        self.display.click(x + cx * self.scale, y + cy * self.scale)

    def menu(self, opening, *items):
        """Opens a menu with its access key and, once it shows, picks the items' keys."""
        self.display.focus(self.main)
        before = set(self.display.all_windows())
        self.display.keys(opening)
        wait_for("the menu that %s opens" % opening, lambda: set(self.display.all_windows()) - before)
        self.display.keys(*items)

    # The checks

    def window_stands_where_it_should(self):
        check(self.display.name(self.main) == TITLE, "caption is %r" % self.display.name(self.main))
        s = self.scale
        x, y, width, height = awaited(lambda: self.display.geometry(self.main),
                                      lambda g: g[:2] == (300 * s, 100 * s) and g[3] > CLIENT_SIZE[1] * s)
        # No window manager runs, so the window's own position is its outer position.
        check((x, y) == (300 * s, 100 * s), "the main window stands at %d,%d" % (x, y))
        check(width == CLIENT_SIZE[0] * s and height > CLIENT_SIZE[1] * s, "the main window is %dx%d" % (width, height))
        menu_height = height - CLIENT_SIZE[1] * s
        self.origin = (x, y + menu_height)
        self.passed("caption %r, outer position (300, 100), client 360x410 below a %d-pixel menu bar, at scale %d"
                    % (TITLE, menu_height, s))

    def first_balls_stand_where_the_clock_puts_them(self, game):
        self.wait_for_board(game, "the first three balls")
        kinds = [model.KINDS[game.board[c]] for c in game.spawned_cells]
        check(kinds == ["yellow", "blue", "blue"], "the first balls are %s" % kinds)
        self.passed("first balls yellow, blue, blue on cells %s; preview %s; counter 0000"
                    % (game.spawned_cells, [model.KINDS[k] for k in game.preview]))

    def about_and_rules_open_and_close(self):
        for keys, pattern, caption, button in (
                (("alt+h", "a"), "^About Orbalo$", "About Orbalo", ABOUT_OK),
                (("alt+h", "r"), "^help$", "help", RULES_GOT_IT)):
            self.menu(*keys)
            window = self.dialog(pattern, "the %s window" % caption)
            x, y, _, _ = awaited(lambda: self.display.geometry(window), lambda g: g[:2] == (300, 100))
            check((x, y) == (300, 100), "the %s window stands at %d,%d" % (caption, x, y))
            self.shot(caption)
            self.click_in(window, button)
            self.wait_gone(window, "the %s window" % caption)
            self.passed("%s opens at (300, 100) from the keyboard (%s) and closes through its button"
                        % (caption, ", ".join(keys)))

    def new_game_without_points_shows_only_the_game_over_dialog(self, game):
        table = self.table_bytes()
        self.menu("alt+g", "n")
        window = self.dialog("^ $", "the game-over dialog")

        def centred(geometry):
            x, y, width, height = geometry
            return abs(x - (SCREEN_SIZE[0] - width) // 2) <= 1 and abs(y - (SCREEN_SIZE[1] - height) // 2) <= 1

        x, y, width, height = awaited(lambda: self.display.geometry(window), centred)
        self.shot("game-over-first")
        expected = ((SCREEN_SIZE[0] - width) // 2, (SCREEN_SIZE[1] - height) // 2)
        check(abs(x - expected[0]) <= 1 and abs(y - expected[1]) <= 1,
              "the first game-over dialog stands at %d,%d, not centred" % (x, y))
        check(self.no_window("^Please enter Your name$"), "a game without points asked for a name")
        self.click_in(window, GAME_OVER_OK)
        self.wait_gone(window, "the game-over dialog")
        check(self.table_bytes() == table, "a game without points changed the table file")
        game.new_game()
        self.wait_for_board(game, "the board of the next game")
        self.passed("New Game at 0 points: game-over dialog %r centred, no name asked, table untouched, "
                    "new balls on %s" % (" ", game.spawned_cells))

    def missing_picture_is_reported_and_the_game_goes_on(self, game):
        # The ball farthest from the board's middle, so the box that opens over the middle
        # leaves it in sight.
        cell = max((c for c in range(model.BOARD) if game.board[c]), key=lambda c: abs(c // 9 - 4))
        kind = model.KINDS[game.board[cell]]
        missing = "%s0006.bmp" % kind
        moved = os.path.join(self.work, missing)
        shutil.move(os.path.join(self.run_dir, missing), moved)
        self.display.click(*self.cell_centre(cell))
        box = self.dialog("^%s$" % re.escape(TITLE), "the error box")
        check(self.display.name(box) == TITLE, "the error box is titled %r" % self.display.name(box))
        shot, (bx, by, bw, bh) = self.painted_box(box, "the error box")
        shot.save_png(self.next_shot_path("error-box"))
        cx, cy, _, _ = self.cell_box(cell)
        check(cx + CELL <= bx or cx >= bx + bw or cy + CELL <= by or cy >= by + bh,
              "the error box covers cell %d: pick another frozen clock" % cell)
        check(self.board(shot)[cell] == model.picture_file(game.board[cell]),
              "cell %d shows %s behind the error box" % (cell, self.board(shot)[cell]))
        text = self.select_box_text(shot, (bx, by, bw, bh))
        check(text == "Cannot open file %s." % missing, "the error box says %r" % text)
        self.display.focus(box)
        self.display.keys("Return")
        self.wait_gone(box, "the error box")
        self.reported_once(cell, game, missing)
        shutil.move(moved, os.path.join(self.run_dir, missing))
        self.display.click(*self.cell_centre(cell))
        self.bounce_runs(cell, kind)
        self.passed("missing %s: box %r says %r once, cell %d keeps its picture and rests; clicked again once "
                    "the file is back, it bounces" % (missing, TITLE, text, cell))
        return cell

    def reported_once(self, cell, game, missing):
        """The bounce that could not be shown ended the selection: no box comes back, the ball rests."""
        started = time.monotonic()
        while time.monotonic() - started < 1.2:
            check(self.no_window("^%s$" % re.escape(TITLE)), "the box for %s came back" % missing)
            name = self.board(self.shot())[cell]
            check(name == model.picture_file(game.board[cell]), "cell %d shows %s after the box" % (cell, name))

    @staticmethod
    def box_text_pixels(shot, box):
        # The text is the dark run right of the icon in the upper part of the box.
        bx, by, bw, bh = box
        return [(x, y) for y in range(by + 4, by + bh // 2 + 8) for x in range(bx + 60, bx + bw - 4)
                if max(shot.pixel(x, y)) < 90]

    def painted_box(self, window, what):
        """The screenshot and geometry of a message box once it stands still, painted with its text."""
        def look():
            geometry = self.display.geometry(window)
            shot = self.shot()
            return geometry, shot.region(*geometry), shot

        seen = []

        def settled():
            geometry, pixels, shot = look()
            seen.append((geometry, pixels))
            return len(seen) >= 2 and seen[-1] == seen[-2] and self.box_text_pixels(shot, geometry)

        wait_for(what + " painted with its text", settled, interval=0.1)
        return self.last_shot, seen[-1][0]

    def select_box_text(self, shot, box):
        # Three clicks on the text select it whole, as a player would to copy it.
        dark = self.box_text_pixels(shot, box)
        check(dark, "no text in the error box")
        xs = sorted(x for x, _ in dark)
        ys = sorted(y for _, y in dark)
        self.display.click((xs[0] + xs[-1]) // 2, (ys[0] + ys[-1]) // 2, repeat=3)
        return wait_for("the box's text to be selected", self.display.primary_selection)

    def bounce_runs(self, cell, kind):
        """The selected ball climbs its bounce frames 0006..0010 one per tick and starts over."""
        # One entry per change: the frame, and the earliest and latest moment it can have appeared
        # (from the start of the screenshot before to the end of the one that showed it).
        frames = []
        started = time.monotonic()
        before = started
        # At least 1.2 s, and on a busy machine, where each screenshot takes longer, until three
        # frames have been seen.
        while time.monotonic() - started < 1.2 or (len(set(f for f, _, _ in frames)) < 3
                                                   and time.monotonic() - started < WAIT):
            shot = self.shot()
            name = self.board(shot)[cell]
            check(name.startswith(kind), "the bouncing cell %d shows %s" % (cell, name))
            if not frames or frames[-1][0] != frame_of(name):
                frames.append((frame_of(name), before, shot.taken_to))
            before = shot.taken_from
        bounce = [6, 7, 8, 9, 10]
        seen = [f for f, _, _ in frames]
        check(all(f in bounce for f in seen[1:]) and len(set(seen)) >= 3, "bounce frames %s" % seen)
        # Screenshots may miss a 150 ms frame, the more so on a busy machine where each takes
        # longer, but never see the climb go further than the ticks in between allow (one more
        # for a late tick): it never runs backwards or jumps ahead.
        for (a, earliest, _), (b, _, latest) in zip(frames[1:], frames[2:]):
            steps = (bounce.index(b) - bounce.index(a)) % 5
            check(steps <= int((latest - earliest) / 0.15) + 2,
                  "bounce frames %s: %d to %d within %.2f s" % (seen, a, b, latest - earliest))

    def selection_and_walk(self, game, start, target, previous=None):
        route = game.route(start, target)
        kind = model.KINDS[game.board[start]]
        self.display.click(*self.cell_centre(start))
        if previous is not None:
            wait_for("the previous selection to rest",
                     lambda: self.board(self.shot())[previous] == model.picture_file(game.board[previous]))
        self.bounce_runs(start, kind)
        before = self.board(self.shot())
        clicked = time.monotonic()
        self.display.click(*self.cell_centre(target))
        samples = []

        def arrived():
            shot = self.shot()
            board = self.board(shot)
            # The walking ball shows its rest or bounce frames (0005..0010); a ball spawned
            # on the cell it has just left grows in from 0000.
            at = [i for i, c in enumerate(route) if board[c].startswith(kind) and frame_of(board[c]) >= 5]
            check(len(at) == 1, "during the walk the route %s shows %s" % (route, [board[c] for c in route]))
            others = [c for c in range(model.BOARD) if c not in route and board[c] != before[c]]
            check(not others or at[0] == len(route) - 1, "cells %s changed during the walk" % others)
            samples.append((shot.taken_to - clicked, at[0]))
            return at[0] == len(route) - 1

        wait_for("the ball to arrive", arrived, interval=0)
        steps = len(route) - 1
        positions = [k for _, k in samples]
        check(positions == sorted(positions), "the ball went back along its route: %s" % samples)
        # Each step needs a tick of its own, and the first tick only puts the ball back on its
        # own cell: k steps are never done before k * 100 ms.
        early = [(t, k) for t, k in samples if k * 0.1 > t + 0.005]
        check(not early, "the ball walked faster than a cell per 100 ms: %s" % early)
        check(samples[-1][0] < (steps + 1) * 0.1 + 2.0, "the walk took %.2f s" % samples[-1][0])
        between = sorted(set(k for k in positions if 0 < k < steps))
        check(steps < 4 or between, "no screenshot caught the ball between its start and its target")
        self.finish_turn(game, start, target, "the board after the first walk")
        self.passed("selection bounces; walk %s of %d steps seen at steps %s within %.2f s; spawns on %s grow in"
                    % (route, steps, between, samples[-1][0], game.spawned_cells))

    def finish_turn(self, game, start, target, what):
        """Plays the rest of the turn in the model and sees it happen: spawns grow in, lines shrink away."""
        before = list(game.board)
        score = game.score
        history = []
        game.move(start, target)
        self.wait_for_board(game, what, history)
        if game.score == score:
            self.growth_runs(game.spawned_cells, history)
        else:
            gone = [c for c in range(model.BOARD) if before[c] and not game.board[c] and c != start]
            self.shrink_runs(gone + [target], history)

    def growth_runs(self, cells, history):
        """A spawned ball shows its growth frames 0000..0004 in order, then rests on 0005."""
        for cell in cells:
            frames = self.frames_from_the_small_ones(cell, history)
            numbers = [frame_of(f) for f in frames]
            check(numbers and numbers[-1] == 5 and numbers[:-1] == sorted(numbers[:-1]) and max(numbers[:-1]) < 5,
                  "cell %d grew through %s" % (cell, frames))

    def shrink_runs(self, cells, history):
        """A removed ball shows its frames 0004..0000 in order, then the cell is empty."""
        for cell in cells:
            frames = self.frames_from_the_small_ones(cell, history)
            numbers = [frame_of(f) for f in frames[:-1]]
            check(frames and frames[-1] == "empty.bmp" and numbers == sorted(numbers, reverse=True),
                  "cell %d vanished through %s" % (cell, frames))

    @staticmethod
    def frames_from_the_small_ones(cell, history):
        """The pictures a cell went through, from its first growth or shrink frame (0000..0004) on."""
        frames = []
        for _, board in history:
            name = board[cell]
            if not frames and not 0 <= frame_of(name) < 5:
                continue
            if not frames or frames[-1] != name:
                frames.append(name)
        return frames

    def play_to_points(self, game, plan, selected):
        previous = selected
        for number, (start, target) in enumerate(plan):
            if number == 0:
                self.selection_and_walk(game, start, target, previous)
                continue
            if number == len(plan) - 1:
                self.scoring_move_with_a_click_on_a_shrinking_ball(game, start, target)
                continue
            self.display.click(*self.cell_centre(start))
            self.display.click(*self.cell_centre(target))
            self.finish_turn(game, start, target, "the board after move %d" % (number + 1))
        check(game.score > 0, "the plan scored nothing")
        self.passed("%d moves to a line: the line shrinks away and the counter shows %04d"
                    % (len(plan), game.score))

    def scoring_move_with_a_click_on_a_shrinking_ball(self, game, start, target):
        """The move that completes the line, and a click on one of its balls while it shrinks.

        The click does nothing: the ball shrinks away with the others and its cell stays empty,
        with no joker's picture anywhere."""
        line = game.copy()
        line.move(start, target)
        gone = [c for c in range(model.BOARD) if game.board[c] and not line.board[c] and c != start]
        check(gone, "the plan's last move removes nothing")
        self.display.click(*self.cell_centre(start))
        self.display.click(*self.cell_centre(target))
        clicked = gone[0]
        history = []

        def shrinking():
            shot = self.shot()
            history.append((shot, self.board(shot)))
            return 0 <= frame_of(history[-1][1][clicked]) < 5

        wait_for("cell %d to start shrinking" % clicked, shrinking, interval=0)
        self.display.click(*self.cell_centre(clicked))
        score = game.score
        game.move(start, target)
        self.wait_for_board(game, "the board after the line with a click on a shrinking ball", history)
        started = time.monotonic()
        while time.monotonic() - started < 1.0:
            shot = self.shot()
            history.append((shot, self.board(shot)))
        self.shrink_runs(gone + [target], history)
        jokers = sorted(set(c for _, board in history for c in range(model.BOARD) if board[c].startswith("joker")))
        check(not jokers, "a joker's picture showed on cells %s" % jokers)
        check(all(board[clicked] == "empty.bmp" for _, board in history[-5:]), "cell %d did not stay empty" % clicked)
        self.passed("a click on shrinking cell %d selects nothing: the line of %d goes, %d points, the cell stays "
                    "empty and no joker shows" % (clicked, len(gone) + 1, game.score - score))

    def one_step_moves(self, game, count):
        """`count` one-step moves that score nothing, each from a ball that stood before the first.

        The balls spawned meanwhile stay where they land, so each cell's pictures tell of one ball."""
        moves = []
        trial = game.copy()
        spawned = set()
        for _ in range(count):
            found = None
            for start in range(model.BOARD):
                if not trial.board[start] or start in spawned:
                    continue
                for target in model.neighbours_in_route_order(start):
                    if trial.board[target]:
                        continue
                    after = trial.copy()
                    after.move(start, target)
                    if after.score == trial.score and after.balls() < model.BOARD - 3:
                        found = (start, target)
                        break
                if found:
                    break
            check(found, "no quiet one-step move on this board")
            trial.move(*found)
            spawned.update(trial.spawned_cells)
            moves.append(found)
        return moves

    def quick_player(self, game, count=6):
        """Moves made as soon as the ball has arrived: the turns overlap, and the balls of one
        turn still grow while the next turn's balls are spawned. Every one of them grows through
        its frames to its resting picture, and the board ends as the model has it."""
        moves = self.one_step_moves(game, count)
        history = []
        spawned = []
        for start, target in moves:
            kind = model.KINDS[game.board[start]]
            # Both clicks in one go; without --sync, which would wait for ever when the pointer
            # already stands on the ball that the last move brought there.
            self.display.xdotool("mousemove", *map(str, self.cell_centre(start)), "click", "1",
                                 "mousemove", *map(str, self.cell_centre(target)), "click", "1")

            def arrived():
                shot = self.shot()
                board = self.board(shot)
                history.append((shot, board))
                return board[target].startswith(kind) and frame_of(board[target]) >= 5

            wait_for("the quick ball to arrive on cell %d" % target, arrived, interval=0)
            game.move(start, target)
            spawned.extend(game.spawned_cells)
        self.wait_for_board(game, "the board after %d quick moves" % count, history)
        self.growth_runs(spawned, history)
        # A ball that grows on shows its last growth frames 0003 and 0004 (300 ms) just before
        # it rests; where the screenshots came close enough together, they must have seen one.
        checked = 0
        for cell in spawned:
            frames = [(shot.taken_to, board[cell]) for shot, board in history]
            rest = next((i for i, (_, name) in enumerate(frames) if i and frame_of(name) == 5
                         and 0 <= frame_of(frames[i - 1][1]) < 5), None)
            if rest is None or frames[rest][0] - frames[rest - 1][0] > 0.25:
                continue
            checked += 1
            check(frame_of(frames[rest - 1][1]) >= 3,
                  "cell %d jumped to rest from %s" % (cell, frames[rest - 1][1]))
        check(checked, "no screenshots came close enough together to see a ball settle")
        self.passed("%d quick moves %s: each made as its ball arrived; all %d spawned balls grew through their "
                    "frames (%d seen settling from 0003/0004) and the board matches the model"
                    % (count, moves, len(spawned), checked))

    def game_end_enters_the_name(self, game):
        score = game.score
        self.menu("alt+g", "n")
        name_window = self.dialog("^Please enter Your name$", "the name-entry dialog")
        place = awaited(lambda: self.display.geometry(name_window)[:2], lambda p: p == (320, 150))
        check(place == (320, 150), "the name-entry dialog stands at %s" % (place,))
        self.display.focus(name_window)
        self.display.type(PLAYER_NAME)
        self.shot("name-typed")
        self.display.keys("Return")
        self.wait_gone(name_window, "the name-entry dialog")
        table_window = self.dialog("^Highscores$", "the high-score window")
        place = awaited(lambda: self.display.geometry(table_window)[:2], lambda p: p == (300, 100))
        check(place == (300, 100), "the high-score window stands at %s" % (place,))
        self.shot("highscores")
        self.click_in(table_window, HIGHSCORES_OK)
        self.wait_gone(table_window, "the high-score window")
        over = self.dialog("^ $", "the game-over dialog")
        place = awaited(lambda: self.display.geometry(over)[:2], lambda p: p == (300, 100))
        check(place == (300, 100), "the second game-over dialog stands at %s" % (place,))
        self.click_in(over, GAME_OVER_OK)
        self.wait_gone(over, "the game-over dialog")

        expected = list(TABLE_BEFORE)
        position = next(i for i in range(9) if int(expected[i][6:].split()[0]) < score)
        for j in range(7, position - 1, -1):
            expected[j + 1] = str(j + 2) + expected[j][1:]
        expected[position] = "%d.    %-10d%s" % (position + 1, score, PLAYER_NAME)
        wanted = "".join(line + "\r\n" for line in expected).encode("latin-1")
        got = self.table_bytes()
        check(got == wanted, "back0001.bmp holds %r, expected %r" % (got, wanted))
        game.new_game()
        self.wait_for_board(game, "the board after the game with points")
        self.passed("New Game at %d points: name dialog at (320, 150), %r typed lands in back0001.bmp as line %d "
                    "with CR LF, high-score window and game-over dialog at (300, 100)"
                    % (score, PLAYER_NAME, position + 1))

    def quit_ends_with_status_zero(self):
        self.menu("alt+g", "q")
        try:
            status = self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("Quit did not end the program")
        check(status == 0, "the program ended with status %d" % status)
        self.passed("Game > Quit from the keyboard ends the program with status 0")

    def missing_file_ends_the_start(self, name, reason):
        """Without NAME the start shows one box naming it, prints one line on stderr and ends with status 1."""
        run_dir = os.path.join(self.work, "run-without-" + name)
        os.makedirs(run_dir)
        subprocess.run([self.prepare, self.assets, run_dir], check=True)
        os.remove(os.path.join(run_dir, name))
        self.launch(run_dir, "orbalo-without-%s.out" % name)
        windows = wait_for("the error box", lambda: self.display.windows("^%s$" % re.escape(TITLE)))
        box = windows[0]
        shot, geometry = self.painted_box(box, "the start-up box")
        shot.save_png(self.next_shot_path("no-" + name))
        check(len(windows) == 1 and geometry[2] != CLIENT_SIZE[0], "the main window opened without %s" % name)
        text = self.select_box_text(shot, geometry)
        check(text == "Cannot open file %s." % name, "the start-up box says %r" % text)
        self.display.focus(box)
        self.display.keys("Return")
        try:
            status = self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("the program went on without %s" % name)
        check(status == 1, "the program without %s ended with status %d" % (name, status))
        with open(os.path.join(self.work, "orbalo-without-%s.out" % name), "rb") as f:
            said = [line for line in f.read().splitlines() if line.startswith(b"orbalo: ")]
        expected = (b"orbalo: Cannot open file " + name.encode() + reason + b" (in the folder " + os.fsencode(run_dir)
                    + b")")
        check(said == [expected], "stderr holds %r" % said)
        self.passed("without %s the start says %r once, prints one line naming the file and the folder on stderr "
                    "and ends with status 1, no main window shown" % (name, text))

    def no_display_ends_the_start(self):
        env = dict(self.display.env)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        done = subprocess.run([self.program], cwd=self.run_dir, env=env, capture_output=True, timeout=WAIT)
        lines = done.stderr.splitlines()
        check(done.returncode == 1, "without a display the program ended with status %d" % done.returncode)
        check(len(lines) == 1 and lines[0].startswith(b"orbalo: no display could be opened"),
              "without a display stderr holds %r" % lines)
        self.passed("without a display the program says so in one line on stderr and ends with status 1")

    def table_bytes(self):
        with open(os.path.join(self.run_dir, "back0001.bmp"), "rb") as f:
            return f.read()

    # The whole run

    def play(self):
        self.prepare_run_dir()
        self.start()
        game = model.Game(FROZEN_SECONDS)
        self.window_stands_where_it_should()
        self.first_balls_stand_where_the_clock_puts_them(game)
        self.about_and_rules_open_and_close()
        self.new_game_without_points_shows_only_the_game_over_dialog(game)
        plan = model.plan_points(game)
        check(plan, "no plan scores from this board")
        selected = self.missing_picture_is_reported_and_the_game_goes_on(game)
        self.play_to_points(game, plan, selected if selected != plan[0][0] else None)
        self.game_end_enters_the_name(game)
        self.quick_player(game)
        self.quit_ends_with_status_zero()
        # The table's line says why as well, in the system's words; the picture's names the file alone.
        self.missing_file_ends_the_start("back0001.bmp", b" (" + os.strerror(errno.ENOENT).encode() + b")")
        self.missing_file_ends_the_start("empty.bmp", b"")
        self.no_display_ends_the_start()

    def stored_picture_shows_its_variant(self, window, box, picture, what):
        """The region `box` of `window` shows the top-left of `picture` (a PNG of assets/forms) pixel for pixel."""
        x, y, _, _ = self.display.geometry(window)
        left, top, width, height = (v * self.scale for v in box)
        path = os.path.join(self.assets, "forms", scaled_name(picture, self.scale))
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, timeout=WAIT).stdout
        wanted = Shot(ppm, 0, 0).region(0, 0, width, height)
        # The window may still be painting when it first maps.
        shot = awaited(self.shot, lambda shot: shot.region(x + left, y + top, width, height) == wanted)
        shot.save_png(self.next_shot_path(what))
        check(shot.region(x + left, y + top, width, height) == wanted,
              "the %s does not show %s pixel for pixel" % (what, scaled_name(picture, self.scale)))

    def play_at_scale(self):
        """A short game at a scale above 1: board, bounce and both stored pictures in their sharp variants."""
        self.prepare_run_dir()
        self.start()
        game = model.Game(FROZEN_SECONDS)
        self.window_stands_where_it_should()
        self.first_balls_stand_where_the_clock_puts_them(game)
        self.passed("at scale %d every cell, the preview and the counter show the @%dx files pixel for pixel"
                    % (self.scale, self.scale))
        cell = game.spawned_cells[0]
        self.display.click(*self.cell_centre(cell))
        self.bounce_runs(cell, model.KINDS[game.board[cell]])
        self.passed("the selected ball bounces through its @%dx frames" % self.scale)
        self.menu("alt+h", "a")
        about = self.dialog("^About Orbalo$", "the About window")
        self.stored_picture_shows_its_variant(about, (0, 0, 320, 240), "title.png", "About title")
        self.click_in(about, ABOUT_OK)
        self.wait_gone(about, "the About window")
        self.menu("alt+g", "n")
        over = self.dialog("^ $", "the game-over dialog")
        self.stored_picture_shows_its_variant(over, (16, 16, 320, 209), "game_over.png", "game-over picture")
        self.click_in(over, GAME_OVER_OK)
        self.wait_gone(over, "the game-over dialog")
        self.passed("the About title and the game-over picture show their @%dx variants" % self.scale)
        self.quit_ends_with_status_zero()

    def keep_artifacts(self, message):
        if self.last_shot is not None:
            self.last_shot.save_png(os.path.join(self.work, "zz-last.png"))
        with open(os.path.join(self.work, "failure.txt"), "w") as f:
            f.write(message + "\n")
        shutil.rmtree(self.artifacts, ignore_errors=True)
        # The pictures are the shipped ones; the table is what the run made of it.
        shutil.copytree(self.work, self.artifacts, ignore=shutil.ignore_patterns("*.bmp"))
        table = os.path.join(self.run_dir, "back0001.bmp")
        if os.path.exists(table):
            shutil.copy(table, os.path.join(self.artifacts, "run", "back0001.bmp"))


def run_keeping_artifacts(player, run, what):
    """Runs `run(player)` and stops the player's programs however it ends. A failed run leaves its
    screenshots and logs in the player's artifacts folder, says so and returns False; a good one
    returns True and leaves its screenshots in the work folder, for the caller to keep or remove."""
    try:
        run(player)
        return True
    except (Failure, subprocess.TimeoutExpired) as error:
        player.stop()
        player.keep_artifacts(str(error))
        shutil.rmtree(player.work, ignore_errors=True)
        print("%s FAILED: %s\n  screenshots and logs: %s" % (what, error, player.artifacts))
        return False
    finally:
        player.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--prepare", required=True, help="the script that prepares a working directory")
    parser.add_argument("--artifacts", required=True, help="where a failed run leaves its screenshots")
    parser.add_argument("--keep", action="store_true", help="keep the screenshots of a good run too")
    parser.add_argument("--scale", type=int, default=1,
                        help="above 1: a short game at this QT_SCALE_FACTOR, read back against the @Nx pictures")
    args = parser.parse_args()

    for tool in ("Xvfb", "xdotool", "import", "convert", "xclip"):
        if shutil.which(tool) is None:
            print("end-to-end: %s is not installed (scripts/install-deps installs it)" % tool)
            return 1
    work = tempfile.mkdtemp(prefix="orbalo-e2e-")
    player = Player(os.path.abspath(args.program), os.path.abspath(args.assets), os.path.abspath(args.prepare), work,
                    os.path.abspath(args.artifacts), args.scale)
    started = time.monotonic()
    if not run_keeping_artifacts(player, Player.play if args.scale == 1 else Player.play_at_scale, "end-to-end"):
        return 1
    print("end-to-end: %d checks passed in %.1f s" % (len(player.checks), time.monotonic() - started))
    if args.keep:
        print("  screenshots: " + work)
    else:
        shutil.rmtree(work, ignore_errors=True)
    shutil.rmtree(args.artifacts, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
