#!/usr/bin/env python3
"""purchase-killed.py BUILD [TIMES]: buys a coin pack and kills the game for real (SIGKILL) at moments around the
store's confirmation, when the record of purchases (purchases.json) changes. Each next start, on the same data folder,
must hold the pack that the store took, once: not lost because the game ended before its save, nor paid twice because
it ended before the store heard that the goods were handed over."""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The shop's coin pack pays the shop's coins, also when it is handed over at the next start: the offer that it was
# bought on is saved before the store is asked.
PACK = (300000,)
BUY = """open InappShopWindow
until tappable coins1/buy
tap coins1/buy
until tappable StoreSheet/confirm
tap StoreSheet/confirm
wait 30
"""
# After the purchase is recorded (1) or confirmed (2), and how long after, in milliseconds.
MOMENTS = [(change, delay) for change in (1, 2) for delay in (0, 0.2, 0.5, 1, 2, 4)]


def stamp(path):
    try:
        st = os.stat(path)
        return (st.st_ino, st.st_mtime_ns, st.st_size)
    except FileNotFoundError:
        return None


def tail(scratch):
    with open(os.path.join(scratch, "log")) as log:
        return "".join(line for line in log.readlines() if not line.startswith("warning"))[-2000:]


def main():
    build = sys.argv[1]
    times = int(sys.argv[2]) if len(sys.argv) > 2 else 24
    play = os.path.join(build, "hollyfen-play")
    scratch = tempfile.mkdtemp()
    data = os.path.join(scratch, "data")
    journal = os.path.join(data, "purchases.json")
    random.seed(os.environ.get("SEED", str(time.time_ns())))
    lost = doubled = 0
    head = "set data tEvent_SecretRoomRework true\nset data tEvent_Vip1 true\nset config PartyForThreeConfig offers []\n"
    head += "set Money 0\n"
    before = None
    try:
        for round in range(times + 1):
            log = open(os.path.join(scratch, "log"), "w")
            game = subprocess.Popen([play, "--skip-intro", "--quiet", "--data", data], stdin=subprocess.PIPE,
                                    stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)
            game.stdin.write(head + "wait 2\nget Money\n")
            game.stdin.flush()
            head = ""
            answer = game.stdout.readline().strip()
            if not answer:
                sys.exit(f"FAILED in round {round}: the game did not start\n" + tail(scratch))
            coins = int(answer)
            if before is not None and coins - before not in PACK:
                if coins - before < min(PACK):
                    lost += 1
                else:
                    doubled += 1
                print(f"round {round}: {coins - before} coins came of one pack, killed {moment}")
            before = coins
            if round == times:
                game.stdin.close()
                game.wait()
                break

            change, delay = random.choice(MOMENTS)
            moment = f"{delay} ms after the purchase was {('recorded', 'confirmed')[change - 1]}"
            last = stamp(journal)
            seen = 0
            game.stdin.write(BUY)
            game.stdin.flush()
            deadline = time.monotonic() + 120
            while seen < change and time.monotonic() < deadline and game.poll() is None:
                now = stamp(journal)
                if now != last:
                    seen += 1
                    last = now
            end = time.perf_counter() + delay / 1000
            while time.perf_counter() < end:
                pass
            game.send_signal(signal.SIGKILL)
            game.wait()
            log.close()
            # The store has taken the money once the purchase is recorded.
            if seen == 0:
                sys.exit(f"FAILED in round {round}: the purchase never reached the store\n" + tail(scratch))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if lost or doubled:
        sys.exit(f"FAILED: of {times} purchases killed around their confirmation, {lost} lost and {doubled} paid twice")
    print(f"Every one of {times} purchases killed around their confirmation was there once")


if __name__ == "__main__":
    main()
