"""The table's own noises, synthesised here: tiles set down on felt, the shuffle, coins and
the button click. Each is built from decaying tones and filtered noise, then shaped by sox."""

import math
import os
import random
import struct
import wave

import render

RATE = render.RATE


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def add(buf, at, part, gain=1.0):
    start = int(at * RATE)
    if start + len(part) > len(buf):
        buf.extend([0.0] * (start + len(part) - len(buf)))
    for i, v in enumerate(part):
        buf[start + i] += v * gain


def lowpass(part, cutoff):
    a = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for v in part:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(part, cutoff):
    low = lowpass(part, cutoff)
    return [v - l for v, l in zip(part, low)]


def noise(rng, seconds, decay):
    n = int(seconds * RATE)
    return [rng.uniform(-1, 1) * math.exp(-i / (decay * RATE)) for i in range(n)]


def tone(freq, seconds, decay, end_freq=None, phase=0.0):
    n = int(seconds * RATE)
    out, ph = [], phase
    for i in range(n):
        f = freq if end_freq is None else freq + (end_freq - freq) * i / n
        ph += 2 * math.pi * f / RATE
        out.append(math.sin(ph) * math.exp(-i / (decay * RATE)))
    return out


def tap(rng, hardness=1.0, felt=True):
    """One tile meeting the table: a body thump, the tile's own short ring, a noise tick."""
    part = tone(150 * rng.uniform(0.9, 1.1), 0.09, 0.018, end_freq=95)
    ring = [0.0] * len(part)
    for f, g in ((2300, 0.30), (3700, 0.18), (5200, 0.08)):
        ring = [a + g * b for a, b in zip(ring, tone(f * rng.uniform(0.96, 1.04), 0.09, 0.006 + 0.004 * hardness))]
    tick = lowpass(noise(rng, 0.09, 0.004), 2600 if felt else 6000)
    return [0.9 * a + hardness * (0.6 * b + 0.7 * c) for a, b, c in zip(part, ring, tick)]


def clack(rng):
    """Two tiles knocking together while they are shuffled."""
    out = [0.0] * int(0.04 * RATE)
    for _ in range(4):  # a few short modes at random: a knock, not a beep
        f = rng.uniform(1400, 6000)
        out = [a + rng.uniform(0.3, 1.0) * b for a, b in zip(out, tone(f, 0.04, rng.uniform(0.0015, 0.004)))]
    return [0.5 * a + 0.8 * b for a, b in zip(out, highpass(noise(rng, 0.04, 0.002), 1200))]


def slide(rng, seconds, peak_at, cutoff=1800):
    """A tile dragged over felt: soft filtered noise that swells and fades."""
    n = int(seconds * RATE)
    raw = [rng.uniform(-1, 1) for _ in range(n)]
    shaped = highpass(lowpass(raw, cutoff), 300)
    env = []
    for i in range(n):
        t = i / RATE
        env.append(math.sin(math.pi * min(1.0, t / peak_at) / 2) if t < peak_at else
                   math.cos(math.pi / 2 * (t - peak_at) / max(1e-3, seconds - peak_at)))
    return [s * e for s, e in zip(shaped, env)]


def one_bone(rng):
    buf = silence(0.16)
    add(buf, 0.004, tap(rng, 0.8))
    return buf


def double_bone(rng):
    buf = silence(0.26)
    add(buf, 0.004, tap(rng, 1.0))
    add(buf, 0.075, tap(rng, 0.6), 0.55)  # the tile settles
    return buf


def hit_table(rng):
    buf = silence(0.22)
    add(buf, 0.004, tap(rng, 1.4, felt=False), 1.2)
    add(buf, 0.004, tone(90, 0.2, 0.05), 0.5)  # the table itself answers
    return buf


def pick_from_table(rng):
    buf = silence(0.28)
    add(buf, 0.0, slide(rng, 0.22, 0.12), 0.45)
    add(buf, 0.2, tap(rng, 0.35), 0.5)
    return buf


def shuffle(rng, seconds):
    buf = silence(seconds)
    add(buf, 0.0, lowpass(slide(rng, seconds - 0.05, seconds * 0.3, cutoff=2000), 3000), 0.6)
    t = 0.02
    while t < seconds - 0.12:
        add(buf, t, clack(rng), rng.uniform(0.25, 0.75))
        t += rng.uniform(0.018, 0.09)
    return buf


def coins(rng):
    buf = silence(0.75)
    t = 0.0
    for _ in range(7):
        f = rng.uniform(2000, 3100)
        part = [0.0] * int(0.35 * RATE)
        for ratio, g in ((1.0, 0.6), (2.76, 0.35), (5.4, 0.2), (8.93, 0.1)):
            part = [a + g * b for a, b in zip(part, tone(f * ratio if f * ratio < 18000 else 17000, 0.35,
                                                         rng.uniform(0.05, 0.12) / ratio ** 0.3))]
        add(buf, t, part, rng.uniform(0.5, 0.9))
        t += rng.uniform(0.035, 0.08)
    return buf


def pass_knock(rng):
    """Two knocks on the table's wooden edge: how a player says "pass" without a word."""
    buf = silence(0.42)
    for at, gain in ((0.004, 1.0), (0.2, 0.85)):
        add(buf, at, tap(rng, 1.5, felt=False), gain)
        add(buf, at, tone(110 * rng.uniform(0.95, 1.05), 0.18, 0.035), 0.7 * gain)
    return buf


def button_click(rng):
    buf = silence(0.07)
    add(buf, 0.002, tone(1100, 0.05, 0.008, end_freq=520), 0.9)
    add(buf, 0.002, lowpass(noise(rng, 0.02, 0.002), 4000), 0.4)
    return buf


def wheel_tick(rng):
    """The fortune wheel's flapper snapping past a peg: short, dry and bright, since it
    repeats many times a second while the wheel runs fast."""
    buf = silence(0.06)
    add(buf, 0.001, tone(2400, 0.03, 0.004, end_freq=1800), 0.8)
    add(buf, 0.001, tone(5200, 0.02, 0.0015), 0.35)
    add(buf, 0.0, highpass(noise(rng, 0.02, 0.0012), 2500), 0.6)
    add(buf, 0.002, tone(420, 0.04, 0.008), 0.35)  # the peg's body
    return buf


# name: (maker, sox effects after synthesis, peak level in dB)
EFFECTS = {
    "oneBone": (one_bone, ["lowpass", 5000, "reverb", 10, 50, 30], -8),
    "doubleBone": (double_bone, ["lowpass", 5500, "reverb", 10, 50, 30], -7),
    "hitTable": (hit_table, ["reverb", 12, 50, 35], -6),
    "pickFromTable": (pick_from_table, ["reverb", 8, 50, 30], -10),
    "shuffle1": (lambda rng: shuffle(rng, 1.25), ["lowpass", 7000, "reverb", 12, 50, 40], -6),
    "shuffle2": (lambda rng: shuffle(rng, 1.05), ["lowpass", 7000, "reverb", 12, 50, 40], -6),
    "coinsAdd": (coins, ["reverb", 18, 50, 50], -7),
    "ButtonClick": (button_click, [], -10),
    "wheelTick": (wheel_tick, [], -12),
}

KNOCK = (pass_knock, ["lowpass", 6000, "reverb", 14, 50, 35], -5)


def write_wav(path, buf):
    peak = max(1e-9, max(abs(v) for v in buf))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(v / peak * 30000)) for v in buf))


def make_one(name, recipe, seed, out_ogg, work):
    maker, shaping, level = recipe
    buf = maker(random.Random(seed))
    raw = os.path.join(work, name + "-raw.wav")
    shaped = os.path.join(work, name + ".wav")
    write_wav(raw, buf)
    # The reverb's tail is kept inside the clip's own length, ending in a short fade.
    seconds = len(buf) / RATE
    render.sox(raw, shaped, *shaping, "trim", 0, seconds, "fade", "t", 0.001, seconds, 0.02, "norm", level)
    render.encode(shaped, out_ogg, 4)


def make(out_dir, work):
    for i, (name, recipe) in enumerate(EFFECTS.items()):
        make_one(name, recipe, 1000 + i, os.path.join(out_dir, name + ".ogg"), work)
    return list(EFFECTS)
