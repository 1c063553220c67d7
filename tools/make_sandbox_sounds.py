#!/usr/bin/env python3
"""Writes the sounds of the Sandbox scene into content/Sounds/ (16-bit mono WAV).

Run from the repository root: tools/make_sandbox_sounds.py. The output is deterministic.
"""
import math
import pathlib
import random
import struct
import wave

RATE = 22050


def write(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def door_creak(seconds=0.6):
    """A falling, wobbling tone with a little grit, fading in and out."""
    rng = random.Random(7)
    samples = []
    phase = 0.0
    count = int(seconds * RATE)
    for i in range(count):
        t = i / RATE
        frequency = 420 - 260 * (t / seconds) + 25 * math.sin(2 * math.pi * 9 * t)
        phase += 2 * math.pi * frequency / RATE
        envelope = min(1.0, t / 0.05) * min(1.0, (seconds - t) / 0.15)
        tone = 0.6 * math.sin(phase) + 0.25 * math.sin(2 * phase + 0.5)
        samples.append(envelope * (tone + 0.08 * (rng.random() * 2 - 1)) * 0.8)
    return samples


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    write(root / "content" / "Sounds" / "DoorOpen.wav", door_creak())


if __name__ == "__main__":
    main()
