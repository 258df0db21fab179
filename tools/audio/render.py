"""Runs the Debian tools the sounds are made with: espeak-ng, fluidsynth and sox."""

import os
import shutil
import subprocess
import sys

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100


def need_tools():
    missing = [t for t in ("espeak-ng", "sox", "fluidsynth", "oggenc") if not shutil.which(t)]
    if not os.path.exists(SOUNDFONT):
        missing.append("fluid-soundfont-gm")
    if missing:
        sys.exit("make_audio: missing " + ", ".join(missing) +
                 " (apt-get install espeak-ng sox libsox-fmt-all fluidsynth fluid-soundfont-gm vorbis-tools)")


def run(*args):
    subprocess.run([str(a) for a in args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def sox(*args):
    run("sox", "-V1", "-R", *args)  # -R: the same dither every time


def fluid(midi_path, wav_path, gain=0.6):
    run("fluidsynth", "-ni", "-q", "-g", gain, "-r", RATE, "-F", wav_path, SOUNDFONT, midi_path)


def samples(path):
    out = subprocess.run(["soxi", "-s", str(path)], check=True, capture_output=True, text=True)
    return int(out.stdout.strip())


def encode(wav_path, ogg_path, quality):
    """Vorbis at the given quality (-1 .. 10), with a fixed stream serial so that the same
    sound always makes the same file."""
    os.makedirs(os.path.dirname(ogg_path), exist_ok=True)
    run("oggenc", "-Q", "-q", quality, "--serial", 1, "-o", ogg_path, wav_path)
