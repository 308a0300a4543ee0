"""A long run must not pile up objects or memory."""

from runner import all_of, play, require

EARLY_LEVEL = 30
LAST_LEVEL = 300
MOST_MEMORY_GROWTH = 1.05


def run(playtest):
    # `stats` drops the runner's own samples, and the wait lets the last client's effects end.
    lines = play(playtest, ["play 1", "wait 10", "state", "stats"] * LAST_LEVEL)
    objects = [state["objects"] for state in all_of("state", lines)]
    memory = [stats["rssMb"] for stats in all_of("stats", lines)]
    early = EARLY_LEVEL - 1
    figures = (f"after level {EARLY_LEVEL} {objects[early]} objects and {memory[early]} MB, "
               f"after level {LAST_LEVEL} {objects[-1]} objects and {memory[-1]} MB")
    require(objects[-1] <= max(objects[:EARLY_LEVEL]), "objects pile up: " + figures)
    require(memory[-1] <= memory[early] * MOST_MEMORY_GROWTH, "memory grows: " + figures)
    return figures
