#!/usr/bin/env python3
"""Makes every sound of the game and the two data assets that list them:

    assets/Sounds/Voice/{en,ar}/<clip>.ogg   voice lines (espeak-ng, sox)
    assets/Sounds/Voice/Pass.ogg             the human's pass: two knocks on the table, in
                                             either language (the seat's own voice says "pass")
    assets/Sounds/Effects/<clip>.ogg         effects (own synthesis and the GM soundfont)
    assets/Sounds/Music/<track>.ogg          the playlist (composed here, fluidsynth)
    assets/SoundsCollection.json             clip names to files
    assets/Sounds/Playlist.json              the music tracks

Needs: apt-get install espeak-ng sox libsox-fmt-all fluidsynth fluid-soundfont-gm vorbis-tools
The output is committed; a build needs none of these tools. Runs in a few seconds and makes
the same files every time (fixed seeds), then measures them (check.py)."""

import json
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check  # noqa: E402
import effects  # noqa: E402
import music  # noqa: E402
import render  # noqa: E402
import stingers  # noqa: E402
import voices  # noqa: E402

ASSETS = os.path.join(check.ROOT, "assets")


def main():
    render.need_tools()
    sounds = os.path.join(ASSETS, "Sounds")
    shutil.rmtree(sounds, ignore_errors=True)
    with tempfile.TemporaryDirectory() as work:
        voice_names = voices.make(os.path.join(sounds, "Voice"), work)
        effects.make_one("Pass", effects.KNOCK, 999, os.path.join(sounds, "Voice", "Pass.ogg"), work)
        effect_names = effects.make(os.path.join(sounds, "Effects"), work)
        effect_names += stingers.make(os.path.join(sounds, "Effects"), work)
        tracks = music.make(os.path.join(sounds, "Music"), work)

    spoken = [{"key": n, "sound_ar": f"Sounds/Voice/ar/{n}", "sound_en": f"Sounds/Voice/en/{n}"}
              for n in voice_names]
    collection = {
        "SoundList": spoken + [{"key": "Pass", "sound_ar": "Sounds/Voice/Pass", "sound_en": "Sounds/Voice/Pass"}],
        "SFXList": [{"key": n, "sound": f"Sounds/Effects/{n}"} for n in effect_names],
    }
    with open(os.path.join(ASSETS, "SoundsCollection.json"), "w") as f:
        json.dump(collection, f, indent=2)
        f.write("\n")
    with open(os.path.join(sounds, "Playlist.json"), "w") as f:
        json.dump({"UlvaroTracks": [f"Sounds/Music/{t}" for t in tracks]}, f, indent=2)
        f.write("\n")
    return check.main()


if __name__ == "__main__":
    sys.exit(main())
