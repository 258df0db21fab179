"""A small Standard MIDI File writer: tracks of notes and controller settings, in beats."""

import struct


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, channel, program=None, volume=100, pan=64, reverb=40, chorus=0):
        self.channel = channel
        self.events = []  # (tick-in-beats, order, bytes)
        if program is not None:
            self.events.append((0.0, 0, bytes([0xC0 | channel, program])))
        for cc, value in ((7, volume), (10, pan), (91, reverb), (93, chorus)):
            self.events.append((0.0, 0, bytes([0xB0 | channel, cc, value])))

    def note(self, beat, length, pitch, velocity=80):
        pitch = max(0, min(127, int(pitch)))
        velocity = max(1, min(127, int(velocity)))
        self.events.append((beat, 2, bytes([0x90 | self.channel, pitch, velocity])))
        self.events.append((beat + length, 1, bytes([0x80 | self.channel, pitch, 0])))

    def controller(self, beat, cc, value):
        self.events.append((beat, 0, bytes([0xB0 | self.channel, cc, max(0, min(127, int(value)))])))

    def chunk(self, ticks_per_beat):
        data = bytearray()
        last = 0
        for beat, _, payload in sorted(self.events, key=lambda e: (e[0], e[1])):
            tick = int(round(beat * ticks_per_beat))
            data += _varlen(tick - last) + payload
            last = tick
        data += b"\x00\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def write(path, tempo_bpm, tracks, ticks_per_beat=480):
    tempo = int(round(60_000_000 / tempo_bpm))
    head = bytearray(b"\x00\xFF\x51\x03" + tempo.to_bytes(3, "big") + b"\x00\xFF\x2F\x00")
    conductor = b"MTrk" + struct.pack(">I", len(head)) + bytes(head)
    body = conductor + b"".join(t.chunk(ticks_per_beat) for t in tracks)
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks) + 1, ticks_per_beat) + body)
