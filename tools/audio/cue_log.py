#!/usr/bin/env python3
"""Plays whole games headless through a script and prints the cues the audio log recorded,
to hear a game by reading it: the shuffle, the tiles, draws, passes and the end.

    tools/audio/cue_log.py [--seed N] [--mute] [--game build/bin/dominoes]

The script drags every place of the hand onto the table in turn and then every boneyard
tile into the hand, over and over, so whatever fits gets played. A first game deals one of
the fixed first deals; the game printed is the second one, an ordinary deal. Exits 1 when
the log lacks the shuffle, a tile or the end of the game (with --mute: when anything
played at all)."""

import argparse
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GAME_SCREEN = "03 Game Module/TwoPlayerPortrait"
HAND_Y, TABLE = 1990, (621, 900)
# The boneyard panel's two rows of seven, where it slides in above the hand.
BONEYARD = [(x, y) for y in (1676, 1770) for x in (168, 318, 469, 619, 769, 919, 1069)]


def sweep_script(rounds=45):
    lines = ["wait 7.5"]  # the shuffle and the deal
    for _ in range(rounds):
        for x in range(621 - 7 * 55, 621 + 8 * 55, 55):
            lines += [f"drag {x} {HAND_Y} {TABLE[0]} {TABLE[1]} 0.25", "wait 0.25"]
        for x, y in BONEYARD:
            lines += [f"drag {x} {y} 621 {HAND_Y} 0.25", "wait 0.3"]
    return "\n".join(lines + ["wait 8", "quit"]) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--mute", action="store_true")
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "bin", "dominoes"))
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as work:
        script = os.path.join(work, "sweep.txt")
        with open(script, "w") as f:
            f.write(sweep_script())
        data = os.path.join(work, "data")
        log = os.path.join(work, "audio.log")
        base = [args.game, "--headless", "--offline", "--data-dir", data, "--script", script,
                "--scene", GAME_SCREEN]
        subprocess.run(base + ["--seed", str(args.seed)], check=True, capture_output=True)
        extra = ["--mute"] if args.mute else []
        subprocess.run(base + ["--seed", str(args.seed), "--audio-log", log] + extra, check=True, capture_output=True)
        with open(log) as f:
            cues = [line.split()[:2] for line in f if line.strip()]
    for at, clip in cues:
        print(f"{float(at):8.2f}  {clip}")
    names = [clip.rsplit("/", 1)[-1] for _, clip in cues]
    if args.mute:
        return 1 if names else 0
    def first(group, start=0):
        return next((i for i in range(start, len(names)) if names[i] in group), None)
    shuffle = first({"shuffle1", "shuffle2"})
    tile = first({"oneBone", "doubleBone"}, shuffle or 0)
    end = first({"win1", "win2", "lose1", "lose2", "StreakWin"}, tile or 0)
    passes = [i for i, n in enumerate(names) if n in ("Pass", "PassMale", "PassFemale")]
    print(f"shuffle at {shuffle}, first tile at {tile}, passes at {passes or 'none'}, end at {end}")
    return 0 if None not in (shuffle, tile, end) else 1


if __name__ == "__main__":
    sys.exit(main())
