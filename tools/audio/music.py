"""Three calm table tracks, composed here as MIDI and played through the General MIDI
soundfont. Each piece is rendered twice over and the second pass is cut out sample-exact,
so its start already carries the reverb of its end: played again, it loops without a seam."""

import os
import random

import midi
import render

NOTE = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
        "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}

# Chord qualities as intervals over the root.
QUALITY = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11),
           "m7": (0, 3, 7, 10), "m6": (0, 3, 7, 9), "sus": (0, 5, 7), "6": (0, 4, 7, 9)}


def chord(name):
    root = name[:2] if len(name) > 1 and name[1] in "#b" else name[:1]
    return NOTE[root], QUALITY[name[len(root):]]


def chord_tones(name):
    root, q = chord(name)
    return {(root + i) % 12 for i in q}


def nearest(pitch, pcs, low, high):
    """The pitch of a class in pcs closest to `pitch`, inside [low, high]."""
    best = None
    for p in range(low, high + 1):
        if p % 12 in pcs and (best is None or abs(p - pitch) < abs(best - pitch)):
            best = p
    return best


RHYTHMS = [
    [1, 0.5, 0.5, 1, 1], [0.5, 0.5, 0.5, 0.5, 2], [1.5, 0.5, 2], [2, 1, 1], [1, 1, 2],
    [0.5, 0.5, 1, 0.5, 0.5, 1], [1, 1, 1, 1], [1.5, 0.5, 1, 1],
]
ENDINGS = [[2, 2], [1, 3], [4]]


def phrase(rng, bars, scale, low, high, start, cadence_pcs):
    """A melody over the chord names in `bars` (one per bar): (beat, length, pitch) tuples.
    Strong beats take chord tones, weak ones move by step along the scale."""
    notes, pitch, beat = [], start, 0.0
    for i, name in enumerate(bars):
        tones = chord_tones(name)
        last = i == len(bars) - 1
        rhythm = rng.choice(ENDINGS if last else RHYTHMS)
        t = 0.0
        for k, length in enumerate(rhythm):
            strong = t in (0.0, 2.0)
            if last and k == len(rhythm) - 1:
                pitch = nearest(pitch, cadence_pcs, low, high)
            elif strong:
                pitch = nearest(pitch + rng.choice((-2, -1, 1, 2, 3)), tones, low, high)
            else:
                steps = [p for p in range(low, high + 1) if p % 12 in scale and 0 < abs(p - pitch) <= 2]
                pitch = rng.choice(steps) if steps else pitch
            # Now and then a breath instead of a note, never on the downbeat.
            if not (t > 0 and not last and rng.random() < 0.12):
                notes.append((beat + t, length * 0.92, pitch))
            t += length
        beat += 4
    return notes


def scale_of(root, steps):
    return {(NOTE[root] + s) % 12 for s in steps}


MAJOR = (0, 2, 4, 5, 7, 9, 11)
HIJAZ = (0, 1, 4, 5, 7, 8, 10)


def arrange(placed):
    """One melody from phrases placed at their starting beats."""
    return [(beat + offset, length, pitch) for offset, part in placed for beat, length, pitch in part]


def place(track, notes, offset, velocity, jitter_rng=None):
    for beat, length, pitch in notes:
        v = velocity + (jitter_rng.randint(-8, 8) if jitter_rng else 0)
        track.note(offset + beat, length, pitch, v)


def tea_garden():
    """D major, fingerpicked guitar under a flute; 84 beats a minute."""
    rng = random.Random(11)
    a = ["D", "Bm", "G", "A"]
    a2 = ["D", "F#m", "G", "A7"]
    b = ["Em", "A", "D", "Bm", "G", "Em", "A", "Asus"]
    form = a + a2 + b + a + a2
    scale = scale_of("D", MAJOR)
    mel_a = phrase(rng, a, scale, 66, 86, 74, {2, 6})
    mel_a2 = phrase(rng, a2, scale, 66, 86, 78, {9, 1})
    mel_b = phrase(rng, b, scale, 66, 88, 76, {9, 4})
    melody = arrange(((0, mel_a), (16, mel_a2), (32, mel_b), (64, mel_a), (80, mel_a2)))
    guitar = midi.Track(0, 24, volume=92, pan=54, reverb=50)
    bass = midi.Track(1, 32, volume=84, pan=64, reverb=25)
    flute = midi.Track(2, 73, volume=76, pan=74, reverb=70)
    pad = midi.Track(3, 48, volume=44, pan=64, reverb=80)
    shaker = midi.Track(9, None, volume=50, reverb=30)

    def play(offset):
        for bar, name in enumerate(form):
            root, q = chord(name)
            t = offset + bar * 4
            low = 50 + (root - 2) % 12          # D3 and up
            third, fifth = low + q[1], low + q[2]
            pattern = [low - 12, fifth, third + 12, fifth + 12, low + 12, fifth + 12, third + 12, fifth]
            for i, p in enumerate(pattern):
                guitar.note(t + i * 0.5, 0.9, p, 62 + (10 if i in (0, 4) else 0) + rng.randint(-5, 5))
            bass.note(t, 1.9, 38 + (root - 2) % 12, 70)
            bass.note(t + 2, 1.9, 38 + (root - 2 + q[2]) % 12 if q[2] else 38, 62)
            for p in (low + q[0], low + q[1], low + q[2]):
                pad.note(t, 3.9, p + 12, 38)
            for i in range(8):
                shaker.note(t + i * 0.5, 0.25, 82, 30 + (12 if i % 2 else 0))
        place(flute, melody, offset, 72, rng)

    beats = len(form) * 4
    return 84, beats, [guitar, bass, flute, pad, shaker], play


def courtyard():
    """D Hijaz over a soft maqsum on hand drums, a breathy flute like a ney; 100 beats a minute."""
    rng = random.Random(23)
    intro = ["D", "D", "Gm", "D"]
    a = ["D", "Cm", "D", "D", "Gm", "Cm", "D", "D"]
    b = ["Gm", "Gm", "D", "D", "Cm", "Gm", "D", "D"]
    form = intro + a + b + a
    scale = scale_of("D", HIJAZ)
    mel_a = phrase(rng, a, scale, 62, 84, 74, {2})
    mel_b = phrase(rng, b, scale, 65, 86, 79, {2, 6})
    melody = arrange(((16, mel_a), (48, mel_b), (80, mel_a)))
    harp = midi.Track(0, 46, volume=84, pan=50, reverb=60)
    oud = midi.Track(1, 24, volume=78, pan=80, reverb=40)
    ney = midi.Track(2, 77, volume=82, pan=60, reverb=75)
    bass = midi.Track(3, 45, volume=78, pan=64, reverb=30)
    drums = midi.Track(9, None, volume=70, reverb=35)
    maqsum = [(0, 64, 78), (0.5, 62, 58), (1.5, 62, 55), (2, 64, 70), (3, 62, 58)]

    def play(offset):
        for bar, name in enumerate(form):
            root, q = chord(name)
            t = offset + bar * 4
            low = 50 + (root - 2) % 12
            arp = [low, low + q[1], low + q[2], low + 12, low + q[2] + 12, low + 12, low + q[2], low + q[1]]
            for i, p in enumerate(arp):
                harp.note(t + i * 0.5, 1.2, p, 52 + rng.randint(-4, 4))
            bass.note(t, 0.8, 38 + (root - 2) % 12, 74)
            bass.note(t + 2, 0.8, 38 + (root - 2 + q[2]) % 12, 64)
            if bar >= 4:  # the plucked strings answer on the off-beats once the tune starts
                for i in (1, 3, 5, 7):
                    oud.note(t + i * 0.5, 0.4, low + 12 + q[i % 3 if i % 3 < len(q) else 0], 46)
            for half in (0, 2):
                for at, key, v in maqsum:
                    if at < 2:
                        drums.note(t + half + at, 0.2, key, v + rng.randint(-6, 6))
            drums.note(t + 1.5, 0.2, 54, 34)
            drums.note(t + 3.5, 0.2, 54, 34)
        place(ney, melody, offset, 74, rng)

    return 100, len(form) * 4, [harp, oud, ney, bass, drums], play


def evening():
    """F major, electric piano and vibraphone over a brushed swing; 72 beats a minute."""
    rng = random.Random(5)
    a = ["Fmaj7", "Dm7", "Gm7", "C7", "Am7", "Dm7", "Gm7", "C7"]
    b = ["Bbmaj7", "Bbm6", "Am7", "D7", "Gm7", "C7", "Fmaj7", "C7"]
    form = a + b + a
    scale = scale_of("F", MAJOR)
    mel_a = phrase(rng, a, scale, 65, 84, 72, {0, 5})
    mel_b = phrase(rng, b, scale, 65, 86, 74, {5, 9})
    melody = arrange(((0, mel_a), (32, mel_b), (64, mel_a)))
    keys = midi.Track(0, 4, volume=80, pan=56, reverb=55, chorus=30)
    vibes = midi.Track(1, 11, volume=78, pan=76, reverb=70)
    bass = midi.Track(2, 35, volume=86, pan=64, reverb=25)
    pad = midi.Track(3, 49, volume=40, pan=64, reverb=85)
    drums = midi.Track(9, None, volume=56, reverb=40)
    swing = 2 / 3

    def play(offset):
        for bar, name in enumerate(form):
            root, q = chord(name)
            t = offset + bar * 4
            low = 53 + (root - 5) % 12          # F3 and up
            voicing = [low + i for i in q[1:]] + [low + 14]
            for at in (0, 1 + swing):
                for p in voicing:
                    keys.note(t + at, 0.9 if at == 0 else 1.2, p, 54 + rng.randint(-4, 4))
            walk = [0, q[1], q[2], (q[2] + 2) if bar % 2 else (q[1] + 2)]
            for i, s in enumerate(walk):
                bass.note(t + i, 0.9, 41 + (root - 5 + s) % 12, 70 - 6 * (i % 2))
            for p in voicing[:3]:
                pad.note(t, 3.95, p + 12, 34)
            for beat in range(4):
                drums.note(t + beat, 0.3, 51, 44)
                if beat % 2:
                    drums.note(t + beat + swing, 0.2, 51, 34)
                    drums.note(t + beat, 0.2, 44, 40)
        place(vibes, melody, offset, 70, rng)

    return 72, len(form) * 4, [keys, vibes, bass, pad, drums], play


TRACKS = {"TeaGarden": tea_garden, "Courtyard": courtyard, "Evening": evening}


def make(out_dir, work):
    names = []
    for name, compose in TRACKS.items():
        tempo, beats, tracks, play = compose()
        play(0)
        play(beats)
        mid = os.path.join(work, name + ".mid")
        midi.write(mid, tempo, tracks)
        wav = os.path.join(work, name + ".wav")
        render.fluid(mid, wav, gain=0.55)
        loop = round(beats * 60 / tempo * render.RATE)
        cut = os.path.join(work, name + "-loop.wav")
        render.sox(wav, cut, "trim", f"{loop}s", f"{loop}s", "norm", -8)
        render.encode(cut, os.path.join(out_dir, name + ".ogg"), 1)
        names.append(name)
    return names
