"""Long trials of the whole game. See docs/playtest.md."""

import argparse
import math
import os
import sys
from concurrent.futures import ThreadPoolExecutor

import kills
import marathon
import monkey
from runner import Fault, require


def over_seeds(run, count, options):
    """Sums what `run` gives for each seed. Every seed runs, and prints its fault if it has one."""

    def attempt(seed):
        try:
            return run(options.playtest, seed)
        except Fault as fault:
            print(fault, file=sys.stderr, flush=True)
            return None

    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(attempt, range(options.first_seed, options.first_seed + count)))
    require(None not in results, f"{results.count(None)} of {count} seeds failed")
    return sum(results)


def try_monkey(options):
    seeds = math.ceil(options.hours * 3600 / monkey.SECONDS_PER_SEED)
    levels = over_seeds(monkey.run_seed, seeds, options)
    return f"{seeds * monkey.SECONDS_PER_SEED / 3600:.1f} hours over {seeds} seeds, {levels} levels won"


def try_kills(options):
    careers = math.ceil(options.kills / kills.KILLS_PER_CAREER)
    close_calls = over_seeds(kills.run_career, careers, options)
    return f"{careers * kills.KILLS_PER_CAREER} kills, {close_calls} of them within a second of a change"


TRIALS = {"monkey": try_monkey, "kills": try_kills, "marathon": lambda options: marathon.run(options.playtest)}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest", help="the runner; scripts/soak gives the release build's")
    parser.add_argument("trial", nargs="?", choices=TRIALS, help="all of them when none is named")
    parser.add_argument("--hours", type=float, default=20, help="the monkey's game time")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    status = 0
    for name in [options.trial] if options.trial else TRIALS:
        try:
            print(f"{name}: passed: {TRIALS[name](options)}", flush=True)
        except Fault as fault:
            print(f"{name}: FAILED: {fault}", flush=True)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
