#!/usr/bin/python3
"""Makes assets/audio/{ui,music,places}/*.opus, and measures what the decoder gives back.

    art/sound/make.py [PATTERN...]      for example "music/*"; everything by default

Fails when a sound is too close to full scale, misses its loudness, or clicks at its ends or at its loop's seam.
"""

import fnmatch
import subprocess
import sys
import zlib
from pathlib import Path

import numpy as np

import effects
import music
import places
from synth import RATE, faded, loudness, panned, rms, seed

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "audio"

# Folder, recipes, whether they loop, kbit/s for each channel.
COLLECTIONS = [
    ("ui", effects.SOUNDS, False, 40),
    ("music", music.LOOPS, True, 32),
    ("places", places.LOOPS, True, 24),
    ("places", places.SOUNDS, False, 40),
]

MOMENT = 0.4  # seconds
MAX_PEAK = -3  # dBFS
MAX_EDGE = -54  # dBFS, at the first and last sample
MAX_LOUDNESS_ERROR = 1.5  # LU
MAX_SEAM = 5  # the kink at the seam, in multiples of the usual kink around it
OVERHANG = 2400  # frames by which a loop runs on; the player blends them into its beginning


def decibels(value):
    return 20 * np.log10(max(value, 1e-6))


def trimmed(signal):
    """Without the inaudible end of its tail."""
    level = np.abs(panned(signal)).max(axis=1)
    end = np.flatnonzero(level > level.max() * 0.002)[-1]
    lead_in = np.zeros((RATE // 250,) + signal.shape[1:])
    return np.concatenate([lead_in, faded(signal[:end], 0.001, 0.04)])


def encode(signal, path, bitrate, loops):
    channels = signal.ndim
    options = f"--quiet --raw --raw-bits 24 --raw-rate {RATE} --raw-chan {channels} --music --no-phase-inv --padding 0"
    options += f" --bitrate {bitrate * channels} --serial {zlib.crc32(path.name.encode()) >> 1}"
    if loops:
        options += f" --comment LOOPLENGTH={len(signal)}"
        signal = np.concatenate([signal, signal[:OVERHANG]])
    samples = np.round(signal.ravel() * 2**23).astype("<i4").view(np.uint8).reshape(-1, 4)[:, :3]
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["opusenc", *options.split(), "-", path], input=samples.tobytes(), check=True)


def decode(path, original):
    """What the player makes of the file."""
    command = ["opusdec", "--quiet", "--float", "--rate", str(RATE), path, "-"]
    samples = np.frombuffer(subprocess.run(command, capture_output=True, check=True).stdout, "<f4")
    heard, overhang = samples[: original.size].copy(), samples[original.size :]
    heard[: len(overhang)] += (overhang - heard[: len(overhang)]) * np.linspace(1, 0, len(overhang))
    return heard.reshape(original.shape)


def seam_kink(signal):
    around = 2400
    kinks = np.diff(np.concatenate([signal[-around:], signal[:around]]), 2, axis=0)
    return np.abs(kinks[around - 2 : around]).max() / rms(kinks)


def make(name, target, recipe, loops, bitrate):
    """Returns whether the sound passed."""
    seed(name)
    signal = recipe() if loops else trimmed(recipe())
    window = None if loops else MOMENT
    signal = signal * 10 ** ((target - loudness(signal, window)) / 20)
    path = OUTPUT / f"{name}.opus"
    encode(signal, path, bitrate, loops)

    heard = decode(path, signal)
    peak, level = decibels(np.abs(heard).max()), loudness(heard, window)
    click, limit = (seam_kink(heard), MAX_SEAM) if loops else (decibels(np.abs(heard[[0, -1]]).max()), MAX_EDGE)
    passed = peak <= MAX_PEAK and abs(level - target) <= MAX_LOUDNESS_ERROR and click <= limit
    print(
        f"{name:32} {len(heard) / RATE:5.1f} s {path.stat().st_size // 1024:4} KB  peak {peak:5.1f}  {level:5.1f} LUFS"
        f"  {'seam' if loops else 'edge'} {click:6.1f}{'' if passed else '  FAILED'}"
    )
    return passed


def main(patterns):
    results = [
        make(f"{folder}/{name}", target, recipe, loops, bitrate)
        for folder, recipes, loops, bitrate in COLLECTIONS
        for name, (target, recipe) in recipes.items()
        if any(fnmatch.fnmatch(f"{folder}/{name}", pattern) for pattern in patterns)
    ]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] or ["*"]))
