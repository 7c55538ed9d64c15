#!/usr/bin/python3
"""Renders the music and the effects into Resources/Sound/."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from effects import EFFECTS
from music import SONGS
from sequencer import render
from synth import RATE, amplitude, samples

FOLDER = Path(__file__).resolve().parents[2] / "Resources" / "Sound"
MUSIC_LEVEL = -24  # decibels below full scale, over the whole song
HIGHEST_PEAK = -4  # leaves room for sounds that play together
MOMENT = 0.05  # seconds over which an effect's loudness is taken

# At this rate the first frame has room for the header that tells a decoder how much silence the
# encoder added at each end. Without that header a loop has a gap.
KILOBITS_PER_SECOND = 128


def loudest_moment(sound):
    window = samples(MOMENT)
    return np.sqrt(np.convolve(sound**2, np.ones(window) / window).max())


def write_mp3(name, sound):
    if np.abs(sound).max() > amplitude(HIGHEST_PEAK):
        raise ValueError(f"{name} peaks above {HIGHEST_PEAK} dB")
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as writer:
            writer.setnchannels(sound.ndim)
            writer.setsampwidth(2)
            writer.setframerate(RATE)
            writer.writeframes(np.round(sound * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-b", str(KILOBITS_PER_SECOND),
                        source.name, FOLDER / f"{name}.mp3"], check=True)


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, song in SONGS.items():
        track = render(song)
        write_mp3(name, track * amplitude(MUSIC_LEVEL) / track.std())
    for name, (level, sound) in EFFECTS.items():
        write_mp3(name, sound * amplitude(level) / loudest_moment(sound))
    print(f"Baked {len(SONGS)} songs and {len(EFFECTS)} effects")


if __name__ == "__main__":
    main()
