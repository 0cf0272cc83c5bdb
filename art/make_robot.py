"""Makes the guide robot, assets/models/robot.glb, and its two flat pictures in assets/images/robot/.

Run: blender -b --python art/make_robot.py

The robot is rigid parts on a tree of nodes, with its origin at the neck. Clips never move "BodyAim" and "HeadAim", which
are left to the constraints that turn it towards the learner.
"""

import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).parent))

from lib import ASSETS, blobs, gltf, occlusion, studio
from lib.maths import X, Y, Z, color, cos, curve, euler, mix, rotation, sin, turn, vectors
from lib.mesh import join, pair
from lib.shapes import ellipsoid, lathe, loft, superellipse, tube

WHITE, TEAL, AMBER = color("#FBFAF6"), color("#14A098"), color("#F2A93B")
NIGHT, STEEL, GLOW, PINK = color("#141E3E"), color("#5B6478"), color("#7DF5E8"), color("#FF9E9E")
MATERIALS = {"Shell": {"roughness": 0.4}, "Light": {"color": (0, 0, 0), "emission": (1, 1, 1)}}

HEAD_CENTRE = np.array([0, 0.145, 0])
SKULL = blobs.blob(HEAD_CENTRE, (0.2, 0.152, 0.16), 2.6)
FRAMES_PER_SECOND = 20
FACE_SHAPES = {"Mouth_Open": {"mouth": 1}, "Blink": {"blink": 1}}

# Each node's parent and its place on the robot.
NODES = {
    "Hover": (None, (0, 0, 0)),
    "BodyAim": ("Hover", (0, -0.1, 0)),
    "Body": ("BodyAim", (0, -0.1, 0)),
    "ArmLeft": ("Body", (0.142, -0.066, 0)),
    "ArmRight": ("Body", (-0.142, -0.066, 0)),
    "HeadAim": ("Body", (0, 0.05, 0)),
    "Head": ("HeadAim", (0, 0.05, 0)),
    "Face": ("Head", (0, 0.05, 0)),
    "Antenna": ("Head", (0, 0.29, 0)),
}


def on_face(x, y, lift):
    return blobs.surface(SKULL, HEAD_CENTRE + vectors(x, y, 0), Z) + Z * lift


def head(sides):
    x, y = superellipse(turn(sides), 3)
    rings = (
        (0, 0.002),
        (0.35, 0.002),
        (0.62, 0.002),
        (0.84, 0.002),
        (1, 0.002),
        (1.005, 0.008),
        (1.06, 0.008),
        (1.09, -0.004),
    )
    screen = loft(
        [on_face(x * 0.152 * size, y * 0.098 * size - 0.004, lift) for size, lift in rings], inside=HEAD_CENTRE
    )
    screen.tint_rows([NIGHT * 2.2, NIGHT * 2, NIGHT * 1.6, NIGHT * 1.2, NIGHT * 0.7, TEAL, TEAL, TEAL])

    shell = ellipsoid((0, 0, 0), 1, sides, sides // 2)
    shell.positions = blobs.surface(SKULL, HEAD_CENTRE, shell.positions * (0.2, 0.152, 0.16))
    shell.normals = blobs.normals(SKULL, shell.positions)

    ear = lathe(
        ((0, 0.064), (0.026, 0.06), (0.036, 0.048), (0.037, 0.034), (0.04, 0.032), (0.046, 0.02), (0.048, 0)),
        sides // 2,
    )
    ear.tint_rows([TEAL] * 4 + [AMBER] * 3).transform(rotation(Z, -90)).move(HEAD_CENTRE + X * 0.182)
    return join(shell.tint(WHITE), screen, pair(ear)).material("Shell")


def face(sides, mouth=0, blink=0):
    angles = np.linspace(-90, 90, sides // 3 + 1)
    across, up = sin(angles), cos(angles)

    def patch(x, middle, above, below):
        rows = [on_face(x, middle + offset, 0.005) for offset in (up * above, 0, -up * below)]
        return loft(rows, closed=False, inside=HEAD_CENTRE)

    openness = mix(0.036, 0.006, blink)
    eye = patch(0.066 + across * mix(0.026, 0.03, blink), 0.018 - up**2 * 0.014 * blink, openness, openness)
    lips = patch(across * 0.032, -0.04 - up**2 * mix(0.012, 0.003, mouth), 0.004, mix(0.006, 0.032, mouth))
    cheek = patch(0.108 + across * 0.016, -0.036, 0.008, 0.008)
    return join(join(pair(eye), lips).tint(GLOW), pair(cheek).tint(PINK * 0.55)).material("Light")


def antenna(sides):
    stalk = lathe(((0.285, 0.03), (0.304, 0.022), (0.31, 0.007), (0.36, 0.005)), sides // 3).tint(STEEL)
    return join(
        stalk.material("Shell"), ellipsoid((0, 0.374, 0), 0.022, sides // 2, sides // 4).tint(AMBER).material("Light")
    )


def body(sides):
    latitudes = np.linspace(90, -90, sides // 3 + 1)
    profile = zip(sin(latitudes) * 0.12 - 0.125, cos(latitudes) ** 0.85 * (0.126 + 0.014 * sin(latitudes)))
    jet = lathe(((-0.222, 0.07), (-0.24, 0.066), (-0.25, 0.05), (-0.25, 0)), sides * 2 // 3).tint(TEAL)
    collar = lathe(((-0.02, 0.07), (-0.008, 0.064), (-0.006, 0.045), (0.02, 0.045)), sides // 2).tint_rows(
        [TEAL, TEAL, STEEL, STEEL]
    )
    badge = lathe(((0, 0.046), (0.018, 0.042), (0.02, 0.032), (0.016, 0)), sides * 2 // 3).tint(TEAL)
    lamp = ellipsoid(Y * 0.018, (0.028, 0.008, 0.028), sides // 2, 4).tint(AMBER)
    for part in (badge, lamp):
        part.transform(rotation(X, 90)).move((0, -0.108, 0.114))
    flame = lathe(((-0.248, 0.042), (-0.272, 0.034), (-0.296, 0.016), (-0.306, 0)), sides // 2).tint_rows(
        [1, GLOW, GLOW, GLOW]
    )
    return join(
        join(lathe(profile, sides).tint(WHITE), jet, collar, badge).material("Shell"),
        join(lamp, flame).material("Light"),
    )


def arm(sides):
    angles = np.linspace(0, 180, sides // 3 + 1)
    radii = sin(angles) ** 0.8 * mix(0.024, 0.046, angles / 180)
    path = vectors(0.008, cos(angles) * 0.085 - 0.06, 0)
    flipper = tube(path, radii * 0.8, radii, sides // 3).tint(TEAL)
    return flipper.move(NODES["ArmLeft"][1]).material("Shell")


def parts(sides, **expression):
    left = arm(sides)
    return {
        "Body": body(sides),
        "ArmLeft": left,
        "ArmRight": left.mirrored(),
        "Head": head(sides),
        "Face": face(sides, **expression),
        "Antenna": antenna(sides),
    }


# Clips loop. A channel is a list of evenly spaced poses: pitch, yaw and roll, or for an arm its swing forwards and outwards.
LEVEL, RESTING = [(0, 0, 0)], [(4, 14), (8, 20)]
CLIPS = {
    "Idle": (3, {"Head": [(0, 0, 3), (2, 0, -3)]}),
    "IdleCurious": (
        3,
        {
            "Head": [(-3, 7, 10), (-1, 5, 12), (2, -7, -8), (0, -5, -10)],
            "Body": [(0, 4, 3), (0, -4, -3)],
            "ArmLeft": [(14, 26), (4, 16)],
        },
    ),
    "TalkBeat": (
        1.5,
        {
            "Head": [(-4, 0, 3), (5, 0, 1), (-3, 0, -3), (5, 0, -1)],
            "ArmLeft": [(62, 30), (35, 22)] * 2,
            "ArmRight": [(35, 22), (62, 30)] * 2,
        },
    ),
    "TalkOpen": (
        3,
        {
            "Head": [(-5, 4, 5), (4, 0, 0), (-4, -4, -5), (4, 0, 0)] * 2,
            "ArmLeft": [(30, 70), (55, 30)] * 2,
            "ArmRight": [(30, 70), (55, 30)] * 2,
        },
    ),
    "TalkLeft": (
        1.5,
        {
            "Head": [(-3, 5, -6), (5, 3, -4)] * 2,
            "Body": [(3, -9, -3)],
            "ArmLeft": [(85, 28), (55, 40), (75, 55), (50, 30)],
        },
    ),
    "TalkRight": (
        1.5,
        {
            "Head": [(-3, -5, 6), (5, -3, 4)] * 2,
            "Body": [(3, 9, 3)],
            "ArmRight": [(85, 28), (55, 40), (75, 55), (50, 30)],
        },
    ),
    "Question": (
        3,
        {
            "Head": [(-4, 0, 14), (-1, 3, 17)],
            "Body": [(5, 0, 3)],
            "ArmLeft": [(35, 68), (40, 80)],
            "ArmRight": [(35, 68), (40, 80)],
        },
    ),
    "Wave": (1.5, {"Head": [(-4, 0, -10), (-2, 0, -12)], "Body": [(0, 0, -7)], "ArmRight": [(30, 88), (30, 128)] * 3}),
}


def looped(poses, phases):
    keys = np.arange(-len(poses), 2 * len(poses)) / len(poses)
    return curve(keys, poses * 3, phases)


def arm_rotation(side, forwards, outwards):
    return rotation(Z, outwards * side) @ rotation(X, -forwards)


def tracks(channels, phases):
    heads = channels.get("Head", LEVEL)
    antenna_lag = (looped(heads, phases - 0.1) - looped(heads, phases)) * 1.5
    result = {
        ("Hover", "translation"): vectors(0, 0.014 * sin(360 * phases), 0),
        ("Body", "rotation"): [euler(*pose) for pose in looped(channels.get("Body", LEVEL), phases)],
        ("Head", "rotation"): [euler(*pose) for pose in looped(heads, phases)],
        ("Antenna", "rotation"): [euler(*pose) for pose in antenna_lag],
    }
    for name, side in (("ArmLeft", 1), ("ArmRight", -1)):
        result[name, "rotation"] = [arm_rotation(side, *pose) for pose in looped(channels.get(name, RESTING), phases)]
    return result


def make_model(sides=32):
    meshes = parts(sides)
    for name in ("Head", "Body"):
        occlusion.bake(meshes[name], [meshes["Head"], meshes["Body"]], shade=(0.4, 0.45, 0.55))
    for name, expression in FACE_SHAPES.items():
        meshes["Face"].shapes[name] = parts(sides, **expression)["Face"].positions - meshes["Face"].positions

    model = gltf.Model()
    for name, settings in MATERIALS.items():
        model.add_material(name, **settings)
    for name, (parent, place) in NODES.items():
        mesh = meshes[name].move(np.negative(place)) if name in meshes else None
        model.add_node(name, mesh, parent, np.subtract(place, NODES[parent][1] if parent else 0))
    for name, (seconds, channels) in CLIPS.items():
        times = np.linspace(0, seconds, round(seconds * FRAMES_PER_SECOND) + 1)
        model.add_clip(name, times, tracks(channels, times / seconds))
    model.save(ASSETS / "models" / "robot.glb")


def make_picture(name, **expression):
    meshes = parts(96, **expression)
    meshes["ArmLeft"].transform(arm_rotation(1, 10, 28), NODES["ArmLeft"][1])
    meshes["ArmRight"].transform(arm_rotation(-1, 20, 112), NODES["ArmRight"][1])
    for part in ("Head", "Face", "Antenna"):
        meshes[part].transform(euler(0, 0, -6), NODES["Head"][1])
    robot = join(*meshes.values()).transform(euler(4, 10, 0)).move(Y * -0.045)
    studio.photograph(robot, MATERIALS, ASSETS / "images" / "robot" / f"{name}.png", span=0.75)


make_model()
make_picture("EyesOpen")
make_picture("EyesClosed", blink=1)
