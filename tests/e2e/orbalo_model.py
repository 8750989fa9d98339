# The game's rules as the end-to-end driver predicts them: the clock-seeded generator, spawns, routes, lines.
"""A model of one Orbalo game in plain Python.

The end-to-end test sees the real program only through screenshots, so it needs its own
account of where balls must stand: this module replays the generator, the spawns, the route
search and the line check for a frozen clock. It knows only the settled states between turns
(every ball at rest), which is all the driver compares. Run it directly for its self-check.
"""

import itertools
import sys

BOARD = 81
KINDS = {1: "red", 2: "green", 3: "blue", 4: "yellow", 5: "lblue", 6: "black", 7: "purple", 8: "joker"}
LETTERS = ".rgbylkpj"
MULTIPLIER = 346 * 2**32 + 20021


def generator_values(seed, count):
    """The first `count` values of next_random() after the state was set to `seed`."""
    state = seed
    values = []
    for _ in range(count):
        state = (state * MULTIPLIER + 1) % 2**64
        values.append((state >> 32) & 0x7FFFFFFF)
    return values


def spawn_sequence(seed, index):
    """The value at `index` (and the one after it) of the sequence every spawn walks in that second."""
    known = spawn_sequence.known.setdefault(seed, [])
    if index + 1 >= len(known):
        known[:] = generator_values(seed, max(64, 2 * (index + 2)))
    return known[index]


spawn_sequence.known = {}


def picture_file(value):
    """The picture a cell shows for a colour value (kind + 8 * group)."""
    if value == 0:
        return "empty.bmp"
    kind = (value - 1) % 8 + 1
    group = (value - 1) // 8
    return "%s%04d.bmp" % (KINDS[kind], (group + 5) % 11)


def all_picture_files():
    return [picture_file(v) for v in range(89)]


def neighbours_in_route_order(cell):
    """Up, down, left, right: the order in which the route search tries them."""
    if cell >= 9:
        yield cell - 9
    if cell < 72:
        yield cell + 9
    if cell % 9 != 0:
        yield cell - 1
    if (cell + 1) % 9 != 0:
        yield cell + 1


def board_text(board):
    rows = ["".join(LETTERS[board[r * 9 + c]] for c in range(9)) for r in range(9)]
    return "/".join(rows)


class Game:
    """The settled state between turns; `board` holds kinds 0..7 by cell."""

    def __init__(self, seconds):
        self.seconds = seconds
        self.board = [0] * BOARD
        # Drawn before any seeding: every run starts with the same three kinds.
        first = generator_values(1, 3)
        self.preview = [v % 7 + 1 for v in first]
        self.next_slot = 0
        self.score = 0
        self.spawned_cells = []
        self.spawn_batch(3)

    def copy(self):
        other = Game.__new__(Game)
        other.seconds = self.seconds
        other.board = list(self.board)
        other.preview = list(self.preview)
        other.next_slot = self.next_slot
        other.score = self.score
        other.spawned_cells = list(self.spawned_cells)
        return other

    def balls(self):
        return sum(1 for kind in self.board if kind)

    def spawn_batch(self, count):
        """Spawns `count` balls, then lets them settle in order, each with its line check."""
        placed = []
        for _ in range(count):
            if self.balls() >= BOARD:
                raise ValueError("the board would fill: the model does not follow a game end")
            placed.append(self._spawn_one())
        self.spawned_cells = [cell for cell, _ in placed]
        # The three grow side by side and settle in one tick, in ring order; each line check
        # sees only the balls that have settled before it.
        settled = set(range(BOARD)) - set(self.spawned_cells)
        for cell in self.spawned_cells:
            settled.add(cell)
            if self.board[cell]:
                self._remove_lines_through(cell, settled)

    def _spawn_one(self):
        # Every spawn reseeds from the clock, so within one second all spawns walk the same
        # sequence and each takes the first of its cells that is empty at that moment.
        index = 0
        while self.board[spawn_sequence(self.seconds, index) % BOARD] != 0:
            index += 1
        values = spawn_sequence.known[self.seconds]
        cell = values[index] % BOARD
        kind = self.preview[self.next_slot]
        self.board[cell] = kind
        self.preview[self.next_slot] = values[index + 1] % 7 + 1
        self.next_slot = (self.next_slot + 1) % 3
        return cell, kind

    def route(self, start, target):
        """The walk's cells from start to target, or None when the target cannot be reached.

        The search keeps the shortest route whose steps, read from the start, come first in
        the order up, down, left, right: distances from the target and a greedy walk give it.
        """
        if self.board[target] != 0:
            return None
        distance = {target: 0}
        frontier = [target]
        while frontier:
            following = []
            for cell in frontier:
                for n in neighbours_in_route_order(cell):
                    if n not in distance and (self.board[n] == 0 or n == start):
                        distance[n] = distance[cell] + 1
                        following.append(n)
            frontier = following
        if start not in distance:
            return None
        path = [start]
        while path[-1] != target:
            here = path[-1]
            for n in neighbours_in_route_order(here):
                if self.board[n] == 0 and distance.get(n) == distance[here] - 1:
                    path.append(n)
                    break
        return path

    def reachable(self, start):
        """The empty cells a ball on `start` can walk to."""
        seen = {start}
        frontier = [start]
        while frontier:
            cell = frontier.pop()
            for n in neighbours_in_route_order(cell):
                if n not in seen and self.board[n] == 0:
                    seen.add(n)
                    frontier.append(n)
        seen.discard(start)
        return seen

    def move(self, start, target):
        """Walks the ball and plays out the rest of the turn; returns the route walked."""
        path = self.route(start, target)
        if path is None:
            raise ValueError("no route from %d to %d" % (start, target))
        self.board[target] = self.board[start]
        self.board[start] = 0
        self.spawned_cells = []
        if not self._remove_lines_through(target, set(range(BOARD))):
            self.spawn_batch(3)
        return path

    def new_game(self):
        self.board = [0] * BOARD
        self.score = 0
        self.spawned_cells = []
        self.spawn_batch(3)

    def _remove_lines_through(self, field, settled):
        kind = self.board[field]
        removed = []
        for step_one, step_two in (((-1, 0), (1, 0)), ((0, -1), (0, 1)), ((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
            run = []
            for dr, dc in (step_one, step_two):
                r, c = divmod(field, 9)
                while True:
                    r, c = r + dr, c + dc
                    if not (0 <= r < 9 and 0 <= c < 9):
                        break
                    cell = r * 9 + c
                    if cell not in settled or self.board[cell] != kind:
                        break
                    run.append(cell)
            if len(run) + 1 >= 5:
                removed.extend(run)
        if not removed:
            return False
        # One removal scores once: 3 points for five balls, doubling with every further ball.
        self.score += 3 << max(0, len(removed) - 4)
        for cell in removed + [field]:
            self.board[cell] = 0
        return True


def lines_of_five():
    """Every run of five cells in a row, a column or a diagonal."""
    runs = []
    for r, c in itertools.product(range(9), range(9)):
        for dr, dc in ((0, 1), (1, 0), (1, 1), (1, -1)):
            cells = [(r + k * dr, c + k * dc) for k in range(5)]
            if all(0 <= rr < 9 and 0 <= cc < 9 for rr, cc in cells):
                runs.append([rr * 9 + cc for rr, cc in cells])
    return runs


def plan_points(game, most_moves=14):
    """Moves (start, target) that score points from `game`, as few as a greedy search finds.

    For every colour and every run of five it fills the run with that colour one move at a
    time, moving a blocking ball out first and a spare ball when no ball of the colour is
    left to bring; the shortest of all these plans wins.
    """
    best = None
    for kind, run in itertools.product(range(1, 8), lines_of_five()):
        plan = _fill_run(game.copy(), kind, run, most_moves if best is None else len(best) - 1)
        if plan is not None and (best is None or len(plan) < len(best)):
            best = plan
    return best


def _fill_run(game, kind, run, most_moves):
    plan = []
    inside = set(run)
    while len(plan) < most_moves:
        move = _next_move(game, kind, run, inside)
        if move is None:
            return None
        plan.append(move)
        try:
            game.move(*move)
        except ValueError:
            return None
        if game.score > 0:
            return plan
    return None


def _next_move(game, kind, run, inside):
    empty_outside = [c for c in range(BOARD) if game.board[c] == 0 and c not in inside]
    blockers = [c for c in run if game.board[c] not in (0, kind)]
    if blockers:
        return _first_reachable(game, blockers, empty_outside)
    holes = [c for c in run if game.board[c] == 0]
    bringers = [c for c in range(BOARD) if game.board[c] == kind and c not in inside]
    move = _first_reachable(game, bringers, holes)
    if move is not None:
        return move
    spares = [c for c in range(BOARD) if game.board[c] not in (0, kind) and c not in inside]
    return _first_reachable(game, spares, empty_outside)


def _first_reachable(game, starts, targets):
    for start in starts:
        reached = game.reachable(start)
        for target in targets:
            if target in reached:
                return start, target
    return None


def self_check():
    """The model against the facts the game is built on; returns the failures."""
    failures = []

    def expect(what, got, wanted):
        if got != wanted:
            failures.append("%s: got %r, wanted %r" % (what, got, wanted))

    expect("values after seeding 1000", generator_values(1000, 4), [346000, 969630551, 1731648692, 1320214218])
    expect("values from state 1", generator_values(1, 4), [346, 13854878, 1621890440, 816282396])
    expect("first preview", [v % 7 + 1 for v in generator_values(1, 3)], [4, 3, 3])
    expect("picture of 49", picture_file(49), "red0000.bmp")
    expect("picture of 48", picture_file(48), "joker0010.bmp")
    expect("number of pictures", len(set(all_picture_files())), 89)

    lone = Game.__new__(Game)
    lone.board = [0] * BOARD
    lone.board[0] = 1
    expect("route 0 to 10", lone.route(0, 10), [0, 9, 10])
    expect("route 0 to 20", lone.route(0, 20), [0, 9, 18, 19, 20])
    lone.board[0], lone.board[40] = 0, 1
    expect("route 40 to 0", lone.route(40, 0), [40, 31, 22, 13, 4, 3, 2, 1, 0])
    expect("route 40 to 80", lone.route(40, 80), [40, 49, 58, 67, 76, 77, 78, 79, 80])
    lone.board[40], lone.board[0], lone.board[9] = 0, 1, 1
    expect("route 0 to 10 past a ball", lone.route(0, 10), [0, 1, 10])

    game = Game(1000)
    spawned = game.spawned_cells[0]
    expect("first spawn after seeding 1000", (spawned, game.board[spawned]), (49, 4))
    expect("its refill", game.preview[0], 969630551 % 7 + 1)

    scoring = Game.__new__(Game)
    scoring.board = [0] * BOARD
    scoring.score = 0
    for cell in (36, 37, 38, 39, 40, 41):
        scoring.board[cell] = 1
    expect("a line of six scores 6", (scoring._remove_lines_through(40, set(range(BOARD))), scoring.score), (True, 6))
    return failures


if __name__ == "__main__":
    problems = self_check()
    for problem in problems:
        print(problem)
    print("model self-check: %s" % ("FAILED" if problems else "ok"))
    sys.exit(1 if problems else 0)
