#!/usr/bin/env python3
"""Measures the committed sounds with sox: length, peak, RMS level and clipped samples.
Exits 1 when a clip clips, is silent, or is far from the length its kind should have.

    tools/audio/check.py            # every clip under assets/Sounds
"""

import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOUNDS = os.path.join(ROOT, "assets", "Sounds")

# folder: (shortest, longest) in seconds
LENGTHS = {"Music": (60, 120), "Effects": (0.05, 3.5), "Voice": (0.3, 3.5)}


def measure(path):
    out = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True).stderr
    stat = {}
    for line in out.splitlines():
        if ":" in line:
            key, value = line.split(":", 1)
            try:
                stat[key.strip()] = float(value.split()[0])
            except (ValueError, IndexError):
                pass
    return stat


def overlap_peak():
    """The loudest moment when a voice line, a tile and the music sound at once (the double
    six is said as it is laid), over a few places in every track."""
    peak = 0.0
    for voice in ("en/DoubleSix", "ar/DoubleSix", "en/Double6YouStart", "ar/Double6YouStart"):
        for track in sorted(os.listdir(os.path.join(SOUNDS, "Music"))):
            if not track.endswith(".ogg"):
                continue
            for start in (0, 13, 31, 47):
                parts = [f"|sox {os.path.join(SOUNDS, 'Voice', voice)}.ogg -r 44100 -c 2 -p",
                         f"|sox {os.path.join(SOUNDS, 'Effects', 'doubleBone')}.ogg -r 44100 -c 2 -p",
                         f"|sox {os.path.join(SOUNDS, 'Music', track)} -p trim {start} 3"]
                # -v 1 on every input: mixed at full level, as the device mixes them
                unscaled = [a for part in parts for a in ("-v", "1", part)]
                out = subprocess.run(["sox", "-m", *unscaled, "-n", "stat"], capture_output=True, text=True).stderr
                for line in out.splitlines():
                    if line.startswith(("Maximum amplitude", "Minimum amplitude")):
                        peak = max(peak, abs(float(line.split(":")[1])))
    return peak


def main():
    failed = False
    total = 0
    print(f"{'clip':40} {'seconds':>8} {'peak dB':>8} {'RMS dB':>8}")
    for folder, dirs, files in sorted(os.walk(SOUNDS)):
        dirs.sort()
        for name in sorted(f for f in files if f.endswith(".ogg")):
            path = os.path.join(folder, name)
            total += os.path.getsize(path)
            kind = os.path.relpath(path, SOUNDS).split(os.sep)[0]
            s = measure(path)
            seconds = s.get("Length (seconds)", 0)
            peak = max(abs(s.get("Maximum amplitude", 0)), abs(s.get("Minimum amplitude", 0)))
            rms = s.get("RMS     amplitude", 0)
            db = lambda v: 20 * __import__("math").log10(v) if v > 0 else -999
            problems = []
            if peak >= 0.999:
                problems.append("clips")
            if rms < 0.005:
                problems.append("nearly silent")
            low, high = LENGTHS.get(kind, (0, 1e9))
            if not low <= seconds <= high:
                problems.append(f"length outside {low}-{high} s")
            failed |= bool(problems)
            print(f"{os.path.relpath(path, SOUNDS):40} {seconds:8.2f} {db(peak):8.1f} {db(rms):8.1f} {' '.join(problems)}")
    print(f"total {total / 1e6:.2f} MB")
    overlap = overlap_peak()
    print(f"voice, tile and music at once: peak {overlap:.2f} of full scale" + (" - clips" if overlap >= 1 else ""))
    failed |= overlap >= 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
