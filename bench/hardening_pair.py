#!/usr/bin/env python3
"""What the hardening costs: the rows that it could slow, measured in the hardened build and in a
twin built without it, taking turns (which goes first alternates from round to round), so that
whatever else the machine does falls on both alike. Each round gives a ratio; the median of the
ratios is the figure.

usage: hardening_pair.py HARDENED_BENCH UNHARDENED_BENCH [ROUNDS]
"""
import json
import statistics
import subprocess
import sys

ROWS = {
    "set_field/read_decode_paint/manual_time": ("set_field", 1e6, "us"),
    "startup/first_paint/iterations:1/manual_time": ("start-up", 1e3, "ms"),
}
# The hardened build may be this much slower and still count as where it was.
ALLOWED = 1.05


def run(bench):
    """One run of the rows in bench: row name -> seconds."""
    output = subprocess.run(
        [bench, "--benchmark_filter=^(set_field/read_decode_paint|startup/first_paint)/",
         "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    results = {}
    for row in json.loads(output)["benchmarks"]:
        if row["name"] in ROWS:
            if row.get("error_occurred"):
                raise SystemExit(f"{bench}: {row['name']}: {row.get('error_message')}")
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[row["time_unit"]]
            results[row["name"]] = row["real_time"] * scale
    missing = set(ROWS) - set(results)
    if missing:
        raise SystemExit(f"{bench} measured no {', '.join(sorted(missing))}")
    return results


def main():
    hardened, unhardened = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    figures = {"hardened": {row: [] for row in ROWS}, "unhardened": {row: [] for row in ROWS}}
    for i in range(rounds):
        order = [("hardened", hardened), ("unhardened", unhardened)]
        if i % 2:
            order.reverse()
        for build, bench in order:
            for row, seconds in run(bench).items():
                figures[build][row].append(seconds)
    print(f"Hardened against unhardened, {rounds} paired rounds (median; ratio: median of the rounds' ratios)")
    print(f"{'row':<10} {'hardened':>12} {'unhardened':>12} {'ratio':>7}  {'ratios from..to':>15}  target")
    for row, (label, scale, unit) in ROWS.items():
        ratios = [h / u for h, u in zip(figures["hardened"][row], figures["unhardened"][row])]
        ratio = statistics.median(ratios)
        verdict = "holds" if ratio <= ALLOWED else "MISSED"
        print(f"{label:<10} {statistics.median(figures['hardened'][row]) * scale:>9.2f} {unit}"
              f" {statistics.median(figures['unhardened'][row]) * scale:>9.2f} {unit} {ratio:>7.3f}"
              f"  {min(ratios):>6.3f}..{max(ratios):<6.3f}  <= {ALLOWED} x unhardened: {verdict}")


if __name__ == "__main__":
    main()
