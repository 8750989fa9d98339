#!/usr/bin/python3
# Plays a whole game as a blind player would: the AT-SPI tree and its events out, key presses in.
"""Screen-reader run of build/orbalo under Xvfb.

A private D-Bus session carries the AT-SPI bus (at-spi-bus-launcher and its registry); the
program runs with Qt's bridge switched on as it is for a screen reader, its clock frozen by
libfaketime. This script is the screen reader: Debian's pyatspi reads the tree and listens to
its events, xdotool presses the keys. Where the balls must stand comes from orbalo_model; the
screen is read back too, so the names are checked against what a sighted player sees.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing of the run lands in the source tree
import orbalo_model as model  # noqa: E402
import play_under_xvfb as play  # noqa: E402
from play_under_xvfb import Failure, check, wait_for  # noqa: E402

COLOURS = {1: "red", 2: "green", 3: "blue", 4: "yellow", 5: "light blue", 6: "black", 7: "purple", 8: "joker"}
PLAYER_NAME = "Grace"


def place(cell):
    return "row %d, column %d" % (cell // 9 + 1, cell % 9 + 1)


def cell_name(kind, cell):
    return ("%s ball, %s" % (COLOURS[kind], place(cell))) if kind else "empty, " + place(cell)


class Reader:
    """The screen reader's side: the program's tree on the AT-SPI bus and the events it sends."""

    def __init__(self):
        import pyatspi  # only inside the private session, where the AT-SPI bus is ours
        from gi.repository import Atspi, GLib
        self.pyatspi, self.Atspi, self.context = pyatspi, Atspi, GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(self._heard, "object:property-change:accessible-name",
                                               "object:state-changed:focused", "object:state-changed:selected",
                                               "object:state-changed:showing", "focus:")
        self.app = None

    def _heard(self, event):
        try:
            name = event.source.name
        except Exception:  # the source may be gone already
            name = None
        self.events.append((event.type, name, event.detail1))

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def heard(self, kind, predicate=lambda name: True):
        self.pump()
        return [name for (t, name, detail) in self.events if t.startswith(kind) and (detail or "state" not in t)
                and name is not None and predicate(name)]

    def forget(self):
        self.pump()
        self.events = []

    def find_app(self, title):
        desktop = self.pyatspi.Registry.getDesktop(0)

        def app():
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and child.name == title:
                    return child
            return None

        self.app = wait_for("the program on the AT-SPI bus", app)
        return self.app

    def fresh(self, accessible):
        # The client library keeps what it read; a reader asks again after every change.
        self.Atspi.Accessible.clear_cache(accessible)
        return accessible

    def children(self, accessible):
        return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]

    def find(self, root, role, name=None):
        def matches(a):
            return a is not None and a.getRole() == role and (name is None or a.name == name)
        return self.pyatspi.findDescendant(root, matches)

    def window(self, name):
        """A top-level window of the program by its accessible name, once it is showing."""
        def showing():
            self.fresh(self.app)
            for w in self.children(self.app):
                if w is not None and w.name == name and w.getState().contains(self.pyatspi.STATE_SHOWING):
                    return w
            return None
        return wait_for("the window %r in the tree" % name, showing)

    def gone(self, name):
        def closed():
            self.fresh(self.app)
            return not [w for w in self.children(self.app) if w is not None and w.name == name
                        and w.getState().contains(self.pyatspi.STATE_SHOWING)]
        wait_for("the window %r to leave the tree" % name, closed)

    def texts(self, window):
        """Every name and every text a reader finds in a window, in tree order."""
        found = []

        def walk(a):
            if a is None:
                return
            role = a.getRoleName()
            found.append((role, a.name))
            try:
                text = a.queryText()
                found.append((role + " text", text.getText(0, text.characterCount)))
            except NotImplementedError:
                pass
            for child in self.children(a):
                walk(child)

        walk(window)
        return found


class ScreenReaderPlayer(play.Player):
    def start(self):
        # The private session that dbus-run-session made for this run.
        self.display.session_bus = os.environ["DBUS_SESSION_BUS_ADDRESS"]
        self.display.start()
        self.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=self.display.env,
                                    stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.work, "bus.log"), "w"))
        # Qt's bridge as a screen reader switches it on; the program itself is not told.
        self.display.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        os.environ.update(DISPLAY=self.display.env["DISPLAY"])
        self.reader = Reader()
        self.launch(self.run_dir, "orbalo.out")
        self.main = wait_for("the main window", lambda: self.display.windows("^%s$" % re.escape(play.TITLE)))[0]

    def stop(self):
        super().stop()
        if getattr(self, "bus", None) and self.bus.poll() is None:
            self.bus.terminate()
            self.bus.wait(timeout=5)

    def keys(self, *keys):
        self.display.focus(self.main)
        if keys:
            self.display.xdotool("key", "--delay", "40", *keys)

    # The main window's tree

    def find_parts(self):
        r = self.reader
        r.find_app(play.TITLE)
        frame = r.window(play.TITLE)
        # A list of cells that also answers as a table, so its rows and columns can be walked.
        self.table = wait_for("the board", lambda: r.find(frame, r.pyatspi.ROLE_LIST, "Board"))
        self.status = r.find(frame, r.pyatspi.ROLE_STATUS_BAR)
        labels = [a for a in r.children(self.table.parent) if a.getRole() == r.pyatspi.ROLE_LABEL]
        self.score_label = labels[0]
        self.preview_labels = labels[2:5]
        check(self.table.childCount == 81 and self.table.queryTable().nRows == 9 and self.table.queryTable().nColumns == 9,
              "the board is not a 9 x 9 table")
        return frame

    def cell(self, index):
        return self.table.queryTable().getAccessibleAt(index // 9, index % 9)

    def tree_board(self):
        return [self.reader.fresh(self.cell(i)).name for i in range(81)]

    def tree_state(self):
        r = self.reader
        preview = [r.fresh(a).name for a in self.preview_labels]
        return self.tree_board(), preview, r.fresh(self.score_label).name

    def wait_for_tree(self, game, what):
        """The tree and the screen both show the settled state of `game`."""
        wanted = ([cell_name(k, c) for c, k in enumerate(game.board)],
                  ["next: " + COLOURS[k] for k in game.preview], "Score %d" % game.score)
        seen = []

        def agrees():
            seen.append(self.tree_state())
            return seen[-1] == wanted

        try:
            wait_for(what + " in the tree", agrees)
        except Failure:
            board, preview, score = seen[-1]
            wrong = [(n, w) for n, w in zip(board, wanted[0]) if n != w][:4]
            raise Failure("%s: the tree reads %s, %s, %s; expected %s, %s" % (what, wrong, preview, score, wanted[1],
                                                                            wanted[2]))
        self.screen_agrees(game, what + " on the screen")

    def screen_agrees(self, game, what):
        # The cursor's frame covers its cell's picture; every other cell must show its ball.
        wanted = (self.expected_board(game), self.expected_preview(game), "%04d" % (game.score % 10000))
        covered = getattr(self, "cursor", None)

        def agrees():
            shot = self.shot()
            board = self.board(shot)
            same = all(board[c] == wanted[0][c] for c in range(81) if c != covered)
            return same and self.preview(shot) == wanted[1] and self.counter(shot) == wanted[2]

        wait_for(what, agrees)

    # The checks

    def the_start_reads_as_the_screen_shows(self, game):
        frame = self.find_parts()
        self.wait_for_tree(game, "the first board")
        top = [(a.getRoleName(), a.name) for a in self.reader.children(self.table.parent)]
        check([role for role, _ in top] == ["label"] * 5 + ["list", "status bar"], "the client area holds %s" % top)
        check(top[1][1] == "Next Balls:", "the second part reads %r" % top[1][1])
        self.tree_at_start = [(frame.getRoleName(), frame.name)] + top + [
            ("list item", self.cell(c).name) for c in sorted(game.spawned_cells)]
        self.passed("the client area reads %s; the board is a list of 81 cells that answers as a 9 x 9 table, whose "
                    "names agree with the screen"
                    % [name for _, name in top[:5]])

    def focus_follows_the_cursor(self):
        r = self.reader
        r.forget()
        self.keys("Right")  # the first arrow shows the cursor on the middle cell
        wait_for("focus on the middle cell", lambda: "empty, row 5, column 5" in r.heard("focus") or
                 any(n.endswith("row 5, column 5") for n in r.heard("focus")))
        self.cursor = 40
        r.forget()
        self.keys("Up", "Left")
        name = self.cell(30).name
        wait_for("focus on row 4, column 4", lambda: name in r.heard("focus"))
        check(r.fresh(self.cell(30)).getState().contains(r.pyatspi.STATE_FOCUSED), "the focused cell is not focused")
        self.cursor = 30
        self.passed("the cursor is the accessible focus: the first arrow focuses the middle cell, Up Left %r" % name)

    def go_to(self, cell):
        rows, columns = cell // 9 - self.cursor // 9, cell % 9 - self.cursor % 9
        keys = ["Down" if rows > 0 else "Up"] * abs(rows) + ["Right" if columns > 0 else "Left"] * abs(columns)
        self.keys(*keys)
        self.cursor = cell
        name = self.cell(cell).name
        wait_for("focus on %s" % name, lambda: self.reader.heard("focus", lambda n: n == name))

    def play_the_line(self, game, plan):
        r = self.reader
        for number, (start, target) in enumerate(plan, 1):
            r.forget()
            self.go_to(start)
            self.keys("space")
            wait_for("the ball on %s to read as selected" % place(start),
                     lambda: r.fresh(self.cell(start)).getState().contains(r.pyatspi.STATE_SELECTED))
            self.go_to(target)
            score = game.score
            kind = game.board[start]
            self.keys("space")
            game.move(start, target)
            self.wait_for_tree(game, "the board after move %d" % number)
            # A reader that keeps what it read learns of a cell's new name from its event alone.
            changed = [cell_name(0, start)] + ([] if game.score > score else [cell_name(kind, target)])
            wait_for("the name changes of the cells left and reached in move %d" % number,
                     lambda: all(n in r.heard("object:property-change:accessible-name") for n in changed))
            said = r.heard("object:state-changed:showing", lambda n: True)
            # Each outcome starts with the walk.
            walked = "%s ball to %s. " % (COLOURS[kind], place(target))
            if game.score > score:
                points = game.score - score
                wanted = "5 balls removed, %d points." % points
                said = [n[len(walked):] if n.startswith(walked) else n for n in said]
                announced = [n for n in said if n == wanted]
                check(len(announced) == 1, "the line was announced %r times in %s" % (len(announced), said))
                check(r.fresh(self.score_label).name == "Score %d" % game.score, "the score reads %r"
                      % self.score_label.name)
                value = self.score_label.queryValue().currentValue
                check(value == game.score, "the score's value is %r" % value)
                self.passed("move %d (keys only) removes a line: announced once %r; the score reads %r"
                            % (number, wanted, self.score_label.name))
            else:
                check(all(n.startswith(walked) for n in said), "after move %d the walk was told as %s" % (number, said))
                news = [n[len(walked):] for n in said]
                wanted = "New balls: %s." % "; ".join("%s at %s" % (COLOURS[game.board[c]], place(c))
                                                      for c in game.spawned_cells)
                check(news == [wanted], "after move %d the new balls were announced as %s, not %r"
                      % (number, news, wanted))
        self.passed("%d moves by arrow keys and Space, each ball reading as selected; after each the tree and the "
                    "screen agree, the cells left and reached announce their new names and the new balls are "
                    "announced" % len(plan))

    def dialog_reads(self, name, wanted, keys=("Return",)):
        window = self.reader.window(name)
        texts = self.reader.texts(window)
        for item in wanted:
            check(item in texts, "the %r window lacks %r; it reads %s" % (name, item, texts))
        if keys:
            self.display.xdotool("key", "--delay", "40", *keys)
            self.reader.gone(name)
        return texts

    def the_game_ends_through_its_dialogs(self, game):
        r = self.reader
        r.forget()
        self.keys("alt+g", "n")
        score = game.score
        # The name entry is the first window: the end is told while it is open.
        texts = self.dialog_reads("Please enter Your name", [
            ("label", "Cogratulations! You made it into the hall of Fame!"),
            ("label", "Please enter Your name..."), ("text", "Please enter Your name..."), ("push button", "OK")],
            keys=())
        check(r.heard("object:state-changed:showing", lambda n: n == "Game over, score %d." % score),
              "the game's end was not announced")
        self.display.type(PLAYER_NAME)
        wait_for("the name in the field", lambda: ("text text", PLAYER_NAME) in r.texts(r.window("Please enter Your name")))
        self.display.xdotool("key", "Return")
        r.gone("Please enter Your name")
        line = "8.    %-10d%s" % (score, PLAYER_NAME)
        table = self.dialog_reads("Highscores", [("label", "Highscores:"), ("push button", "OK")], keys=())
        memo = [t for role, t in table if role == "text text"]
        check(memo and line in memo[0].splitlines(), "the table reads %s, without %r" % (memo, line))
        self.display.xdotool("key", "Return")
        r.gone("Highscores")
        self.dialog_reads("Game Over", [("dialog", "Game Over"), ("image", "Game Over"), ("push button", "OK")])
        game.new_game()
        self.wait_for_tree(game, "the next game's board")
        self.passed("New Game from the keyboard: 'Game over, score %d.' announced; the name entry reads its labels, "
                    "a field named by its label, its button; the table reads %r; the game-over dialog reads "
                    "'Game Over' with its picture's text; the next game reads as the screen shows" % (score, line))

    def about_and_rules_read(self):
        for keys, name, wanted in (
                (("alt+h", "a"), "About Orbalo", [("image", "Orbalo"), ("push button", "OK!")]),
                (("alt+h", "r"), "help", [("push button", "Got it...")])):
            self.keys(*keys)
            self.reader.forget()
            texts = self.dialog_reads(name, wanted)
            # Back on the board (a window manager gives the main window the keyboard again), the
            # reader is on the cursor's cell again.
            self.display.focus(self.main)
            here = self.cell(self.cursor).name
            wait_for("the focus back on %s" % here, lambda: self.reader.heard("focus", lambda n: n == here))
            body = [t for role, t in texts if role == "text text"]
            first = "Orbalo Version 1.0 Beta" if name == "About Orbalo" else "Rules:"
            check(body and first in body[0], "the %r window's text reads %s" % (name, body))
        self.passed("About and Rules read their text, picture and button, and close with Return; the focus returns "
                    "to the cursor's cell")

    def play(self):
        self.prepare_run_dir()
        self.start()
        self.window_stands_where_it_should()
        game = model.Game(play.FROZEN_SECONDS)
        self.the_start_reads_as_the_screen_shows(game)
        self.focus_follows_the_cursor()
        plan = model.plan_points(game)
        check(plan, "no plan scores from this board")
        self.play_the_line(game, plan)
        self.about_and_rules_read()
        self.the_game_ends_through_its_dialogs(game)
        print("what a reader finds at the start:")
        for role, name in self.tree_at_start:
            print("    [%s] %r" % (role, name))


def inside_session(args):
    work = tempfile.mkdtemp(prefix="orbalo-a11y-")
    player = ScreenReaderPlayer(os.path.abspath(args.program), os.path.abspath(args.assets),
                                os.path.abspath(args.prepare), work, os.path.abspath(args.artifacts))
    started = time.monotonic()
    if not play.run_keeping_artifacts(player, ScreenReaderPlayer.play, "screen reader"):
        return 1
    print("screen reader: %d checks passed in %.1f s" % (len(player.checks), time.monotonic() - started))
    shutil.rmtree(work, ignore_errors=True)
    shutil.rmtree(args.artifacts, ignore_errors=True)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--prepare", required=True, help="the script that prepares a working directory")
    parser.add_argument("--artifacts", required=True, help="where a failed run leaves its screenshots and logs")
    parser.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.inside:
        return inside_session(args)
    for tool in ("Xvfb", "xdotool", "import", "dbus-run-session", "/usr/libexec/at-spi-bus-launcher"):
        if shutil.which(tool) is None:
            print("screen reader: %s is not installed (scripts/install-deps installs it)" % tool)
            return 1
    try:
        subprocess.run(["/usr/bin/python3", "-c", "import pyatspi"], check=True, capture_output=True)
    except (OSError, subprocess.CalledProcessError):
        print("screen reader: python3-pyatspi is not installed (scripts/install-deps installs it)")
        return 1
    # A session bus of our own, so the run never meets a desktop's accessibility bus.
    return subprocess.run(["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(__file__), "--inside"]
                          + sys.argv[1:], timeout=170).returncode


if __name__ == "__main__":
    sys.exit(main())
