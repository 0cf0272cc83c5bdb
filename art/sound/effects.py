"""The interface's short sounds. Rising lines say yes and falling lines say no; the rarer the moment, the fuller."""

from synth import bass, celesta, faded, guitar, kalimba, layered, marimba, noise, pad, piano, pop, puff, rng
from synth import Track, room, run, swell, whoosh

# The loudest 0.4 s of each kind, in LUFS. Speech is at about -18.
FAINT, TOUCH, NOTICE, REWARD = -36, -30, -25, -22


def near(*parts):
    return room(layered(*parts), 0.35, 0.12)


def hall(*parts):
    return room(layered(*parts), 1.2, 0.28)


def tick():
    return puff(0.018, 1200, 4500)


def sparkle(seconds, count):
    notes = "C6 D6 E6 G6 A6 C7 E7".split()
    return layered(
        *(
            (
                seconds * i / count + rng.uniform(0, 0.03),
                celesta(rng.choice(notes), 0.4),
                1 - 0.8 * i / count,
                rng.uniform(-0.7, 0.7),
            )
            for i in range(count)
        )
    )


def coin():
    return layered((0, celesta("G6", 0.12), 0.7), (0.05, celesta("C7", 0.3), 1), (0, tick(), 0.08))


def fanfare(lead, step, chord, root, seconds=1.5):
    """A run that lands on a strummed chord."""
    landing = step * len(lead.split())
    return hall(
        (0, run(marimba, lead, step, 0.45, (0.6, 1)), 1),
        (landing, run(celesta, chord, 0.022, seconds), 0.5),
        (landing, bass(root, seconds), 0.5),
        (landing - 0.1, pad(chord, seconds), 0.2),
        (landing + 0.15, sparkle(seconds * 0.5, 7), 0.14),
    )


def applause(seconds):
    claps = Track(seconds).scatter(int(seconds * 70), lambda: puff(0.03, rng.uniform(700, 1300), 3000))
    return claps.signal * swell(seconds, 0.2)[:, None]


def teleport(notes, frequencies, peak):
    return hall(
        (0, whoosh(1.1, *frequencies, peak=peak), 0.3),
        (0, pad("C4 G4 D5", 1.1), 0.5),
        (0.12, run(celesta, notes, 0.075, 0.6, (peak, 1 - peak)), 0.7),
    )


def shuffle():
    notes = "C5 G5 E5 A5 D5 G5 C6".split()
    times = [0.04 * i + 0.008 * i * i for i in range(len(notes))]
    return near(*(part for at, note in zip(times, notes) for part in [(at, marimba(note, 0.2), 1), (at, tick(), 0.2)]))


def confetti():
    return hall(
        (0, pop("G4", "C3", 0.16), 1),
        (0, puff(0.14, 400, 3500), 0.3),
        (0.05, noise(0.9, 3000, 8000, stereo=True) * swell(0.9, 0.1)[:, None], 0.03),
        (0.1, sparkle(0.7, 10), 0.15),
    )


def latch():
    return layered(
        (0, tick(), 0.5), (0, pop("C4", "G3", 0.06), 0.7), (0.08, tick(), 0.4), (0.08, pop("G4", "C5", 0.06), 0.7)
    )


SOUNDS = {
    "hover": (FAINT, lambda: near((0, pop("E5", "G5", 0.05), 1))),
    "click-default": (TOUCH, lambda: near((0, pop("E5", "G5"), 1), (0, marimba("G4", 0.12), 0.5), (0, tick(), 0.05))),
    "click-important": (
        NOTICE - 2,
        lambda: near((0, pop("G4", "C5"), 0.7), (0, run(kalimba, "C5 G5", 0.06, 0.4), 0.7)),
    ),
    "click-back": (TOUCH, lambda: near((0, pop("G5", "E5", 0.07), 0.7), (0.05, marimba("C5", 0.18), 1))),
    "click-switch": (
        TOUCH,
        lambda: near((0, tick(), 0.12), (0, pop("C5", "D5", 0.05), 0.6), (0.045, pop("G5", "A5", 0.08), 1)),
    ),
    "swipe": (
        TOUCH - 2,
        lambda: near((0, whoosh(0.22, 700, 1300, 2200, peak=0.4), 1), (0.12, kalimba("G5", 0.15), 0.3)),
    ),
    "swipe-not-possible": (
        TOUCH,
        lambda: near((0, whoosh(0.12, 900, 500), 0.15), (0.06, run(marimba, "E4 D4", 0.07, 0.16), 1)),
    ),
    "error": (
        NOTICE,
        lambda: near((0, run(piano, "F4 D4", 0.15, 0.55), 1), (0, run(marimba, "A4 F4", 0.15, 0.35), 0.5)),
    ),
    "hint": (NOTICE - 1, lambda: hall((0, run(celesta, "G5 D6", 0.11, 0.7, (1, 0.7)), 1))),
    "speech-input-not-possible": (TOUCH + 2, lambda: near((0, run(marimba, "D4 D4", 0.11, 0.22, (1, 0.75)), 1))),
    "speech-input-canceled": (
        TOUCH + 2,
        lambda: near((0, run(kalimba, "G5 E5 C5", 0.055, 0.25), 1), (0, whoosh(0.25, 1600, 500), 0.1)),
    ),
    "speech-input-locked": (TOUCH + 1, lambda: near((0, latch(), 1), (0.08, kalimba("G5", 0.25), 0.4))),
    "mission-roll-random": (NOTICE - 2, shuffle),
    "card-reveal": (
        NOTICE - 1,
        lambda: hall((0, whoosh(0.2, 900, 2600, peak=0.7), 0.2), (0.13, run(guitar, "G4 C5 E5 G5", 0.025, 0.8), 0.6)),
    ),
    "level-unlock-purchase": (
        NOTICE,
        lambda: hall(
            (0, coin(), 0.4), (0.1, coin(), 0.3), (0.22, latch(), 0.9), (0.34, run(kalimba, "C5 G5", 0.02, 0.8), 0.6)
        ),
    ),
    "points-earned": (NOTICE - 2, lambda: hall((0, run(kalimba, "E5 G5", 0.07, 0.5), 1))),
    "points-earned-extra": (
        NOTICE,
        lambda: hall((0, run(kalimba, "E5 G5 C6 E6", 0.065, 0.6), 1), (0.24, sparkle(0.25, 4), 0.2)),
    ),
    "mission-complete": (REWARD, lambda: fanfare("G4 C5 E5", 0.11, "C5 E5 G5 C6", "C3")),
    "relationship-progress": (NOTICE - 3, lambda: hall((0, run(piano, "A4 C5 E5", 0.09, 0.7), 1))),
    "relationship-status-change": (
        REWARD - 1,
        lambda: hall(
            (0, run(piano, "F4 A4 C5 E5", 0.07, 0.9), 0.7),
            (0.42, run(piano, "E4 G4 D5 G5", 0.04, 1.4), 0.8),
            (0.5, celesta("C6"), 0.4),
        ),
    ),
    "session-summary-cheer": (
        REWARD,
        lambda: hall(
            (0, applause(2.4), 0.3), (0, run(guitar, "C4 E4 G4 C5 E5 G5", 0.03, 1.8), 0.5), (0.2, sparkle(0.8, 8), 0.15)
        ),
    ),
    "score-increase": (
        NOTICE - 3,
        lambda: near((0, run(marimba, "C5 D5 E5 G5 E5 G5 A5 C6 A5 C6 D6 E6", 0.065, 0.18, (0.6, 1)), 1)),
    ),
    "star-earned": (
        REWARD - 1,
        lambda: hall(
            (0, pop("G4", "C5", 0.12), 0.7),
            (0.03, run(celesta, "G5 C6 G6", 0.04, 0.9), 0.6),
            (0.15, sparkle(0.3, 4), 0.12),
        ),
    ),
    "confetti-cannon": (NOTICE, confetti),
    "new-highscore": (REWARD, lambda: fanfare("C5 E5 G5 E5 G5 A5", 0.085, "E5 G5 C6 E6", "C3", 1.7)),
    "mission-level-progress": (
        NOTICE - 3,
        lambda: hall(
            (0, run(kalimba, "G4 A4 C5 D5 E5 G5", 0.09, 0.35, (0.5, 1)), 1), (0, whoosh(0.6, 500, 1500, peak=0.8), 0.05)
        ),
    ),
    "mission-level-up": (REWARD, lambda: fanfare("F4 A4 C5 G4 B4 D5", 0.07, "C5 G5 C6", "C3")),
    "streak-update": (
        REWARD - 1,
        lambda: hall(
            (0, whoosh(0.5, 250, 600, 1400, peak=0.6, width=0.9), 0.35),
            (0.28, run(kalimba, "C5 G5 A5 C6", 0.08, 0.9), 0.8),
            (0.28, bass("C3", 1), 0.4),
        ),
    ),
    "rank-promotion": (REWARD, lambda: fanfare("G4 G4 C5 C5 E5 D5 E5 G5", 0.1, "G4 E5 G5 C6 E6", "C3", 1.8)),
    "coins-earned": (
        NOTICE,
        lambda: hall(
            *((0.075 * i, coin(), 1 - 0.15 * i) for i in range(4)), (0, run(kalimba, "C5 G5", 0.02, 0.8), 0.8)
        ),
    ),
    "coins-increase": (TOUCH - 3, lambda: near((0, coin(), 1))),
    "vorn-rated": (NOTICE - 1, lambda: hall((0, pop("C5", "E5"), 0.7), (0.05, run(celesta, "G5 C6", 0.08, 0.7), 0.7))),
    "level-unlocked": (
        REWARD,
        lambda: layered((0, latch(), 1), (0.16, fanfare("C5 D5 E5 G5 A5", 0.05, "F5 A5 C6 G6", "F3"), 0.8)),
    ),
    "bookmark-created": (
        NOTICE - 2,
        lambda: near((0, whoosh(0.1, 1800, 2800), 0.12), (0.05, pop("G4", "C5"), 0.8), (0.12, kalimba("E5", 0.5), 0.8)),
    ),
    "bookmark-level-up": (NOTICE, lambda: hall((0, run(kalimba, "C5 E5 A5 C6", 0.08, 0.7, (0.7, 1)), 1))),
    "bookmark-mastery": (REWARD, lambda: fanfare("C5 E5 A5 G5", 0.09, "E5 G5 B5 D6", "C3")),
    "teleport-out": (NOTICE, lambda: teleport("C5 D5 G5 A5 C6 D6 G6 A6", (300, 700, 2800), 0.65)),
    "teleport-in": (NOTICE, lambda: teleport("A6 G6 E6 C6 A5 G5 E5 C5", (2800, 700, 300), 0.35)),
    "rewind": (
        NOTICE - 1,
        lambda: near(
            (0, faded(run(kalimba, "C5 E5 G5 A5 C6", 0.08, 0.35)[::-1], 0.05, 0.02), 1), (0.68, marimba("C5", 0.3), 0.8)
        ),
    ),
    "coach-message": (
        NOTICE - 2,
        lambda: near(
            (0, pop("C5", "G5", 0.1), 1), (0.1, pop("D5", "E5", 0.08), 0.8), (0.19, pop("G5", "C6", 0.2), 0.9)
        ),
    ),
    "emotional-reaction-positive": (
        NOTICE - 2,
        lambda: hall(
            (0, pop("C5", "E5", 0.14), 0.8),
            (0.1, pop("E5", "A5", 0.25), 0.8),
            (0.1, run(piano, "C5 E5", 0.02, 0.7), 0.35),
        ),
    ),
    "emotional-reaction-negative": (
        NOTICE - 3,
        lambda: hall((0, pop("F4", "E4", 0.2), 0.8), (0.16, pop("D4", "C4", 0.4), 0.8), (0.16, piano("A3", 0.8), 0.4)),
    ),
}
