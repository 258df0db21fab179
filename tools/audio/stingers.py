"""The short musical effects: win and lose stingers, the streak fanfare and the streak step,
played through the General MIDI soundfont and cut with a short fade."""

import os

import midi
import render

# name: (tempo, length in seconds, [(channel, program, volume, [(beat, length, pitch, velocity)])])
STINGERS = {
    # A bright marimba run answered by a glockenspiel chord.
    "win1": (132, 1.7, [
        (0, 12, 100, [(0, .5, 72, 96), (.5, .5, 76, 96), (1, .5, 79, 100), (1.5, 2, 84, 110)]),
        (1, 9, 80, [(1.5, 2.5, 84, 90), (1.5, 2.5, 88, 84), (1.5, 2.5, 91, 84)]),
        (2, 48, 70, [(1.5, 2.5, 60, 70), (1.5, 2.5, 64, 70), (1.5, 2.5, 67, 70)]),
    ]),
    # Vibraphone climbing to a warm brass chord.
    "win2": (140, 1.8, [
        (0, 11, 100, [(0, .5, 67, 96), (.5, .5, 72, 96), (1, .5, 76, 100), (1.5, .5, 79, 100), (2, 2, 84, 110)]),
        (1, 61, 78, [(2, 2, 60, 84), (2, 2, 64, 84), (2, 2, 67, 84), (2, 2, 72, 90)]),
    ]),
    # A muted trumpet sighs down over soft low strings.
    "lose1": (96, 1.9, [
        (0, 59, 96, [(0, .5, 67, 90), (.5, .5, 66, 86), (1, .5, 65, 84), (1.5, 1.5, 64, 80)]),
        (1, 48, 70, [(0, 3, 48, 62), (0, 3, 55, 58), (1.5, 1.5, 52, 58)]),
    ]),
    # A harp falling through a minor chord onto a low piano note.
    "lose2": (110, 1.8, [
        (0, 46, 100, [(0, .5, 76, 90), (.5, .5, 72, 86), (1, .5, 69, 84), (1.5, .5, 64, 80), (2, 1.5, 57, 84)]),
        (1, 0, 80, [(2, 1.5, 45, 70), (2, 1.5, 52, 62)]),
    ]),
    # Trumpets and horns in a call, timpani underneath and a cymbal on the last chord.
    "StreakWin": (120, 2.9, [
        (0, 56, 100, [(0, .33, 67, 100), (.33, .33, 67, 96), (.67, .33, 67, 96), (1, 1, 72, 110),
                      (2, .5, 67, 100), (2.5, 2.5, 76, 116)]),
        (1, 60, 86, [(1, 1, 64, 90), (2.5, 2.5, 67, 96), (2.5, 2.5, 72, 96)]),
        (2, 47, 96, [(0, .33, 43, 90), (1, .5, 48, 100), (2.5, .5, 48, 110), (2.75, .5, 48, 90)]),
        (3, 48, 72, [(2.5, 2.5, 60, 80), (2.5, 2.5, 64, 80), (2.5, 2.5, 67, 80)]),
        (9, None, 80, [(2.5, 1, 49, 90)]),
    ]),
    # Celesta climbing four notes, a glockenspiel sparkle on top.
    "StreakAdvance": (160, 1.1, [
        (0, 8, 100, [(0, .5, 72, 96), (.5, .5, 76, 96), (1, .5, 79, 100), (1.5, 1.5, 84, 106)]),
        (1, 9, 70, [(1.5, 1.5, 91, 80)]),
    ]),
}


def make(out_dir, work):
    for name, (tempo, seconds, parts) in STINGERS.items():
        tracks = []
        for channel, program, volume, notes in parts:
            t = midi.Track(channel, program, volume=volume, reverb=55)
            for beat, length, pitch, velocity in notes:
                t.note(beat, length, pitch, velocity)
            tracks.append(t)
        mid = os.path.join(work, name + ".mid")
        wav = os.path.join(work, name + ".wav")
        cut = os.path.join(work, name + "-cut.wav")
        midi.write(mid, tempo, tracks)
        render.fluid(mid, wav, gain=0.7)
        render.sox(wav, cut, "trim", 0, seconds, "fade", "t", 0, seconds, 0.35, "norm", -4)
        render.encode(cut, os.path.join(out_dir, name + ".ogg"), 3)
    return list(STINGERS)
