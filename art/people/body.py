"""Bare skin, and the limb shapes that sleeves and trouser legs share with it. Limbs are built for the left side."""

import numpy as np

from lib.maths import X, Y, Z, cos, curve, rotation, sin, smoothstep, turn, vectors
from lib.mesh import join, pair
from lib.shapes import loft, tube

from .figure import ARM_SPREAD, FINGER_MIDDLE, FOREARM, KNEE_HEIGHT, KNUCKLE, LEG_X, THUMB_ROOT, UPPER_ARM, bind_torso

WRIST = UPPER_ARM + FOREARM
ARMPIT = 0.024
ARM_RADII = ((0, 0.046), (0.1, 0.044), (UPPER_ARM, 0.036), (0.31, 0.037), (WRIST, 0.026))  # by distance down the arm
LEG_RADII = ((0.04, 0.033), (0.12, 0.033), (0.33, 0.05), (KNEE_HEIGHT, 0.049), (0.66, 0.066), (0.8, 0.074))  # by height
ELBOW_STEPS = (UPPER_ARM - 0.045, UPPER_ARM - 0.015, UPPER_ARM + 0.015, UPPER_ARM + 0.05)
KNEE_STEPS = (KNEE_HEIGHT + 0.05, KNEE_HEIGHT - 0.05)


def _arm_ring(radius):
    around = turn(10)
    return vectors(sin(around) * radius, 0, cos(around) * radius)


def _shoulder_rings(radius):
    """Rings that swing round the armpit into the torso, so that the line of the shoulder runs on into the arm."""
    ring, armpit = _arm_ring(radius) + X * radius * 0.9, np.array([-radius * 0.9, -ARMPIT, 0])
    rings = [armpit + ring @ rotation(Z, angle).T for angle in (62, 42, 22, 0)]
    return [rings[0] + ARM_SPREAD.T @ (-0.05, 0.024, 0), *rings]


def arm(figure, rows, shoulder=None):
    """A tube of (distance down the arm, lift above the skin). With a lift for `shoulder` it starts in the torso."""

    def radius(down, lift):
        return curve(*np.array(ARM_RADII).T, down) * figure.limb + lift

    rings = [_arm_ring(radius(down, lift)) - Y * down for down, lift in rows]
    on_arm = [1] * len(rings)
    if shoulder is not None:
        rings, on_arm = _shoulder_rings(radius(0, shoulder)) + rings, [0, 0.08, 0.4, 0.75, 0.95] + on_arm
    mesh = loft(rings).bind("ShoulderLeft").blend_to("UpperArmLeft", np.repeat(on_arm, len(rings[0])))
    mesh.blend_to("ForearmLeft", smoothstep(UPPER_ARM - 0.04, UPPER_ARM + 0.04, -mesh.positions[:, 1]))
    return mesh.transform(ARM_SPREAD).move(figure.shoulder)


def leg_radius(heights):
    return curve(*np.array(LEG_RADII).T, heights)


def bind_leg(mesh):
    y = mesh.positions[:, 1]
    mesh.bind("Hips").blend_to("ThighLeft", smoothstep(0.88, 0.74, y))
    return mesh.blend_to("ShinLeft", smoothstep(*KNEE_STEPS, y)).blend_to("FootLeft", smoothstep(0.13, 0.07, y))


def leg(rows):
    """A tube of (height, radius)."""
    around = turn(10)
    return bind_leg(loft([vectors(LEG_X + sin(around) * r, y, cos(around) * r * 1.1) for y, r in rows]))


def _finger(across, reach, joints):
    downs = np.array((KNUCKLE - 0.016, KNUCKLE + 0.012, FINGER_MIDDLE, reach - 0.011, reach - 0.003, reach))
    path = vectors(0, -downs, across * (1 + (downs - KNUCKLE) * 2.2))
    mesh = tube(path, np.array((1, 1.04, 1, 0.92, 0.6, 0)) * 0.0102, sides=5, up=X)
    down = -mesh.positions[:, 1]
    mesh.bind("HandLeft").blend_to(joints[0], smoothstep(KNUCKLE - 0.016, KNUCKLE + 0.012, down))
    return mesh.blend_to(joints[1], smoothstep(FINGER_MIDDLE - 0.012, FINGER_MIDDLE + 0.012, down))


def hand(figure):
    downs = np.array((-0.03, -0.004, 0.022, 0.05, 0.078, 0.088))
    widths, depths = (0.018, 0.023, 0.035, 0.042, 0.042, 0), (0.017, 0.02, 0.02, 0.018, 0.014, 0)
    palm = tube(vectors(0, -downs, 0), widths, depths, sides=8, up=X)
    palm.bind("ForearmLeft").blend_to("HandLeft", smoothstep(-0.03, -0.004, -palm.positions[:, 1]))

    index = _finger(0.028, 0.154, ("IndexLeft", "IndexTipLeft"))
    others = [
        _finger(across, reach, ("FingersLeft", "FingerTipsLeft"))
        for across, reach in ((0.0095, 0.161), (-0.009, 0.155), (-0.027, 0.14))
    ]
    path = THUMB_ROOT + curve(
        (0, 0.5, 1), ((0, 0.004, -0.01), (-0.01, -0.026, 0.024), (-0.017, -0.06, 0.037)), (0, 0.4, 0.8, 0.95, 1)
    )
    thumb = tube(path, (0.016, 0.0145, 0.0115, 0.008, 0), sides=6, up=X).bind("ThumbLeft")
    mesh = join(palm, index, *others, thumb).scale(figure.hand)
    return mesh.move(-Y * WRIST).transform(ARM_SPREAD).move(figure.shoulder)


def neck(figure):
    """With as much of the chest as the lowest neckline shows."""
    heights = np.array((1.27, 1.3, 1.325, 1.345, 1.362, 1.385, 1.42, 1.475))
    return bind_torso(loft([figure.torso_point(turn(12), y, 0) for y in heights]))


def arms(figure):
    return pair(
        arm(figure, [(down, 0) for down in (0.11, *ELBOW_STEPS, 0.38, WRIST - 0.004)] + [(WRIST + 0.004, -0.012)])
    )


def legs(figure):
    heights = np.array((0.66, *KNEE_STEPS, 0.33, 0.22, 0.12, 0.06))
    return pair(leg(zip(heights, leg_radius(heights) * (0.95 if figure.is_female else 1))))
