#!/usr/bin/python3
# Plays a whole game by keys beside Orca, Debian's screen reader, and checks what Orca speaks.
"""Orca's run of build/orbalo under Xvfb.

A private D-Bus session carries the AT-SPI bus; Orca runs there as Debian ships it, with its
settings in a folder of its own and no speech synthesiser: its debug file records every
utterance as "SPEECH OUTPUT: '...'", which is what a player would hear. The program runs with
its clock frozen by libfaketime, so orbalo_model knows where the balls stand; xdotool presses
the keys and every check waits for the utterance it expects.
"""

import argparse
import fcntl
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

sys.dont_write_bytecode = True  # nothing of the run lands in the source tree
import orbalo_model as model  # noqa: E402
import play_under_xvfb as play  # noqa: E402
from play_under_xvfb import Failure, check, wait_for  # noqa: E402

COLOURS = {1: "red", 2: "green", 3: "blue", 4: "yellow", 5: "light blue", 6: "black", 7: "purple", 8: "joker"}
PLAYER_NAME = "Grace"
HEARD = 30.0  # seconds Orca may take to speak on a loaded machine
# "SPEECH OUTPUT: 'text'{voice}", "SPEECH OUTPUT: 'text' voice=name{voice}", "SPEECH OUTPUT: 'space ' {voice}"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{.*\}$")


def place(cell):
    return "row %d, column %d" % (cell // 9 + 1, cell % 9 + 1)


def cell_name(kind, cell):
    return ("%s ball, %s." % (COLOURS[kind], place(cell))) if kind else "empty, %s." % place(cell)


class Speech:
    """What Orca has spoken so far, read from its debug output.

    Orca writes its debug file through a buffer it flushes only now and then, but line by line
    to a terminal: the file it is given is a pseudo-terminal, whose other end a thread drains
    into a file of the run."""

    def __init__(self, keep_path):
        self.master, self.terminal = os.openpty()
        tty.setraw(self.terminal)  # no echo, no line-end translation
        self.path = os.ttyname(self.terminal)
        self.kept = open(keep_path, "wb")
        self.lock = threading.Lock()
        self.pending = b""
        self.said = []
        self.mark = 0
        self.drain = threading.Thread(target=self._drain, daemon=True)
        self.drain.start()

    def _drain(self):
        while True:
            try:
                data = os.read(self.master, 1 << 16)
            except OSError:
                return
            if not data:
                return
            self.kept.write(data)
            with self.lock:
                self.pending += data
                end = self.pending.rfind(b"\n") + 1
                lines, self.pending = self.pending[:end], self.pending[end:]
                for line in lines.decode("utf-8", "replace").splitlines():
                    match = SPOKEN.search(line)
                    if match:
                        self.said.append(match.group(1).rstrip())

    def close(self):
        for fd in (self.terminal, self.master):
            try:
                os.close(fd)
            except OSError:
                pass
        self.drain.join(timeout=5)
        self.kept.close()

    def since_mark(self):
        with self.lock:
            return self.said[self.mark:]

    def forget(self):
        with self.lock:
            self.mark = len(self.said)

    def wait(self, what, wanted):
        """Waits until Orca has said `wanted` (a string, or a predicate) since the mark; returns all it said."""
        probe = wanted if callable(wanted) else (lambda said: wanted in said)
        try:
            wait_for("Orca to say " + what, lambda: probe(self.since_mark()) and self.since_mark(), timeout=HEARD)
        except Failure:
            raise Failure("Orca did not say %s; it said %s" % (what, self.since_mark()))
        return self.since_mark()


class OrcaPlayer(play.Player):
    menus_closed_at_once = 0

    def start(self):
        # The private session that dbus-run-session made for this run.
        self.display.session_bus = os.environ["DBUS_SESSION_BUS_ADDRESS"]
        self.display.start()
        env = self.display.env
        self.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                                    stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.work, "bus.log"), "w"))
        prefs = os.path.join(self.work, "orca-settings")
        os.makedirs(prefs)
        self.speech = Speech(os.path.join(self.work, "orca-debug.out"))
        # No synthesiser: the speech library would otherwise start a speech daemon that outlives the run.
        orca_env = dict(env, SPEECHD_CMD="/bin/false",
                        SPEECHD_ADDRESS="unix_socket:" + os.path.join(self.work, "no-speech-daemon"))
        self.orca = subprocess.Popen(["orca", "--user-prefs", prefs, "--debug-file", self.speech.path], env=orca_env,
                                     stdout=open(os.path.join(self.work, "orca.log"), "w"), stderr=subprocess.STDOUT)
        self.speech.wait("that it is on", "Screen reader on.")
        self.launch(self.run_dir, "orbalo.out")
        self.main = wait_for("the main window", lambda: self.display.windows("^%s$" % re.escape(play.TITLE)))[0]

    def stop(self):
        super().stop()
        for name in ("orca", "bus"):
            process = getattr(self, name, None)
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if getattr(self, "speech", None) is not None:
            self.speech.close()
            self.speech = None

    def key(self, key, what, wanted):
        """Presses `key` and waits for Orca to say `wanted`; returns what it said since the key."""
        self.speech.forget()
        self.display.xdotool("key", key)
        return self.speech.wait(what, wanted)

    def open_menu(self, opening, *items, done):
        """Opens a menu with its access key, picks the items' keys and returns what `done()` returns.

        With Orca listening, Qt hands every key to the screen reader first and takes it back
        later; now and then the menu closes again just after it opened (the main window is
        activated again), and the items' keys reach the board instead. A player opens the menu
        again, and so does this: `done()` returns None when the keys missed the menu."""
        mapped = lambda: set(self.display.xdotool("search", "--onlyvisible", "--name", "", check_status=False).split())
        for _ in range(3):
            self.display.focus(self.main)
            before = mapped()
            self.display.keys(opening)
            try:
                wait_for("the menu that %s opens" % opening, lambda: mapped() - before, timeout=3)
            except Failure:
                pass  # shown and gone again between two looks, or still to come
            self.display.keys(*items)
            result = done()
            if result is not None:
                return result
            self.menus_closed_at_once += 1
        raise Failure("the menu that %s opens closed again three times" % opening)

    def quiet_key(self, key):
        self.speech.forget()
        self.display.xdotool("key", key)

    # The moments

    def the_window_is_announced(self):
        self.speech.forget()
        self.display.focus(self.main)
        said = self.speech.wait("the window's title", "%s frame." % play.TITLE)
        self.passed("the game's window is spoken as it gets the keyboard: %s" % said)

    def the_cursor_speaks_one_cell(self, game):
        said = self.key("Right", "the middle cell", cell_name(game.board[40], 40))
        self.passed("the first arrow: %s" % said)
        self.cursor = 40
        steps = (("Up", -9), ("Down", 9), ("Left", -1), ("Down", 9), ("Right", 1))
        for key, step in steps:
            self.cursor += step
            wanted = cell_name(game.board[self.cursor], self.cursor)
            said = self.key(key, wanted, wanted)
            cells = [s for s in said if re.search(r"row \d, column \d\.$", s)]
            check(cells == [wanted], "%s spoke the cells %s, not only %r" % (key, cells, wanted))
        self.passed("each arrow speaks only the one cell under the cursor (Up, Down, Left, Down, Right; the last: %s)"
                    % said)

    def score_and_preview_on_one_key_each(self, game):
        said = self.key("s", "the score", "Score %d." % game.score)
        self.passed("S: %s" % said)
        wanted = "Next balls: %s." % ", ".join(COLOURS[k] for k in game.preview)
        said = self.key("n", "the next balls", wanted)
        self.passed("N: %s" % said)

    def go_to(self, game, cell):
        rows, columns = cell // 9 - self.cursor // 9, cell % 9 - self.cursor % 9
        keys = ["Down" if rows > 0 else "Up"] * abs(rows) + ["Right" if columns > 0 else "Left"] * abs(columns)
        for key in keys:
            self.cursor += {"Down": 9, "Up": -9, "Right": 1, "Left": -1}[key]
            wanted = cell_name(game.board[self.cursor], self.cursor)
            self.key(key, wanted, wanted)

    def move_is_told(self, game, start, target):
        """Selects the ball on `start`, sends it to `target`; returns what Orca said of the outcome."""
        self.go_to(game, start)
        said = self.key("space", "that the ball is selected", "selected")
        self.selections.append(said)
        self.go_to(game, target)
        kind = game.board[start]
        score = game.score
        game.move(start, target)
        walked = "%s ball to %s." % (COLOURS[kind], place(target))
        if game.score > score:
            outcome = "%s %d balls removed, %d points." % (walked, 5, game.score - score)
        else:
            outcome = "%s New balls: %s." % (walked, "; ".join("%s at %s" % (COLOURS[game.board[c]], place(c))
                                                               for c in game.spawned_cells))
        return self.key("space", "the move's outcome", outcome)

    def unreachable_pair(self, game):
        for start in range(81):
            if game.board[start]:
                for target in range(81):
                    if not game.board[target] and target not in game.reachable(start):
                        return start, target
        return None

    def an_unreachable_target_is_told(self, game, pair):
        start, target = pair
        self.go_to(game, start)
        self.key("space", "that the ball is selected", "selected")
        self.go_to(game, target)
        said = self.key("space", "the unreachable target", "%s cannot be reached." % place(target))
        self.passed("an unreachable target: %s" % said)

    def the_moves_are_told(self, game):
        plan = model.plan_points(game)
        check(plan, "no plan scores from this board")
        self.selections = []
        told_unreachable = False
        for number, (start, target) in enumerate(plan, 1):
            pair = None if told_unreachable else self.unreachable_pair(game)
            if pair is not None:
                self.an_unreachable_target_is_told(game, pair)
                told_unreachable = True
            score = game.score
            said = self.move_is_told(game, start, target)
            if number == 1:
                self.passed("the first move: selected as %s; then %s" % (self.selections[0], said))
            if game.score > score:
                self.passed("move %d removes a line: %s" % (number, said))
        self.passed("%d moves by keys, every selection spoken as 'selected' and every outcome spoken" % len(plan))
        if not told_unreachable:
            self.passed("no cell of this game's boards was out of a ball's reach: the unreachable target is left "
                        "to the unit suite")

    def the_game_end_and_its_dialogs_are_spoken(self, game):
        score = game.score
        ending = "Game over, score %d." % score

        def ended():
            # N that misses the menu reaches the board, which tells the next balls and nothing else.
            said = self.speech.wait("the game's end", lambda s: [u for u in s if u == ending or
                                                                 u.startswith("Next balls: ")])
            return said if ending in said else None

        self.speech.forget()
        self.open_menu("alt+g", "n", done=ended)
        said = self.speech.wait("the name entry and its field", lambda s: any(
            "Please enter Your name" in u for u in s) and any(u.endswith(" text.") for u in s))
        self.passed("Alt+G, N (New Game): %s" % said)
        # The name typed as a player types, each letter heard before the next.
        for letter in PLAYER_NAME:
            self.speech.forget()
            self.display.type(letter)
            self.speech.wait("the letter %r" % letter, lambda s, letter=letter: letter in s)
        self.speech.forget()
        self.display.xdotool("key", "Return")
        said = self.speech.wait("the high-score table and its text", lambda s: any(
            "Highscores dialog" in u for u in s) and any(u.endswith("read only text.") for u in s))
        self.passed("the name entered: %s" % said)
        self.on_text = any(u.endswith("read only text.") for u in said)
        self.read_by_lines("Highscores", ["2.    240       Basil", "3.    180       Clara"])
        self.speech.forget()
        self.display.xdotool("key", "Return")
        said = self.speech.wait("the game-over dialog with the score and its button",
                                lambda s: any("Game Over dialog Game over, score %d." % score in u for u in s) and
                                s[-1].endswith("push button."))
        self.passed("the game-over dialog: %s" % said)
        self.quiet_key("Return")
        game.new_game()

    def read_by_lines(self, window, lines, most_steps=4):
        """Tab to the window's text, then Down line by line until each of `lines` is spoken in turn."""
        heard = []
        for _ in range(3):
            if self.on_text:
                break
            heard.append(self.key("Tab", "the next widget of %s" % window, lambda s: [u for u in s if u != "tab"]))
            self.on_text = any(u.endswith("read only text.") for u in heard[-1])
        check(self.on_text, "Tab never came to the text of %s: %s" % (window, heard))
        for line in lines:
            for _ in range(most_steps):
                self.speech.forget()
                self.display.xdotool("key", "Down")
                # Each Down speaks the line the caret comes to, whatever it holds.
                spoken = self.speech.wait("the next line of %s" % window, lambda s: len(s) >= 1)
                heard.append(spoken[-1])
                if spoken[-1].strip() == line:
                    break
            else:
                raise Failure("Down never read %r in %s; it read %s" % (line, window, heard))
        self.passed("%s: Tab, then Down reads line by line: %s" % (window, heard))
        self.quiet_key("shift+Tab")

    def open_dialog(self, keys, title, what, wanted):
        """Opens a window by its menu keys; as a window manager would, gives it the keyboard."""
        def shown():
            try:
                return self.dialog("^%s$" % re.escape(title), "the %s window" % title)
            except Failure:
                return None

        self.speech.forget()
        window = self.open_menu(*keys, done=shown)
        self.display.focus(window)
        return window, self.speech.wait(what, wanted)

    def the_rules_read_by_lines(self):
        window, said = self.open_dialog(("alt+h", "r"), "help", "the rules window",
                                        lambda s: any("help dialog" in u for u in s))
        self.passed("Help, Rules: %s" % said)
        self.on_text = any(u.endswith("read only text.") for u in said)
        self.read_by_lines("the Rules", ["Rules:", "Orbalo is a single player highscore-oriented boardgame for Windows 95,"])
        self.speech.forget()
        self.display.xdotool("key", "Return")
        self.wait_gone(window, "the Rules")
        self.display.focus(self.main)
        self.speech.wait("the board again", lambda s: any(re.search(r"row \d, column \d\.$", u) for u in s))

    def play(self):
        self.prepare_run_dir()
        self.start()
        game = model.Game(play.FROZEN_SECONDS)
        self.the_window_is_announced()
        self.the_cursor_speaks_one_cell(game)
        self.score_and_preview_on_one_key_each(game)
        self.the_moves_are_told(game)
        self.score_and_preview_on_one_key_each(game)
        self.the_rules_read_by_lines()
        self.the_game_end_and_its_dialogs_are_spoken(game)


def inside_session(args):
    work = tempfile.mkdtemp(prefix="orbalo-orca-")
    player = OrcaPlayer(os.path.abspath(args.program), os.path.abspath(args.assets), os.path.abspath(args.prepare),
                        work, os.path.abspath(args.artifacts))
    started = time.monotonic()
    if not play.run_keeping_artifacts(player, OrcaPlayer.play, "Orca"):
        return 1
    print("Orca: %d checks passed in %.1f s (menus opened again: %d)" % (len(player.checks), time.monotonic() - started,
                                                                         player.menus_closed_at_once))
    shutil.rmtree(work, ignore_errors=True)
    shutil.rmtree(args.artifacts, ignore_errors=True)
    return 0


SKIPPED = 77  # ctest's SKIP_RETURN_CODE for this run


def try_lock(lock):
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return True
    except BlockingIOError:
        return False


def other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return found.stdout.split()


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
    for tool in ("Xvfb", "xdotool", "import", "dbus-run-session", "orca", "/usr/libexec/at-spi-bus-launcher"):
        if shutil.which(tool) is None:
            print("Orca run: %s is not installed (scripts/install-deps installs it)" % tool)
            return 1
    # Orca starts only where no other Orca of the same user runs, on any session: one run at a
    # time for each user of this machine, and none beside a screen reader the user is listening to.
    # The lock is the user's own file: another user's runs in the shared temporary folder neither
    # block nor share it, and a link put in its place is not followed.
    lock_path = os.path.join(tempfile.gettempdir(), "orbalo-orca-run-%d.lock" % os.getuid())
    with os.fdopen(os.open(lock_path, os.O_RDWR | os.O_CREAT | os.O_NOFOLLOW, 0o600), "w") as lock:
        try:
            wait_for("the other Orca runs of this machine to end", lambda: try_lock(lock), timeout=120, interval=0.5)
        except Failure as error:
            print("Orca run: %s" % error)
            return 1
        if other_orcas():
            print("Orca run SKIPPED: Orca already runs for this user (pids %s), and a second one will not "
                  "start beside it" % other_orcas())
            return SKIPPED
        # A session bus of our own, so the run never meets a desktop's accessibility bus or screen reader.
        return subprocess.run(["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(__file__), "--inside"]
                              + sys.argv[1:], timeout=160).returncode


if __name__ == "__main__":
    sys.exit(main())
