"""What is heard in the town: a bed for each place, the weather, traffic, and small things that happen now and then."""

import numpy as np

from synth import TAU, Track, band, celesta, clock, curve, drift, faded, glide, hz, layered, noise, pad, panned
from synth import per_frame, piano, pop, puff, rms, rng, room, run, struck, swell, whoosh

BED = 24  # seconds
VOWELS = [(730, 1090), (530, 1840), (390, 1990), (570, 840), (440, 1020), (660, 1720)]
HIGH_NOTES = "C7 D7 E7 G7 A7".split()


def mono(signal):
    return panned(signal).mean(axis=1)


def unit(signal):
    return signal / rms(signal)


def repeated(count, gap, make, fall=0.0):
    times = np.cumsum(rng.uniform(0.8, 1.2, count) * gap)
    return mono(layered(*((at - times[0], make(), (1 - fall) ** i) for i, at in enumerate(times))))


def scattered(count, make, gain=1.0):
    return Track(BED).scatter(count, make, gain).signal


def air(low, high, depth=0.3, speed=0.2):
    """Noise that breathes."""
    return per_frame(noise(BED, low, high, stereo=True), 1 - depth + depth * drift(BED, speed))


def hum(*notes):
    """Machinery. Each frequency fits the loop a whole number of times."""
    return panned(sum(np.sin(TAU * round(hz(note) * BED) / BED * clock(BED)) / (i + 1) for i, note in enumerate(notes)))


def within(signal, seconds, wet):
    return room(signal, seconds, wet, loop=True)


# Voices and animals


def call(seconds, pitches, formants, peak=0.3):
    """A throat: harmonics along a pitch line, coloured by resonances."""
    pitch = np.mean(pitches)
    numbers = np.arange(1, int(3000 / pitch) + 1)
    gains = sum(1 / (1 + ((numbers * pitch - formant) / 130) ** 2) for formant in formants) / numbers**0.7
    return glide(curve(seconds, *pitches), gains) * swell(seconds, peak)


def murmur(talkers):
    """People talking too far away to be understood."""
    track = Track(BED)
    for _ in range(talkers):
        pitch, pan, gain = rng.uniform(100, 230), rng.uniform(-0.8, 0.8), rng.uniform(0.5, 1)
        syllables = [
            call(rng.uniform(0.14, 0.3), pitch * rng.uniform(0.85, 1.2, 2), rng.choice(VOWELS)) for _ in range(24)
        ]
        at = rng.uniform(0, BED)
        end = at + BED
        while at < end:
            track.add(at, syllables[rng.integers(len(syllables))], gain * rng.uniform(0.4, 1), pan)
            at += rng.uniform(0.12, 0.22) if rng.random() < 0.9 else rng.uniform(0.5, 1.6)
    return unit(band(within(track.signal, 1.1, 2.0), 180, 1100))


def birdsong():
    def motif():
        seconds, pitches = rng.uniform(0.05, 0.16), rng.uniform(2300, 4400, 3)

        def chirp():
            return glide(curve(seconds, *pitches) * rng.uniform(0.97, 1.03), (1, 0.05)) * swell(seconds, 0.35)

        return repeated(rng.integers(2, 6), seconds * 1.5, chirp, 0.08)

    return repeated(rng.integers(1, 4), 0.6, motif)


def crickets():
    track = Track(BED)
    for pitch, count, gain, pan in [(4186, 50, 1, -0.6), (4699, 41, 0.5, 0.7), (3951, 33, 0.35, 0.1)]:
        chirp = np.sin(TAU * pitch * clock(0.14)) * np.sin(TAU * 14.3 * clock(0.14)) ** 2 * swell(0.14)
        for i in range(count):
            track.add(BED * i / count + rng.uniform(0, 0.05), chirp, gain * rng.uniform(0.5, 1), pan)
    return within(track.signal, 0.8, 0.5)


def hoots(*calls):
    """Calls of the form (time, seconds, pitches)."""
    return layered(
        *(
            (at, glide(curve(length, *pitches), (1, 0.15, 0.04)) * swell(length, 0.3), 1)
            for at, length, pitches in calls
        )
    )


def dove():
    return hoots((0, 0.25, (440, 494, 470)), (0.33, 0.6, (470, 523, 494, 440)), (1.1, 0.22, (440, 420)))


def owl():
    return hoots((0, 0.5, (370, 392, 370)), (1.0, 0.14, (370, 392)), (1.25, 0.9, (392, 400, 380, 392, 349)))


def dog():
    return repeated(2, 0.33, lambda: call(0.16, (330, 420, 260), (600, 1250), 0.2) + 0.06 * puff(0.16, 400, 1800, 0.02))


def duck():
    return repeated(4, 0.24, lambda: call(0.17, (240, 260, 200), (1000, 1500, 2300), 0.25), 0.2)


# Things


def clink(seconds=0.25, note=None):
    partials = [(1, 1, 1), (1.51, 0.5, 0.6), (2.32, 0.35, 0.4), (3.1, 0.15, 0.25)]
    return struck(hz(note or rng.choice(HIGH_NOTES)), seconds, partials, 0.001)


def bell(note, seconds):
    partials = [
        (0.5, 0.5, 1),
        (1, 1, 0.8),
        (1.003, 0.4, 0.8),
        (1.5, 0.3, 0.5),
        (2, 0.5, 0.45),
        (3, 0.2, 0.25),
        (4.07, 0.1, 0.15),
    ]
    return struck(hz(note), seconds, partials)


def cups():
    return repeated(rng.integers(2, 5), 0.13, clink, 0.25)


def steps():
    return repeated(9, 0.55, lambda: puff(0.08, 130, 900, 0.004), 0.1)


def typing():
    return repeated(rng.integers(7, 16), 0.13, lambda: puff(0.03, rng.uniform(600, 1300), 3200) * rng.uniform(0.4, 1))


def weights():
    return repeated(
        2,
        0.16,
        lambda: mono(layered((0, clink(0.35, rng.choice(["G5", "A5"])), 0.5), (0, pop("C3", "G2", 0.14), 1))),
        0.55,
    )


def beep(note, seconds=0.1):
    return faded(glide(curve(seconds, hz(note), hz(note)), (1, 0, 0.05)), 0.008, 0.03)


def trolley():
    return (
        repeated(46, 0.06, lambda: clink(0.05) * rng.uniform(0.1, 0.5))[: len(clock(2.4))] + 0.15 * noise(2.4, 100, 700)
    ) * swell(2.4)


def passing_car():
    return whoosh(rng.uniform(4, 7), 330, 360, 250, width=1.2)


def drop():
    seconds, pitch = rng.uniform(0.012, 0.035), rng.uniform(700, 3200)
    return faded(glide(curve(seconds, pitch, pitch * 1.5)) * np.exp(-4 * clock(seconds) / seconds), 0.001, 0.004)


def horn(*lengths):
    def blast(seconds):
        reeds = sum(glide(curve(seconds, hz(note), hz(note)), 1 / np.arange(1, 10)) for note in ("F4", "A4"))
        return faded(band(reeds, 300, 1800), 0.015, 0.05)

    return layered(*((0.22 * i, blast(seconds), 1) for i, seconds in enumerate(lengths)))


def engine():
    t = clock(3)
    firing = sum(np.sin(TAU * 49 * n * t + rng.uniform(0, TAU)) / n**1.1 for n in range(1, 12))
    return band(
        firing * (0.8 + 0.2 * drift(3, 9)) + 0.25 * noise(3, 100, 700) * (1 + 0.6 * np.sin(TAU * 49 * t)), 70, 700
    )


def thunder():
    rumble = per_frame(noise(7, 35, 220, stereo=True), 0.25 + drift(7, 5) ** 2)
    crack = per_frame(noise(7, 150, 1100, stereo=True), drift(7, 14) ** 2 * np.exp(-1.6 * clock(7)))
    return faded(per_frame(rumble + crack, np.exp(-0.45 * clock(7))), 0.25, 2.5)


def outside(signal):
    """A single source in the open, for the mixer to place."""
    return mono(room(signal, 0.9, 0.25))


def inside(signal):
    return mono(room(signal, 0.8, 0.5))


# Beds


def traffic(cars):
    return 0.6 * air(50, 380) + scattered(cars, passing_car, 2.0)


def leaves():
    return air(900, 4500, 0.8, 0.25)


def rain(drops, wash, low):
    pool = [drop() for _ in range(60)] + [puff(0.012, 1500, 6000, 0.001) * 0.5 for _ in range(60)]
    patter = scattered(drops, lambda: pool[rng.integers(len(pool))])
    return unit(within(patter, 0.4, 0.6)) + wash * air(low, 6000, 0.25)


def fountain():
    pool = [drop() for _ in range(200)]
    return mono(unit(scattered(7000, lambda: pool[rng.integers(len(pool))])) + 1.1 * air(350, 4500, 0.3, 3))


def wind(whistle):
    gust = drift(BED, 0.3)
    howl = sum(per_frame(noise(BED, low, low * 1.05, stereo=True), drift(BED, 0.4) ** 3) for low in (390, 520, 780))
    return per_frame(noise(BED, 70, 450, stereo=True) + whistle * howl, 0.25 + gust) + 0.25 * per_frame(
        leaves(), gust**2
    )


def sleet():
    grains = scattered(2600, lambda: struck(rng.uniform(3500, 7500), 0.012, [(1, 1, 1)], 0.001))
    return 0.5 * unit(within(grains, 0.4, 0.6)) + air(1200, 5000, 0.6) + 0.7 * air(120, 500, 0.7)


def drone(chords, notes, low, high):
    track = Track(BED).scatter(9, lambda: celesta(rng.choice(notes.split()), 2.5), 0.1)
    for i, chord in enumerate(chords):
        track.add(BED * i / len(chords), pad(chord, BED / len(chords) * 1.5), 0.5)
    return within(track.signal, 3.5, 0.9) + 0.08 * air(low, high, 0.7)


def gym():
    treadmill = Track(BED)
    for i in range(60):
        treadmill.add(BED * i / 60, puff(0.13, 60, 320, 0.008), rng.uniform(1, 1.4), -0.4)
    return within(treadmill.signal + scattered(7, weights, 3), 1.4, 0.8) + 0.5 * air(80, 900, 0.1) + 0.3 * murmur(4)


def indoor(talkers, ventilation, reverb, *things):
    """A room with people in it. Things have the form (count, make, gain)."""
    sounds = within(sum(scattered(*thing) for thing in things), reverb, 0.9)
    return (
        sounds + 0.25 * np.sqrt(talkers) * murmur(talkers) + ventilation * (air(70, 700, 0.1) + 0.12 * hum("C3", "G3"))
    )


LOOPS = {
    "space": (-30, lambda: drone(["C3 G3 D4", "C3 G3 C4", "C3 G3 D4 G4"], "C6 D6 G6", 60, 300)),
    "halloween": (-32, lambda: drone(["A2 E3 B3", "A2 F3 C4", "A2 E3 D4"], "A5 B5 E6 F6", 350, 600)),
    "street": (-29, lambda: traffic(5) + 0.12 * leaves()),
    "birds": (-33, lambda: within(scattered(17, birdsong), 1.0, 0.5)),
    "crickets": (-37, crickets),
    "neighbourhood": (-31, lambda: 0.7 * traffic(2) + 0.3 * leaves() + within(scattered(2, dove, 0.6), 1.2, 0.8)),
    "park": (
        -31,
        lambda: leaves() + 0.6 * air(60, 300) + 0.2 * murmur(4) + within(scattered(150, drop, 0.7), 0.6, 0.8),
    ),
    "downtown": (-27, lambda: traffic(12) + 0.45 * murmur(12) + within(scattered(7, steps, 1.2), 0.9, 0.5)),
    "cafe": (-28, lambda: indoor(10, 0.3, 0.7, (12, cups, 2.0), (2, lambda: whoosh(2.5, 3000, 3600, width=0.6), 0.25))),
    "restaurant": (-28, lambda: indoor(16, 0.25, 1.0, (26, lambda: clink(0.12), 2.2), (4, lambda: clink(1.2), 1.2))),
    "hospital": (
        -32,
        lambda: indoor(3, 0.7, 1.5, (4, steps, 1.6), (2, lambda: repeated(5, 1.0, lambda: beep("C6")), 0.3)),
    ),
    "office": (
        -32,
        lambda: indoor(3, 0.6, 0.5, (12, typing, 1.3), (3, lambda: whoosh(0.5, 2000, 3000, width=0.9), 0.4)),
    ),
    "gym": (-29, gym),
    "grocery-store": (
        -30,
        lambda: indoor(6, 0.7, 1.3, (11, lambda: beep("G6"), 0.55), (3, trolley, 2), (3, steps, 1.2)),
    ),
    "rain-light": (-31, lambda: rain(1400, 0.9, 900)),
    "rain-medium": (-27, lambda: rain(4000, 1.5, 500)),
    "rain-heavy": (-24, lambda: rain(8000, 2.4, 180)),
    "wind": (-27, lambda: wind(0.7)),
    "ice-and-snow": (-32, sleet),
    "fountain": (-24, fountain),
    "engine": (-26, engine),
    "tyres": (-28, lambda: noise(3.7, 200, 1100)),
    "aeroplane": (-27, lambda: mono(air(50, 350, 0.4, 1) + 0.2 * air(700, 1600, 0.6, 0.7))),
}

SOUNDS = {
    "thunder-1": (-21, thunder),
    "thunder-2": (-23, thunder),
    "horn-1": (-22, lambda: outside(horn(0.13, 0.25))),
    "horn-2": (-22, lambda: outside(horn(0.4))),
    "bird-1": (-27, lambda: outside(birdsong())),
    "bird-2": (-27, lambda: outside(birdsong())),
    "bird-3": (-27, lambda: outside(birdsong())),
    "dove": (-27, lambda: outside(dove())),
    "dog": (-28, lambda: outside(dog())),
    "duck": (-28, lambda: outside(duck())),
    "owl": (-25, lambda: outside(owl())),
    "bicycle-bell": (-27, lambda: outside(repeated(2, 0.2, lambda: clink(1.0, "E7")))),
    "church-bell": (-26, lambda: outside(run(bell, "E4 C4 D4 G3", 0.9, 3.5))),
    "tram-bell": (-26, lambda: outside(repeated(2, 0.28, lambda: bell("G5", 1.2)))),
    "wind-chimes": (
        -29,
        lambda: outside(repeated(7, 0.22, lambda: celesta(rng.choice(["C6", "D6", "E6", "G6", "A6"]), 1.5), 0.12)),
    ),
    "cups-1": (-28, lambda: inside(cups())),
    "cups-2": (-28, lambda: inside(cups())),
    "glasses": (-28, lambda: inside(layered((0, clink(1.4, "C7"), 1), (0.01, clink(1.2, "E7"), 0.7)))),
    "ward-chime": (-28, lambda: inside(run(piano, "E5 C5", 0.5, 1.6))),
    "telephone": (-31, lambda: inside(run(beep, "E5 G5 E5 G5 E5 G5 E5 G5", 0.075, 0.08))),
    "weights": (-27, lambda: inside(weights())),
    "trolley": (-29, lambda: inside(trolley())),
}
