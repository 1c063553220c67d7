#!/usr/bin/env python3
"""Writes the demo game's background music and sound ids (16-bit mono WAV).

content/BG1.wav is the background music (a four-second loop of soft chords): music is
loaded by the path the settings name ("BG1"). Sound ids are names under the settings'
audio folder: content/Audio/Ptx005.wav is the close-up zoom sound, content/Audio/Pdj004.wav
the item pick-up sound. Run from anywhere: tools/make_audio_clips.py. The output is
deterministic.
"""
import math
import pathlib
import struct
import wave

RATE = 11025


def write(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def note(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def music_loop():
    """Four chords of one second each; every chord fades in and out so the loop joins."""
    chords = [(57, 60, 64), (53, 57, 60), (55, 59, 62), (52, 55, 59)]
    samples = []
    for chord in chords:
        count = RATE
        for i in range(count):
            t = i / RATE
            envelope = min(1.0, t / 0.08) * min(1.0, (1.0 - t) / 0.25)
            value = sum(math.sin(2 * math.pi * note(m) * t) for m in chord) / len(chord)
            samples.append(0.35 * envelope * value)
    return samples


def zoom(seconds=0.35):
    """A rising sweep."""
    samples = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        frequency = 300 + 900 * (t / seconds) ** 2
        phase += 2 * math.pi * frequency / RATE
        envelope = min(1.0, t / 0.02) * min(1.0, (seconds - t) / 0.1)
        samples.append(0.5 * envelope * math.sin(phase))
    return samples


def pickup(seconds=0.3):
    """Two quick bright notes."""
    samples = []
    half = seconds / 2
    for i in range(int(seconds * RATE)):
        t = i / RATE
        local = t if t < half else t - half
        frequency = note(76) if t < half else note(83)
        envelope = min(1.0, local / 0.01) * math.exp(-local * 12)
        samples.append(0.5 * envelope * math.sin(2 * math.pi * frequency * local))
    return samples


def main():
    content = pathlib.Path(__file__).resolve().parent.parent / "content"
    audio = content / "Audio"
    write(content / "BG1.wav", music_loop())
    write(audio / "Ptx005.wav", zoom())
    write(audio / "Pdj004.wav", pickup())


if __name__ == "__main__":
    main()
