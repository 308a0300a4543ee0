"""Random play must leave the books in order and the game playable."""

import random

from runner import Fault, play, require

ROUNDS = 6
ROUND_SECONDS = 120
SECONDS_PER_SEED = ROUNDS * ROUND_SECONDS


def steps_for(seed):
    """Left alone the monkey would seldom get far, so a player hands over to it at all kinds of places."""
    chance = random.Random(seed)
    steps = ["watch"]
    for _ in range(ROUNDS):
        steps.append("ads " + chance.choice(["watch", "watch", "skip", "fail", "none"]))
        steps += chance.choice([
            [],
            ["play 1"],
            ["play 2 careless"],
            ["play 0", "tap Upgrades"],
            ["play 0", "tap Start", "work"],
            ["play 0", "tap Start", "work", "tap Done"],
        ])
        steps.append(f"monkey {ROUND_SECONDS}")
    return steps + ["ads watch", "play 1"]


def audit(lines):
    """Between a win and the next client the level goes up by one and is paid once; a new day may add its tips."""
    progress = None
    at_win = None
    payments = 0
    for line in lines:
        when = f"at {line['t']} s"
        log = line.get("log", "")
        if "progress" in line:
            before, progress = progress or line["progress"], line["progress"]
            require(progress["money"] >= 0, f"a negative balance {when}")
            require(at_win or progress["level"] == before["level"], f"the level changed without a win {when}")
            payments += progress["money"] > before["money"]
        elif log.startswith("[UIManager] Mood"):
            require(not at_win, f"a level was won twice {when}")
            at_win, payments = progress, 0
        elif log.startswith("[MGM] Level") and at_win:
            require(progress["level"] == at_win["level"] + 1, f"a level was skipped or repeated {when}")
            new_days = progress["day"] - at_win["day"]
            require(1 <= payments <= 1 + new_days, f"a level was paid {payments} times {when}")
            at_win = None
    return progress["level"]


def run_seed(playtest, seed):
    """Gives the number of levels won."""
    steps = steps_for(seed)
    try:
        return audit(play(playtest, steps, "--seed", str(seed)))
    except Fault as fault:
        raise Fault(f"seed {seed}: {fault}\n  steps: {'; '.join(steps)}") from None
