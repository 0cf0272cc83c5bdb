"""Building blocks for the sounds: notes, instruments, noise, rooms and loudness.

A signal is a float array at 48 kHz, of shape (frames,) or (frames, 2). Filters and rooms work on the spectrum, so they
treat a signal as a circle: what they do to a loop is seamless. Everything tuned is in C major.
"""

import numpy as np

RATE = 48000
TAU = 2 * np.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

rng = np.random.default_rng()


def seed(name):
    """Makes a sound's randomness depend on its name alone."""
    rng.bit_generator.state = np.random.default_rng(list(name.encode())).bit_generator.state


def hz(note):
    """The frequency of a note such as "C5"."""
    return 440 * 2 ** ((SEMITONES[note[0]] + 12 * (int(note[1]) + 1) - 69) / 12)


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def curve(seconds, *values):
    """Runs through the values at even distances."""
    return np.interp(np.linspace(0, 1, frames(seconds)), np.linspace(0, 1, len(values)), values)


def swell(seconds, peak=0.5):
    """Rises from silence to 1 at the given share of its length, and falls back."""
    return np.sin(np.interp(np.linspace(0, 1, frames(seconds)), [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def per_frame(signal, factors):
    return signal * (factors if signal.ndim == 1 else factors[:, None])


def faded(signal, attack=0.003, release=0.03):
    t = np.arange(len(signal)) / RATE
    edges = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return per_frame(signal, np.sin(edges * np.pi / 2) ** 2)


def panned(signal, pan=0.0):
    return signal if signal.ndim == 2 else np.outer(signal, np.sqrt([1 - pan, 1 + pan]))


def rms(signal):
    return np.sqrt(np.mean(signal**2))


class Track:
    """A stereo stretch of time to put sounds on. What runs over the end comes back in at the start."""

    def __init__(self, seconds):
        self.seconds = seconds
        self.signal = np.zeros((frames(seconds), 2))

    def add(self, at, sound, gain=1.0, pan=0.0):
        self.signal[(frames(at) + np.arange(len(sound))) % len(self.signal)] += panned(sound, pan) * gain
        return self

    def scatter(self, count, make, gain=1.0):
        """Puts `count` sounds at random times and places, most of them far away."""
        for _ in range(count):
            self.add(rng.uniform(0, self.seconds), make(), gain * rng.uniform(0.4, 1) ** 2, rng.uniform(-0.8, 0.8))
        return self


def layered(*parts):
    """Sums parts of the form (time, sound, gain) or (time, sound, gain, pan)."""
    track = Track(max(at + len(sound) / RATE for at, sound, *_ in parts) + 0.01)
    for part in parts:
        track.add(*part)
    return track.signal


# Filters, noise and rooms


def shaped(signal, response):
    """Filters by a function that gives the gain for each frequency."""
    gains = response(np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3))
    return np.fft.irfft(per_frame(np.fft.rfft(signal, axis=0), gains), len(signal), axis=0)


def band(signal, low, high):
    return shaped(signal, lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4)))


def noise(seconds, low, high, stereo=False):
    """Pink noise between two frequencies, with an RMS of 1."""
    white = rng.standard_normal((frames(seconds), 2) if stereo else frames(seconds))
    pink = band(shaped(white, lambda f: np.maximum(f, low / 2) ** -0.5), low, high)
    return pink / rms(pink)


def drift(seconds, speed):
    """Wanders between 0 and 1, about `speed` times a second, and ends where it began."""
    wander = shaped(rng.standard_normal(frames(seconds)), lambda f: np.exp(-((f / speed) ** 2)))
    return (wander - wander.min()) / np.ptp(wander)


def glide(frequencies, harmonics=(1,)):
    """A tone that follows a curve of frequencies."""
    phase = TAU * np.cumsum(frequencies) / RATE
    return sum(gain * np.sin(phase * number) for number, gain in enumerate(harmonics, 1))


def whoosh(seconds, *frequencies, peak=0.5, width=0.5):
    """Air whose colour follows the frequencies."""
    centre = curve(seconds, *frequencies)
    air = noise(seconds, 20, min(frequencies) * width) * glide(centre) + 0.2 * noise(seconds, 200, 2500)
    return air * swell(seconds, peak)


def room(signal, seconds, wet, loop=False):
    """Adds reverberation that dies away over `seconds`, its highs first."""
    t = clock(seconds)
    impulse = sum(
        per_frame(band(rng.standard_normal((len(t), 2)), low, high), np.exp(-6.9 * t / (seconds * share)))
        for low, high, share in [(150, 1200, 1), (1200, 5000, 0.55)]
    )
    impulse = faded(impulse, 0.025, seconds / 10)
    impulse /= np.sqrt(np.sum(impulse**2, axis=0))
    dry = panned(signal) if loop else np.pad(panned(signal), ((0, len(t)), (0, 0)))
    size = len(dry) if loop else 1 << len(dry).bit_length()
    echo = np.fft.irfft(np.fft.rfft(dry, size, axis=0) * np.fft.rfft(impulse, size, axis=0), size, axis=0)
    return dry + wet * echo[: len(dry)]


# Instruments


def struck(frequency, seconds, partials, attack=0.003):
    """Decaying partials of the form (ratio, gain, share of the ring time)."""
    t = clock(seconds)
    tone = sum(
        gain * np.sin(TAU * frequency * ratio * t) * np.exp(-5.5 * t / (seconds * share))
        for ratio, gain, share in partials
        if frequency * ratio < 11000
    )
    return faded(tone, attack, seconds / 5)


def marimba(note, seconds=0.5):
    return struck(hz(note), seconds, [(1, 1, 1), (4, 0.22, 0.25), (10, 0.04, 0.08)])


def kalimba(note, seconds=1.0):
    return struck(hz(note), seconds, [(1, 1, 1), (2, 0.12, 0.5), (3, 0.06, 0.3), (6, 0.09, 0.08)])


def celesta(note, seconds=1.2):
    return struck(hz(note), seconds, [(1, 1, 1), (2, 0.25, 0.6), (3, 0.08, 0.4), (4, 0.1, 0.22), (6, 0.02, 0.1)])


def guitar(note, seconds=2.0):
    strings = [(n, abs(np.sin(np.pi * n * 0.19)) / n**1.7, 1 / (1 + 0.35 * (n - 1))) for n in range(1, 11)]
    return 1.5 * struck(hz(note), seconds, strings, 0.005)


def bass(note, seconds=1.5):
    return struck(hz(note), seconds, [(1, 1, 1.3), (2, 0.5, 0.9), (3, 0.2, 0.5), (4, 0.07, 0.3)], 0.012)


def piano(note, seconds=3.0):
    """An electric piano: a sine that is brighter at first."""
    t = clock(seconds)
    phase = TAU * hz(note) * t
    tone = np.sin(phase + (0.25 + 0.9 * np.exp(-4 * t)) * np.sin(phase)) * np.exp(-4 * t / seconds)
    return faded(band(faded(tone, 0.006, seconds / 4), 60, 6000))


def pad(notes, seconds):
    t = clock(seconds)

    def voice(frequency):
        return sum(np.sin(TAU * frequency * n * t + rng.uniform(0, TAU)) / n**2 for n in (1, 2, 3))

    sides = [
        sum(voice(hz(note)) + 0.4 * voice(hz(note) * detune) for note in notes.split()) for detune in (0.997, 1.003)
    ]
    return faded(np.stack(sides, axis=1) / len(notes.split()), seconds * 0.3, seconds * 0.35)


def pop(start, end, seconds=0.09):
    """A bubble that slides from one note to another."""
    t = clock(seconds)
    slide = hz(end) + (hz(start) - hz(end)) * np.exp(-7 * t / seconds)
    return faded(glide(slide, (1, 0.12)) * np.exp(-4 * t / seconds), 0.003, seconds / 3)


def puff(seconds, low, high, attack=0.002):
    """A short burst of noise: a tick, a shaker or a thud, by its colour."""
    return faded(noise(seconds, low, high) * np.exp(-5 * clock(seconds) / seconds), attack, seconds / 3)


def run(instrument, notes, step, seconds, gains=(1, 1)):
    """Notes one after the other, from left to right."""
    names = notes.split()
    levels = np.linspace(*gains, len(names))
    pans = np.linspace(-0.3, 0.3, len(names)) if len(names) > 1 else [0]
    return layered(*((i * step, instrument(name, seconds), levels[i], pans[i]) for i, name in enumerate(names)))


# Loudness


def loudness(signal, window=None):
    """K-weighted loudness in LUFS: of the whole, or of the loudest `window` seconds."""
    stereo = np.pad(panned(signal), ((0, frames(window or 0)), (0, 0)))
    weighted = shaped(
        stereo, lambda f: f**2 / (f**2 + 38**2) * np.sqrt((1 + 2.5 * (f / 1680) ** 4) / (1 + (f / 1680) ** 4))
    )
    power = np.sum(weighted**2, axis=1)
    if window:
        sums = np.concatenate([[0], np.cumsum(power)])
        power = np.max(sums[frames(window) :] - sums[: -frames(window)]) / frames(window)
    return -0.691 + 10 * np.log10(np.mean(power))
