#!/usr/bin/env python3
# The real program on Wayland: started under weston's headless back end, it shows its board and prints nothing.
"""Runs build/orbalo with Qt's Wayland platform plug-in in a headless weston.

weston renders into memory (pixman) and lets its screenshooter read the screen back, so the
board is checked in the compositor's own picture: every empty cell of the first board, drawn
from empty.bmp pixel for pixel. Whatever the game writes to stdout or stderr fails the run;
that is where Qt reports a window request that Wayland does not allow.
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77  # ctest's SKIP_RETURN_CODE for this test
WAIT = 10.0
SCREEN_SIZE = (1024, 768)
# The first board: three balls on 81 cells.
EMPTY_CELLS_AT_START = 78


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def read_ppm(data):
    """(width, height, RGB bytes) of a binary PPM without comments, as ImageMagick writes it."""
    fields = data.split(maxsplit=4)
    if fields[0] != b"P6" or fields[3] != b"255":
        fail("not an 8-bit PPM")
    return int(fields[1]), int(fields[2]), fields[4]


def picture(path):
    return read_ppm(subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout)


def places_of(tile, shot):
    """Top-left corners of every exact copy of tile in shot."""
    tw, th, tp = tile
    sw, sh, sp = shot
    first_row = tp[: tw * 3]
    places = []
    for y in range(sh - th + 1):
        row = sp[y * sw * 3 : (y + 1) * sw * 3]
        start = row.find(first_row)
        while start >= 0:
            if start % 3 == 0:
                x = start // 3
                if all(
                    sp[((y + r) * sw + x) * 3 : ((y + r) * sw + x + tw) * 3] == tp[r * tw * 3 : (r + 1) * tw * 3]
                    for r in range(1, th)
                ):
                    places.append((x, y))
            start = row.find(first_row, start + 1)
    return places


class Weston:
    def __init__(self, runtime):
        self.runtime = runtime
        self.socket = "orbalo-%d" % os.getpid()
        # No session bus: neither weston nor the game may reach the desktop's.
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=self.socket,
                        DBUS_SESSION_BUS_ADDRESS="disabled:")
        self.env.pop("DISPLAY", None)  # nothing may fall back to an X server
        self.log = os.path.join(runtime, "weston.log")
        # --debug lets the screenshooter read the screen; --no-config keeps any weston.ini out.
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--no-config", "--debug",
             "--width=%d" % SCREEN_SIZE[0], "--height=%d" % SCREEN_SIZE[1],
             "--socket=" + self.socket, "--idle-time=0", "--log=" + self.log],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + WAIT
        while not os.path.exists(os.path.join(runtime, self.socket)):
            if self.process.poll() is not None or time.monotonic() > deadline:
                fail("weston did not start: " + self.read_log())
            time.sleep(0.05)

    def read_log(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except OSError:
            return "(no log)"

    def screenshot(self, into):
        for old in glob.glob(os.path.join(into, "wayland-screenshot-*.png")):
            os.remove(old)
        subprocess.run(["weston-screenshooter"], cwd=into, env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shots = glob.glob(os.path.join(into, "wayland-screenshot-*.png"))
        if len(shots) != 1:
            fail("weston-screenshooter wrote %d pictures" % len(shots))
        return shots[0]

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=WAIT)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--prepare", required=True)
    parser.add_argument("--screenshot", required=True, help="where the last screenshot is kept")
    args = parser.parse_args()

    missing = [tool for tool in ("weston", "weston-screenshooter", "convert") if shutil.which(tool) is None]
    if missing:
        print("SKIPPED: %s not installed (scripts/install-deps installs them)" % ", ".join(missing))
        return SKIP

    empty = picture(os.path.join(args.assets, "empty.bmp"))
    with tempfile.TemporaryDirectory() as scratch:
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        work = os.path.join(scratch, "work")
        subprocess.run([args.prepare, args.assets, work], check=True)
        weston = Weston(runtime)
        output = os.path.join(scratch, "game.log")
        game = None
        try:
            with open(output, "wb") as log:
                game = subprocess.Popen([args.program], cwd=work, stdout=log, stderr=log,
                                        env=dict(weston.env, QT_QPA_PLATFORM="wayland"))
            deadline = time.monotonic() + WAIT
            while True:
                shot = weston.screenshot(scratch)
                shutil.copyfile(shot, args.screenshot)
                cells = places_of(empty, picture(shot))
                if len(cells) == EMPTY_CELLS_AT_START:
                    break
                if game.poll() is not None:
                    fail("the game ended with status %d: %s" % (game.returncode, open(output).read()))
                if time.monotonic() > deadline:
                    fail("no board on the screen within %.0f s: %d empty cells in %s" % (WAIT, len(cells), args.screenshot))
                time.sleep(0.2)
            # The empty cells lie on one board: a 9 x 9 grid of 40-pixel cells.
            left = min(x for x, _ in cells)
            top = min(y for _, y in cells)
            off_grid = [(x, y) for x, y in cells
                        if (x - left) % 40 or (y - top) % 40 or x - left >= 360 or y - top >= 360]
            if off_grid:
                fail("empty cells off the board's grid at %s" % off_grid)
            # A game that runs stays up, and whatever it prints is a complaint.
            time.sleep(1.0)
            if game.poll() is not None:
                fail("the game ended with status %d: %s" % (game.returncode, open(output).read()))
            with open(output, errors="replace") as f:
                printed = f.read()
            if printed:
                fail("the game printed on Wayland:\n" + printed)
            print("the board shows at (%d, %d) of weston's screen, nothing printed" % (left, top))
        finally:
            if game is not None and game.poll() is None:
                game.terminate()
                game.wait(timeout=WAIT)
            weston.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
