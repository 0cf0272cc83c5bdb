"""The people's clips. A channel is a table of values by time; see `posing.solve` for what the channels mean.

Idles move the whole body. Talks and gestures leave the legs, and often more, to the layers beneath them.
"""

from dataclasses import dataclass

import numpy as np

from lib.maths import curve

from .posing import Arm, solve

FRAMES_PER_SECOND = 15
BREATH_SECONDS = 3.5
WRIST_LAG = 0.07  # seconds by which the hand trails the arm

HANGING = Arm(0.236, 0.822, 0.045, palm_up=-18, bend=6)
CLASPED = Arm(0.085, 0.925, 0.165, elbow_out=0.9, palm_up=-5, bend=22, curl=0.4)
BEHIND = Arm(0.085, 0.9, -0.16, elbow_out=1.0, palm_up=-60, bend=10, curl=0.5)
ON_HIP = Arm(0.205, 1.0, 0.012, elbow_out=1.8, palm_up=-8, bend=-34, wag=22, curl=0.22)
READY = Arm(0.19, 1.02, 0.215, palm_up=32, bend=4, curl=0.3)
OFFER = Arm(0.26, 1.09, 0.245, elbow_out=0.15, palm_up=68, bend=-18, curl=0.12)
EXPLAIN = Arm(0.175, 1.15, 0.255, elbow_out=0.35, palm_up=38, bend=-22, wag=8, curl=0.16)
SPREAD = Arm(0.33, 1.13, 0.19, elbow_out=0.0, palm_up=80, bend=-28, curl=0.06, shrug=8)
ON_CHEST = Arm(0.12, 1.15, 0.19, elbow_out=0.7, palm_up=8, bend=22, wag=8, curl=0.12)
TOWARDS = Arm(0.15, 1.15, 0.37, palm_up=62, bend=-8, curl=0.3, point=0.9)
FINGER_UP = Arm(0.2, 1.24, 0.235, palm_up=-20, bend=-8, wag=14, curl=0.95, point=1)
AT_CHIN = Arm(0.055, 1.305, 0.19, elbow_out=0.15, palm_up=40, bend=8, wag=4, curl=0.85, point=0.3)
ACROSS = Arm(0.02, 1.02, 0.175, elbow_out=1.1, palm_up=15, bend=22, curl=0.45)
RAISED = Arm(0.33, 1.335, 0.175, elbow_out=0.12, palm_up=-62, bend=-12, curl=0.03, shrug=4)
LEVEL = (0, 0, 0)


@dataclass
class Clip:
    seconds: float
    channels: dict
    loops: bool = False

    def mirrored(self):
        swapped = {"left": "right", "right": "left"}
        channels = {swapped.get(name, name): keys for name, keys in self.channels.items()}
        for name, signs in (("weight", -1), ("chest", (1, -1, -1)), ("head", (1, -1, -1))):
            if name in channels:
                channels[name] = {time: np.multiply(value, signs) for time, value in channels[name].items()}
        return Clip(self.seconds, channels, self.loops)

    def _sample(self, keys, times):
        if not self.loops:
            return curve(list(keys), list(keys.values()), times, level_ends=True)
        repeated = [time + lap * self.seconds for lap in (-1, 0, 1) for time in keys]
        return curve(repeated, list(keys.values()) * 3, times)

    def bake(self, figure, joints):
        """The times and tracks for `Model.add_clip`."""
        times = np.linspace(0, self.seconds, round(self.seconds * FRAMES_PER_SECOND) + 1)
        samples = {name: self._sample(keys, times) for name, keys in self.channels.items()}
        for side in samples.keys() & {"left", "right"}:
            hand = slice(Arm._fields.index("palm_up"), Arm._fields.index("shrug"))
            samples[side][:, hand] = self._sample(self.channels[side], times - WRIST_LAG)[:, hand]
        if self.loops:
            breath = np.sin(2 * np.pi * times / self.seconds * round(self.seconds / BREATH_SECONDS))
            samples["chest"][:, 0] -= breath * 1.1
            samples["head"][:, 0] += breath * 0.8
            for side in ("left", "right"):
                samples[side][:, Arm._fields.index("shrug")] += breath * 1.2
        frames = [solve(figure, joints, {name: rows[i] for name, rows in samples.items()}) for i in range(len(times))]
        return times, {track: [frame[track] for frame in frames] for track in frames[0]}


def loop(seconds, **channels):
    return Clip(seconds, channels, loops=True)


def once(seconds, **channels):
    return Clip(seconds, channels)


def _sway(arm, *times):
    """A held arm that is never quite still."""
    return {time: arm.moved(z=0.012 * (i % 2), curl=arm.curl + 0.08 * (i % 2)) for i, time in enumerate(times)}


IDLES = {
    "IdleRelaxed": loop(
        7,
        weight={0: 0.7, 2.2: 0.8, 3.6: -0.6, 5.6: -0.75},
        chest={0: (0, 2, 0), 3.6: (1, -2, 0)},
        head={0: (0, -2, 3), 2: (2, 1, 2), 3.9: (-1, 3, -3), 5.6: (1, 0, -2)},
        left=_sway(HANGING, 0, 3.4),
        right=_sway(HANGING, 1.5, 5.2),
    ),
    "IdleClasped": loop(
        7,
        weight={0: -0.6, 2.8: -0.8, 4.2: 0.3, 5.6: 0.4},
        chest={0: (1, -2, 0), 4: (0, 2, 0)},
        head={0: (1, 2, -4), 2.2: (-1, 0, -5), 4.4: (2, -2, 2), 5: (4, -2, 2), 5.7: (0, -1, 1)},
        left=_sway(CLASPED, 0, 3.5),
        right=_sway(CLASPED.moved(y=-0.012, z=0.026), 0, 3.5),
    ),
    "IdleHandOnHip": loop(
        7,
        weight={0: 1, 3: 0.6, 5: 0.9},
        chest={0: (-1, -4, 0), 3.5: (0, -1, 1)},
        head={0: (0, 4, 4), 2.4: (-2, 1, 2), 4.6: (2, 3, 5)},
        left={0: ON_HIP, 3.5: ON_HIP.moved(y=0.004)},
        right=_sway(HANGING, 0.8, 4),
    ),
    "WaitLookAround": loop(
        9,
        weight={0: 0.8, 3: 0.9, 4.4: -0.8, 7.6: -0.7},
        chest={0: LEVEL, 1: LEVEL, 2: (-1, 8, 0), 3.4: (-1, 7, 0), 5.2: (0, -7, 0), 6.8: (0, -6, 0), 8: LEVEL},
        head={
            0: LEVEL,
            0.9: LEVEL,
            1.6: (-5, 26, 0),
            3.2: (-7, 22, -3),
            4: LEVEL,
            4.9: (2, -24, 2),
            6.6: (-3, -20, 3),
            7.4: LEVEL,
        },
        left=_sway(BEHIND, 0, 4.5),
        right=_sway(BEHIND.moved(z=-0.02), 0, 4.5),
    ),
    "WaitCheckTime": loop(
        9,
        weight={0: -0.8, 4: -0.9, 5.6: 0.6, 7.6: 0.5},
        chest={0: LEVEL, 2: LEVEL, 2.9: (3, 4, 0), 4.2: (3, 4, 0), 5.2: (-2, 0, 0)},
        head={0: (0, -6, 2), 2: (0, -2, 2), 2.8: (22, 8, -4), 4.1: (23, 7, -5), 4.9: (-3, -4, 0), 7: (-4, -12, 3)},
        left={
            0: HANGING,
            2: HANGING,
            2.9: Arm(0.08, 1.14, 0.27, 1.4, -80, 12, curl=0.75),
            4.2: Arm(0.075, 1.15, 0.265, 1.4, -88, 14, curl=0.8),
            5.2: HANGING,
        },
        right=_sway(HANGING, 0, 5),
    ),
    "ThinkChin": loop(
        5,
        weight={0: -0.7, 2.5: -0.4},
        chest={0: (2, 2, 0), 2.5: (2, -1, 0)},
        head={0: (-3, 9, -7), 1.6: (-5, 11, -8), 2.8: (-1, 3, -4), 3.8: (-2, 4, -5)},
        left=_sway(ACROSS, 0, 2.5),
        right={0: AT_CHIN, 1.2: AT_CHIN.but(point=0.6), 2.5: AT_CHIN.moved(y=-0.004), 3.7: AT_CHIN.but(point=0.6)},
    ),
    "ThinkLookUp": loop(
        5,
        weight={0: 0.8, 2.5: 0.5},
        chest={0: (-2, -3, 0), 2.5: (-1, -1, 0)},
        head={0: (-10, -12, 7), 1.8: (-12, -15, 8), 3: (-7, -6, 3), 4: (-8, -8, 5)},
        left={0: AT_CHIN.moved(0.015, -0.012), 2.5: AT_CHIN.moved(0.012, -0.008, point=0.7)},
        right={0: ON_HIP, 2.5: ON_HIP.moved(y=0.004)},
    ),
}

TALKS = {
    "TalkBothHands": loop(
        4,
        chest={0: (1, 2, 0), 1: (3, -2, 1), 2.2: (0, 3, -1), 3.1: (2, 0, 0)},
        head={
            0: (-2, -2, 2),
            0.55: (4, 0, 1),
            1: (-2, 3, -2),
            1.6: (3, 2, -3),
            2.2: (-3, -3, 1),
            2.75: (4, -1, 3),
            3.4: (0, 0, 2),
        },
        left={
            0: READY,
            0.6: OFFER,
            1.1: OFFER.moved(0, 0.03),
            1.6: OFFER.moved(0.02, -0.02),
            2.3: EXPLAIN,
            2.8: READY.moved(0, 0.04),
            3.3: READY.moved(0, 0.06),
        },
        right={
            0.1: READY,
            0.7: EXPLAIN,
            1.2: EXPLAIN.moved(0, -0.05),
            1.7: OFFER,
            2.3: OFFER.moved(0, 0.04),
            2.85: OFFER.moved(0.02, -0.03),
            3.5: READY,
        },
    ),
    "TalkOneHand": loop(
        3.6,
        chest={0: (1, 4, 0), 1.2: (2, 6, 1), 2.5: (0, 1, 0)},
        head={0: (-1, -4, -2), 0.5: (4, -4, -3), 1: (-2, -6, -1), 1.5: (3, -3, 2), 2.1: (-2, 0, 3), 2.8: (3, -1, 0)},
        left=_sway(HANGING, 0, 1.8),
        right={
            0: EXPLAIN,
            0.5: EXPLAIN.moved(0.02, -0.07),
            1: EXPLAIN.moved(0, 0.03),
            1.55: OFFER,
            2.1: OFFER.moved(0.03, 0.04),
            2.8: READY.moved(0, 0.04),
        },
    ),
    "TalkShaping": loop(
        3.8,
        chest={0: (2, 0, 0), 1.1: (0, -3, 0), 2.4: (3, 3, 0)},
        head={0: (2, 0, 3), 0.6: (-3, 2, 2), 1.2: (4, 3, -1), 1.8: (-1, 0, -3), 2.5: (4, -3, -2), 3.1: (-2, -1, 1)},
        left={
            0: EXPLAIN.moved(-0.03, -0.05),
            0.6: EXPLAIN,
            1.2: EXPLAIN.moved(0.06, -0.07),
            1.9: EXPLAIN.moved(0.03),
            2.5: OFFER,
            3.2: READY,
        },
        right={
            0.05: EXPLAIN.moved(-0.03, -0.06),
            0.7: EXPLAIN.moved(0, -0.01),
            1.25: EXPLAIN.moved(-0.04, -0.08),
            1.9: READY,
            2.6: READY.moved(0.04, 0.04),
            3.2: READY,
        },
    ),
    "QuestionOpen": loop(
        3.2,
        chest={0: (3, 0, 1), 1.6: (4, 2, 2)},
        head={0: (-3, 2, 7), 0.9: (1, 3, 9), 1.7: (-4, 0, 6), 2.5: (-1, 1, 8)},
        left={0: OFFER, 1: OFFER.moved(0.04, 0.04, shrug=5), 2.1: OFFER.moved(0.02, 0.01, shrug=3)},
        right={0.1: OFFER.moved(0, -0.02), 1.1: OFFER.moved(0.04, 0.03, shrug=5), 2.2: OFFER.moved(0.01, 0, shrug=3)},
    ),
    "QuestionLean": loop(
        3.2,
        chest={0: (4, -4, -1), 1.6: (5, -6, -1)},
        head={0: (-4, 4, -6), 1: (-1, 6, -9), 2.1: (-5, 5, -7)},
        left={0: OFFER.moved(-0.05, 0, 0.04), 1: OFFER.moved(-0.03, 0.05, 0.07), 2.1: OFFER.moved(-0.02, 0.02, 0.05)},
        right=_sway(HANGING, 0, 1.6),
    ),
}


def _wave():
    swings = {
        0.5 + 0.22 * i: RAISED.moved(0.035 * side, wag=-20 * side) for i, side in enumerate((-1, 1, -1, 1, -1, 1))
    }
    return once(
        2.2,
        chest={0: LEVEL, 0.5: (-1, 3, -3), 1.7: (-1, 3, -3), 2.2: LEVEL},
        head={0: LEVEL, 0.5: (-3, -3, 7), 1.6: (-1, -3, 6), 2.2: LEVEL},
        right={0: READY.moved(0.08, 0.04), **swings, 2.2: READY.moved(0.08)},
    )


def _both(keys):
    return {"left": keys, "right": {time + 0.04: arm.moved(y=-0.012) for time, arm in keys.items()}}


GESTURES = {
    "GestureMe": once(
        1.5, right={0: READY, 0.4: ON_CHEST, 0.6: ON_CHEST.moved(z=0.018), 0.8: ON_CHEST, 1.1: ON_CHEST, 1.5: READY}
    ),
    "GestureYou": once(1.4, right={0: EXPLAIN, 0.4: TOWARDS, 0.95: TOWARDS.moved(0.015, -0.02, -0.015), 1.4: READY}),
    "Wave": _wave(),
    "GestureYes": once(
        1.2, head={0: LEVEL, 0.14: (-4, 0, 0), 0.36: (13, 0, 0), 0.58: (-2, 0, 0), 0.8: (9, 0, 0), 1.2: LEVEL}
    ),
    "GestureNo": once(
        1.3, head={0: LEVEL, 0.22: (2, 13, 0), 0.48: (3, -14, 0), 0.74: (2, 11, 0), 0.98: (1, -6, 0), 1.3: LEVEL}
    ),
    "GestureQuestion": once(
        1.5,
        head={0: LEVEL, 0.45: (-4, 3, 10), 1.05: (-3, 3, 11), 1.5: LEVEL},
        **_both({0: READY, 0.45: SPREAD, 1: SPREAD.moved(0.01, -0.01), 1.46: READY}),
    ),
    "EmphasisOpen": once(
        1.4,
        chest={0: LEVEL, 0.4: (-4, 0, 0), 0.8: (2, 0, 0), 1.4: LEVEL},
        head={0: LEVEL, 0.35: (-8, 0, 2), 0.75: (4, 0, 3), 1.4: LEVEL},
        **_both({0: READY, 0.4: SPREAD.moved(-0.03, 0.1, palm_up=45), 0.9: SPREAD.but(shrug=2), 1.36: READY}),
    ),
    "EmphasisFinger": once(
        1.4,
        head={0: LEVEL, 0.3: (-6, 0, -3), 0.65: (5, 0, -4), 1.4: LEVEL},
        right={
            0: READY,
            0.35: FINGER_UP.moved(y=0.03),
            0.65: FINGER_UP.moved(0, -0.02, 0.03),
            1: FINGER_UP,
            1.4: READY,
        },
    ),
}

CLIPS = IDLES | TALKS | GESTURES
ONE_SIDED = ("IdleHandOnHip", "WaitLookAround", "ThinkChin", "TalkOneHand", "QuestionLean", "GestureMe", "GestureYou")
CLIPS |= {name + "Mirrored": CLIPS[name].mirrored() for name in ONE_SIDED}
