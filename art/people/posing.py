"""Turns a pose into joint rotations. Hands are placed and feet stay planted by two-bone inverse kinematics."""

from typing import NamedTuple

import numpy as np

from lib.maths import X, Y, Z, euler, length, mix, rotation, smoothstep, unit

from .figure import ANKLE_HEIGHT, ARM_SPREAD, FOREARM, HIP_HEIGHT, KNEE_HEIGHT, MALE, UPPER_ARM

MIRROR = np.diag([-1.0, 1, 1])
FOREARM_SHARE_OF_TWIST = 0.4


class Arm(NamedTuple):
    """A left arm; a right arm uses the same numbers mirrored. The wrist's place moves with the chest."""

    x: float
    y: float
    z: float
    elbow_out: float = 0.25
    palm_up: float = 0  # degrees of twist from a palm that faces the body
    bend: float = 0  # degrees of the wrist towards the palm
    wag: float = 0  # degrees of the wrist towards the thumb
    curl: float = 0.3  # 0 for straight fingers, 1 for a fist
    point: float = 0  # how far the index finger stays straight
    shrug: float = 0  # degrees

    def but(self, **changes):
        return self._replace(**changes)

    def moved(self, x=0.0, y=0.0, z=0.0, **changes):
        return self._replace(x=self.x + x, y=self.y + y, z=self.z + z, **changes)


def _frame(bone, hinge):
    """The rotation that takes a bone hanging straight down, hinged about X, to the given directions."""
    return np.column_stack([hinge, -bone, np.cross(bone, hinge)])


def _reach(offset, upper, lower, bend_towards, hinge_sign):
    """The frames of two bones whose far end lies at `offset` from their root."""
    distance = min(length(offset), (upper + lower) * 0.998)
    along = unit(offset)
    aside = unit(bend_towards - along * (bend_towards @ along))
    to_joint = (distance**2 + upper**2 - lower**2) / (2 * distance)
    joint = along * to_joint + aside * np.sqrt(upper**2 - to_joint**2)
    hinge = np.cross(along, aside) * hinge_sign
    return _frame(unit(joint), hinge), _frame(unit(along * distance - joint), hinge)


def _arm(figure, arm):
    shrug = rotation(Z, arm.shrug)
    wrist = np.array([arm.x * figure.shoulder_x / MALE.shoulder_x, arm.y, arm.z])
    wrist[0] += 0.022 * figure.is_female * np.clip((1.0 - arm.y) * 8, 0, 1)
    is_raised = smoothstep(1.1, 1.3, arm.y)
    elbow_towards = np.array([arm.elbow_out, -0.6, mix(-0.6, 0.1, is_raised)])
    upper, lower = _reach(wrist - figure.shoulder, UPPER_ARM, FOREARM, elbow_towards, 1)
    forearm = lower @ rotation(Y, arm.palm_up * FOREARM_SHARE_OF_TWIST)
    hand = lower @ rotation(Y, arm.palm_up) @ rotation(Z, -arm.bend) @ rotation(X, -arm.wag)
    index_curl = arm.curl * 0.75 * (1 - arm.point)
    hanging = {
        "Forearm": upper.T @ forearm,
        "Hand": forearm.T @ hand,
        "Thumb": rotation(Y, -arm.curl * 35) @ rotation(X, arm.curl * 30 - 8),
        "Index": rotation(Z, -index_curl * 75),
        "IndexTip": rotation(Z, -index_curl * 90),
        "Fingers": rotation(Z, -arm.curl * 75),
        "FingerTips": rotation(Z, -arm.curl * 90),
    }
    joints = {name: ARM_SPREAD @ turned @ ARM_SPREAD.T for name, turned in hanging.items()}
    return {"Shoulder": shrug, "UpperArm": shrug.T @ upper @ ARM_SPREAD.T, **joints}


def _leg(joints, shift, hips, stance):
    """`stance` is the ankle's x and z and how far the toes turn out."""
    pelvis = joints["Hips"][1]
    root = pelvis + shift + hips @ (joints["ThighLeft"][1] - pelvis)
    foot = rotation(Y, stance[2])
    ankle = np.array([stance[0], ANKLE_HEIGHT, stance[1]])
    thigh, shin = _reach(ankle - root, HIP_HEIGHT - KNEE_HEIGHT, KNEE_HEIGHT - ANKLE_HEIGHT, foot @ Z, -1)
    return {"Thigh": hips.T @ thigh, "Shin": thigh.T @ shin, "Foot": shin.T @ foot}


def _sided(side, rotations):
    return {name + side: MIRROR @ r @ MIRROR if side == "Right" else r for name, r in rotations.items()}


def solve(figure, joints, pose):
    """Track values for the channels that the pose has: "weight", "chest", "head", "left" and "right".

    "weight" runs from -1 on the right leg to 1 on the left; "chest" and "head" are pitch, yaw and roll.
    """
    rotations, tracks = {}, {}
    weight = float(pose.get("weight", 0))
    if "weight" in pose:
        shift = np.array([0.036 * weight, -0.002 - 0.006 * weight**2, 0])
        hips = rotations["Hips"] = euler(0, 3 * weight, 4.5 * weight)
        width = 0.085 if figure.is_female else 0.105
        rotations |= _sided("Left", _leg(joints, shift, hips, (width, 0.015, 12)))
        rotations |= _sided("Right", _leg(joints, MIRROR @ shift, MIRROR @ hips @ MIRROR, (width, -0.012, 9)))
        tracks["Hips", "translation"] = joints["Hips"][1] + shift
        rotations["Spine"] = euler(0, -2.5 * weight, -6 * weight)
    if "chest" in pose:
        rotations["Chest"] = euler(*pose["chest"])
    if "head" in pose:
        rotations["Neck"] = euler(*pose["head"] * 0.4)
        rotations["Head"] = euler(*pose["head"] * 0.6)
    for side in ("Left", "Right"):
        if side.lower() in pose:
            rotations |= _sided(side, _arm(figure, Arm(*pose[side.lower()])))
    return tracks | {(joint, "rotation"): turned for joint, turned in rotations.items()}
