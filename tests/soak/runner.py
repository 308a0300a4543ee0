"""Runs the playtest runner and reads what it reports."""

import json
import subprocess


class Fault(Exception):
    """The game broke a promise."""


def require(holds, otherwise):
    if not holds:
        raise Fault(otherwise)


def parse(output):
    """The last line of a killed process may be cut off, and is left out."""
    return [json.loads(line) for line in output.split("\n")[:-1]]


def play(playtest, steps, *options):
    run = subprocess.run([playtest, *options], input="\n".join(steps), capture_output=True, text=True)
    require(run.returncode == 0, f"status {run.returncode}: {run.stderr.strip()}")
    return parse(run.stdout)


def all_of(kind, lines):
    return [line[kind] for line in lines if kind in line]
