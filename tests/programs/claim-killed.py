#!/usr/bin/env python3
"""claim-killed.py BUILD [TIMES]: plays the shipped week's Strawberry Cup to its result once, then, each time from a copy
of that game, taps "collect" on the result and kills the game for real (SIGKILL) a moment later, while the claim is on
its way to the built-in server or its answer on the way back. The next start must have paid the prize once, or still
show the result to claim, and a result claimed there pays the prize once: never lost, never twice."""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PRIZE = 40000
WEEK = "2026-03-06T14:00:00"
# Past the end of the week's tournament, and an hour on.
RESULT = "2026-03-09T00:10:00"
LATER = "2026-03-09T01:00:00"
TO_RESULT = """set data tEvent_SecretRoomRework true
skip-stages 1 4
skip-stages 2 4
skip-stages 3 4
relaunch
until open ChangeNameWindow
tap ChangeNameWindow/close
until open StrawberryTournamentWindow
tap StrawberryTournamentWindow/close
until closed StrawberryTournamentWindow
until open MailWindow
tap MailWindow/close
until closed MailWindow
next-spin Tournament Tournament Tournament
tap spinButton
until open SlotFlyAnimationTournament
until closed SlotFlyAnimationTournament
tap tournamentButton
until open StrawberryTournamentDialogWindow
tap StrawberryTournamentDialogWindow
tap StrawberryTournamentDialogWindow
until closed StrawberryTournamentDialogWindow
until visible StrawberryTournamentWindow/pinned
tap StrawberryTournamentWindow/close
until closed StrawberryTournamentWindow
clock +208800
wait 1
tap tournamentButton
until open StrawberryTournamentWaitingResultsWindow
until visible StrawberryTournamentWaitingResultsWindow/mine
tap ok
until closed StrawberryTournamentWaitingResultsWindow
until visible tournamentButton/badge
get Money
"""
# A new day's start shows the reward calendar, and then the result.
OPEN_RESULT = """until open RewardCalendarWindow
tap RewardCalendarWindow/close
until closed RewardCalendarWindow
until open StrawberryTournamentRewardWindow
tap StrawberryTournamentDialogWindow
until closed StrawberryTournamentDialogWindow
until tappable collect
get Money
"""
# What the next start has: the coins, and whether the result waits to be claimed.
CHECK = """until open RewardCalendarWindow
tap RewardCalendarWindow/close
until closed RewardCalendarWindow
wait 5
get Money
get windows
"""
COLLECT = """tap StrawberryTournamentDialogWindow
until closed StrawberryTournamentDialogWindow
until tappable collect
tap collect
wait 10
get Money
"""
DELAYS = [0, 0.002, 0.005, 0.01, 0.015, 0.02, 0.03, 0.05]


def run(play, data, now, script, log):
    """The answers of a script that must run to its end."""
    with open(log, "w") as errors:
        done = subprocess.run([play, "--skip-intro", "--quiet", "--now", now, "--data", data], input=script,
                              capture_output=False, stdout=subprocess.PIPE, stderr=errors, text=True, timeout=300)
    if done.returncode != 0:
        with open(log) as errors:
            sys.exit("FAILED: " + "".join(l for l in errors if not l.startswith("warning"))[-2000:])
    return done.stdout.split("\n")


def main():
    build = sys.argv[1]
    times = int(sys.argv[2]) if len(sys.argv) > 2 else 12
    play = os.path.join(build, "hollyfen-play")
    scratch = tempfile.mkdtemp()
    log = os.path.join(scratch, "log")
    random.seed(os.environ.get("SEED", str(time.time_ns())))
    template = os.path.join(scratch, "template")
    tally = {}
    failures = 0
    try:
        before = int(run(play, template, WEEK, TO_RESULT, log)[0])
        for round in range(times):
            data = os.path.join(scratch, "data")
            shutil.rmtree(data, ignore_errors=True)
            shutil.copytree(template, data)
            game = subprocess.Popen([play, "--skip-intro", "--quiet", "--now", RESULT, "--data", data],
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                    bufsize=1)
            game.stdin.write(OPEN_RESULT)
            game.stdin.flush()
            if not game.stdout.readline().strip():
                sys.exit(f"FAILED in round {round}: the result did not show")
            delay = random.choice(DELAYS)
            game.stdin.write("tap collect\nwait 20\n")
            game.stdin.flush()
            time.sleep(delay)
            game.send_signal(signal.SIGKILL)
            game.wait()

            game = subprocess.Popen([play, "--skip-intro", "--quiet", "--now", LATER, "--data", data],
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                    bufsize=1)
            game.stdin.write(CHECK)
            game.stdin.flush()
            money = game.stdout.readline().strip()
            waiting = "StrawberryTournamentRewardWindow" in game.stdout.readline()
            if not money:
                sys.exit(f"FAILED in round {round}: the next start did not come to the main screen")
            paid = int(money) - before
            if waiting:
                # Claimed again there, it must pay once in all.
                game.stdin.write(COLLECT)
                game.stdin.flush()
                after = game.stdout.readline().strip()
                paid = int(after) - before if after else -1
                verdict = "waiting, then paid once" if paid == PRIZE else f"waiting, then {paid} paid"
            else:
                verdict = "paid" if paid == PRIZE else ("LOST" if paid == 0 else f"{paid} paid")
            game.stdin.close()
            game.wait()
            if paid != PRIZE:
                failures += 1
            key = f"{verdict} (killed {delay * 1000:g} ms after the tap)"
            tally[key] = tally.get(key, 0) + 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    for key, count in sorted(tally.items()):
        print(f"{count:4d}  {key}")
    if failures:
        sys.exit(f"FAILED: of {times} claims killed on their way, {failures} did not pay the prize exactly once")
    print(f"Every one of {times} claims killed on their way paid the prize once")


if __name__ == "__main__":
    main()
