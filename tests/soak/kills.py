"""A killed game must start again, and have lost at most its last second."""

import random
import subprocess
import tempfile
import time
from pathlib import Path

from runner import all_of, parse, play, require

KILLS_PER_CAREER = 20
LONGEST_LIFE_SECONDS = 3.0


def play_until_killed(playtest, folder, chance):
    """Gives what the game reported. The moment of the kill is counted from its first line."""
    scenario, output = folder / "steps", folder / "output"
    scenario.write_text("watch slowly\nplay 0\n" + chance.choice(["", "shop\n", "monkey 30\n"]) + "play 1000\n")
    command = [playtest, "--data-dir", folder / "save", "--seed", str(chance.randrange(1 << 30)), scenario]
    with output.open("w") as sink, subprocess.Popen(command, stdout=sink) as game:
        while game.poll() is None and output.stat().st_size == 0:
            time.sleep(0.01)
        time.sleep(chance.uniform(0, LONGEST_LIFE_SECONDS))
        require(game.poll() is None, f"the game ended by itself, with status {game.returncode}")
        game.kill()
    return parse(output.read_text(errors="replace"))


def states_of_last_second(lines, at_start):
    """The progress that held a second before the last line, and all that followed it."""
    states = [at_start]
    for line in lines:
        if "progress" in line:
            if line["t"] <= lines[-1]["t"] - 1:
                states.clear()
            states.append(line["progress"])
    return states


def run_career(playtest, seed):
    """Kills one career again and again. Gives the number of kills that came within a second of a change."""
    chance = random.Random(seed)
    close_calls = 0
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)

        def restart():
            lines = play(playtest, ["watch", "play 0"], "--data-dir", folder / "save")
            require(not list(folder.glob("save/*unreadable*")), "a kill left an unreadable save")
            return all_of("progress", lines)[-1]

        found = restart()
        for _ in range(KILLS_PER_CAREER):
            allowed = states_of_last_second(play_until_killed(playtest, folder, chance), found)
            close_calls += allowed[0] != allowed[-1]
            found = restart()
            require(found in allowed, f"found {found} after a kill at {allowed[-1]}")
    return close_calls
