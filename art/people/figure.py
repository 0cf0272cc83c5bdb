"""The proportions of the two bodies, their skeleton and the surface that clothes are laid on."""

from dataclasses import dataclass

import numpy as np

from lib.maths import Y, Z, curve, rotation, smoothstep, unit, vectors
from lib.mesh import other_side
from lib.shapes import superellipse

HEAD_CENTRE = np.array([0, 1.572, 0.008])
UPPER_ARM, FOREARM = 0.245, 0.225
ARM_SPREAD = rotation(Z, 24)
KNEE_HEIGHT, ANKLE_HEIGHT, HIP_HEIGHT = 0.47, 0.085, 0.86
LEG_X = 0.082
TORSO_SQUARENESS = 2.35

# Places in a left hand that hangs straight down from a wrist at the origin, palm towards -X.
KNUCKLE, FINGER_MIDDLE = 0.082, 0.118
THUMB_ROOT = np.array([-0.006, -0.026, 0.022])


@dataclass(frozen=True)
class Figure:
    name: str
    is_female: bool
    scale: float  # of the finished model; everything is built at one height
    shoulder_x: float
    limb: float  # thickness of arms and hands
    torso: tuple  # rows of height, half width, depth in front and depth behind

    @property
    def hand(self):
        """The size of the hands, which are large so that gestures read from afar."""
        return self.limb * 1.12

    @property
    def shoulder(self):
        return np.array([self.shoulder_x, 1.276, -0.004])

    def on_arm(self, place):
        """From a left arm that hangs straight down from the origin to its place on the body."""
        return self.shoulder + ARM_SPREAD @ place

    def _skin(self, angles, heights):
        table = np.array(self.torso)
        width, front, back = np.moveaxis(curve(table[:, 0], table[:, 1:], heights), -1, 0)
        x, z = superellipse(angles, TORSO_SQUARENESS)
        return vectors(x * width, heights, z * np.where(z > 0, front, back))

    def torso_normal(self, angles, heights):
        around = self._skin(angles + 4, heights) - self._skin(angles - 4, heights)
        upward = self._skin(angles, heights + 0.012) - self._skin(angles, heights - 0.012)
        return unit(np.cross(around, upward))

    def torso_point(self, angles, heights, lift):
        """The point `lift` above the skin, at an angle from the front towards the left."""
        return self._skin(angles, heights) + self.torso_normal(angles, heights) * np.asarray(lift)[..., None]

    def front_angle(self, x, heights):
        """The angle at which the front of the torso is `x` from the middle."""
        table = np.array(self.torso)
        across = np.clip(x / curve(table[:, 0], table[:, 1], heights), -0.99, 0.99)
        return np.degrees(np.arctan2(across, (1 - abs(across) ** TORSO_SQUARENESS) ** (1 / TORSO_SQUARENESS)))

    def joints(self, eye_centre):
        wrist = -Y * (UPPER_ARM + FOREARM)
        middle = {
            "Hips": (None, (0, 0.92, 0)),
            "Spine": ("Hips", (0, 1.02, 0)),
            "Chest": ("Spine", (0, 1.17, 0)),
            "Neck": ("Chest", (0, 1.37, -0.005)),
            "Head": ("Neck", (0, 1.45, 0)),
        }
        left = {
            "EyeLeft": ("Head", HEAD_CENTRE + eye_centre),
            "ShoulderLeft": ("Chest", (0.04, 1.3, -0.004)),
            "UpperArmLeft": ("ShoulderLeft", self.shoulder),
            "ForearmLeft": ("UpperArmLeft", self.on_arm(-Y * UPPER_ARM)),
            "HandLeft": ("ForearmLeft", self.on_arm(wrist)),
            "ThumbLeft": ("HandLeft", self.on_arm(wrist + THUMB_ROOT * self.hand)),
            "IndexLeft": ("HandLeft", self.on_arm(wrist - Y * KNUCKLE * self.hand)),
            "IndexTipLeft": ("IndexLeft", self.on_arm(wrist - Y * FINGER_MIDDLE * self.hand)),
            "FingersLeft": ("HandLeft", self.on_arm(wrist - Y * KNUCKLE * self.hand)),
            "FingerTipsLeft": ("FingersLeft", self.on_arm(wrist - Y * FINGER_MIDDLE * self.hand)),
            "ThighLeft": ("Hips", (LEG_X, HIP_HEIGHT, 0)),
            "ShinLeft": ("ThighLeft", (LEG_X, KNEE_HEIGHT, 0)),
            "FootLeft": ("ShinLeft", (LEG_X, ANKLE_HEIGHT, 0)),
        }
        right = {other_side(n): (other_side(parent), np.multiply(at, (-1, 1, 1))) for n, (parent, at) in left.items()}
        return {name: (parent, np.array(at, float)) for name, (parent, at) in {**middle, **left, **right}.items()}


def bind_torso(mesh):
    """Weights depend on the place alone, so that layers of clothing move as one."""
    x, y, _ = mesh.positions.T
    mesh.bind("Hips").blend_to("Spine", smoothstep(0.94, 1.08, y)).blend_to("Chest", smoothstep(1.08, 1.24, y))
    for side, outward in (("Left", x), ("Right", -x)):
        mesh.blend_to("Shoulder" + side, smoothstep(0.06, 0.18, outward) * smoothstep(1.16, 1.3, y))
        mesh.blend_to("Thigh" + side, smoothstep(-0.06, 0.06, outward) * smoothstep(0.88, 0.6, y) * 0.8)
    return mesh.blend_to("Neck", smoothstep(1.37, 1.43, y)).blend_to("Head", smoothstep(1.42, 1.48, y))


MALE = Figure(
    name="male",
    is_female=False,
    scale=1.0,
    shoulder_x=0.168,
    limb=1.0,
    torso=(
        (0.78, 0.150, 0.080, 0.088),
        (0.86, 0.158, 0.094, 0.104),
        (0.94, 0.152, 0.100, 0.100),
        (1.02, 0.146, 0.102, 0.088),
        (1.12, 0.152, 0.106, 0.092),
        (1.21, 0.163, 0.108, 0.098),
        (1.28, 0.168, 0.092, 0.092),
        (1.325, 0.140, 0.074, 0.080),
        (1.36, 0.084, 0.057, 0.064),
        (1.385, 0.053, 0.048, 0.054),
        (1.41, 0.049, 0.046, 0.050),
        (1.50, 0.049, 0.046, 0.050),
    ),
)

FEMALE = Figure(
    name="female",
    is_female=True,
    scale=0.965,
    shoulder_x=0.143,
    limb=0.86,
    torso=(
        (0.78, 0.155, 0.078, 0.090),
        (0.86, 0.162, 0.090, 0.110),
        (0.94, 0.146, 0.088, 0.100),
        (1.04, 0.115, 0.080, 0.072),
        (1.12, 0.124, 0.092, 0.076),
        (1.19, 0.136, 0.120, 0.082),
        (1.28, 0.145, 0.084, 0.080),
        (1.322, 0.120, 0.062, 0.068),
        (1.355, 0.070, 0.047, 0.054),
        (1.38, 0.044, 0.040, 0.045),
        (1.41, 0.040, 0.038, 0.042),
        (1.50, 0.040, 0.038, 0.042),
    ),
)
