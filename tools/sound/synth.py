"""A small chiptune synthesiser. A sound is a numpy array of mono samples at RATE."""

import re
from dataclasses import dataclass
from typing import Callable

import numpy as np

RATE = 44100
HIGHEST_PARTIAL = 9000  # Hz; nothing is made above it, so nothing aliases or hisses
TABLE_SIZE = 2048
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_class(name):
    """Semitones above C of a name such as "F#" or "Bb"."""
    return SEMITONES[name[0]] + name[1:].count("#") - name[1:].count("b")


def pitch(name):
    """The key number of a name such as "F#4"; middle C, "C4", is 60."""
    letter, octave = re.fullmatch(r"([A-G][#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + pitch_class(letter)


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample of a sound of this length."""
    return np.arange(samples(seconds)) / RATE


# A waveform gives the strengths of the harmonics numbered n.


def sine(n):
    return 1.0 * (n == 1)


def triangle(n):
    return np.sin(np.pi * n / 2) / n**2


def saw(n):
    return 1 / n


def pulse(duty):
    return lambda n: np.sin(np.pi * n * duty) / n


def chime(n):
    return sine(n) + 0.3 * (n == 3) + 0.15 * (n == 4) + 0.05 * (n == 7)


square = pulse(0.5)


def oscillate(waveform, frequency, brightness):
    """Follows an array of frequencies. Harmonics roll off above `brightness` hertz."""
    n = np.arange(1, min(HIGHEST_PARTIAL // frequency.max(), TABLE_SIZE // 8) + 1)
    strengths = waveform(n) / np.sqrt(1 + (n * frequency.mean() / brightness) ** 4)
    table = np.fft.irfft(np.concatenate(([0], -1j * strengths)), TABLE_SIZE)
    position = np.cumsum(frequency) * TABLE_SIZE / RATE
    return np.interp(position, np.arange(TABLE_SIZE), table / table.std(), period=TABLE_SIZE)


def envelope(seconds, attack, decay, release, sustain=0.0):
    """Rises from silence, sinks towards `sustain` with the time constant `decay`, ends silent."""
    time = clock(seconds)
    level = sustain + (1 - sustain) * np.exp(-time / decay)
    return level * np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)


@dataclass(frozen=True)
class Voice:
    """An instrument. Times are in seconds and the depth of the vibrato in semitones."""

    waveform: Callable
    brightness: float = 2500
    attack: float = 0.004
    decay: float = 0.15
    sustain: float = 0.0
    release: float = 0.03
    vibrato: float = 0.0
    vibrato_rate: float = 5.5
    vibrato_onset: float = 0.3

    def play(self, keys, seconds):
        """One note, gliding evenly through the key numbers if there are several."""
        time = clock(seconds)
        key = np.interp(time, np.linspace(0, seconds, len(keys)), keys)
        depth = self.vibrato * np.minimum(time / self.vibrato_onset, 1) ** 2
        key += depth * np.sin(2 * np.pi * self.vibrato_rate * time)
        loudness = envelope(seconds, self.attack, self.decay, self.release, self.sustain)
        return oscillate(self.waveform, hertz(key), self.brightness) * loudness

    def glide(self, names, seconds):
        """One note through pitches such as "C4 G4 E4"."""
        return self.play([pitch(name) for name in names.split()], seconds)

    def run(self, names, gap, ring):
        """Separate notes, `gap` seconds apart and each `ring` seconds long."""
        notes = enumerate(names.split())
        return mix(*(after(index * gap, self.glide(name, ring)) for index, name in notes))


def noise(seconds, low, high, decay, attack=0.002):
    """A burst of noise between two frequencies, the same on every bake."""
    count = samples(seconds)
    spectrum = np.fft.rfft(np.random.RandomState(count + low).standard_normal(count))
    frequency = np.fft.rfftfreq(count, 1 / RATE)
    band = (frequency / low) ** 2 / (1 + (frequency / low) ** 2) / (1 + (frequency / high) ** 6)
    burst = np.fft.irfft(spectrum * band, count)
    return burst / burst.std() * envelope(seconds, attack, decay, seconds / 3)


def after(seconds, sound):
    return np.pad(sound, (samples(seconds), 0))


def mix(*sounds):
    total = np.zeros(max(len(sound) for sound in sounds))
    for sound in sounds:
        total[: len(sound)] += sound
    return total


def echo(sound, delay, feedback, repeats=3):
    return mix(*(after(n * delay, sound * feedback**n) for n in range(repeats + 1)))


def amplitude(decibels):
    return 10 ** (decibels / 20)
