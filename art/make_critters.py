"""Makes the town's small animals in assets/models/critters/, each with the clips Run, Idle and Forage.

Run: blender -b --python art/make_critters.py
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

import numpy as np

from lib import ASSETS, gltf
from lib.maths import color, euler, resample, sin
from lib.mesh import join
from places import palette as p
from places.parts import PAINT, ball, bud, graded, rod

EYE = p.IRON * 0.2
FRAMES = 17


def eyes(x, y, z, radius):
    return [bud(side * x, y, z, radius, EYE) for side in (-1, 1)]


def mammal(fur, pale, legs, snout, ear, tail, tail_widths, tail_paint):
    """The size of a cat. `ear` has the radii of an ear, and `tail` its points from the rump on."""
    back = legs + 0.07
    neck, rump = np.array([0, back + 0.05, 0.17]), np.array([0, back + 0.02, -0.19])
    ears = [ball(side * 0.06, back + 0.2, 0.22, ear, fur * 0.8, 6, 3) for side in (-1, 1)]
    head = join(
        ball(0, back + 0.1, 0.24, (0.1, 0.09, 0.095), fur, 8, 5),
        ball(0, back + 0.075, 0.31, (0.048, 0.04, snout), pale, 6, 4),
        bud(0, back + 0.09, 0.31 + snout, 0.014, p.PINK),
        *eyes(0.047, back + 0.125, 0.315, 0.016),
        *ears,
    )
    curl = resample(rump + np.array([(0, 0, 0), *tail]), len(tail_widths))
    parts = {
        "Body": (np.array([0, back, 0]), graded(ball(0, back, 0, (0.1, 0.1, 0.23), fur, 8, 5), 0.75, 1)),
        "Head": (neck, head),
        "Tail": (rump, rod(curl, np.array(tail_widths), tail_paint)),
    }
    for name, x, z in (("LegA", 0.055, 0.13), ("LegB", -0.055, 0.13), ("LegC", -0.06, -0.13), ("LegD", 0.06, -0.13)):
        leg = join(rod([(x, back, z), (x, 0.02, z)], (0.042, 0.024), fur, 4), bud(x, 0.02, z + 0.012, 0.03, pale))
        parts[name] = (np.array([x, back, z]), leg)
    return parts


def pigeon():
    plumage, sheen = color("#9AA5BD"), color("#5E9C9A")
    wings = [ball(x, 0.16, -0.03, (0.025, 0.055, 0.13), plumage * 0.6, 6, 4) for x in (-0.07, 0.07)]
    beak = rod([(0, 0.29, 0.13), (0, 0.28, 0.18)], (0.014, 0), p.AMBER, 4)
    head = join(ball(0, 0.23, 0.08, (0.05, 0.065, 0.05), sheen), ball(0, 0.295, 0.1, 0.045, plumage), beak)
    parts = {
        "Body": (np.array([0, 0.15, 0]), join(ball(0, 0.15, 0, (0.08, 0.08, 0.13), plumage, 8, 5), *wings)),
        "Head": (np.array([0, 0.17, 0.05]), join(head, *eyes(0.033, 0.305, 0.125, 0.009))),
        "Tail": (np.array([0, 0.15, -0.1]), ball(0, 0.15, -0.17, (0.045, 0.012, 0.09), p.SLATE, 6, 3)),
    }
    for name, x in (("LegA", 0.03), ("LegB", -0.03)):
        leg = join(
            rod([(x, 0.1, 0), (x, 0, 0)], 0.008, p.CORAL, 3), bud(x, 0.006, 0.015, (0.018, 0.006, 0.03), p.CORAL)
        )
        parts[name] = (np.array([x, 0.1, 0]), leg)
    return parts


def run(joint, phase):
    """The pitch, yaw and roll of a joint, at a phase of its clip in degrees."""
    stride = {"LegA": 38, "LegB": -38, "LegC": 38, "LegD": -38, "Head": 6, "Body": 3}.get(joint, 0)
    return stride * sin(phase), 14 * sin(phase) * (joint == "Tail"), 0


def idle(joint, phase):
    return 0, {"Head": 40 * sin(phase), "Tail": 22 * sin(2 * phase)}.get(joint, 0), 0


def forage(joint, phase):
    return {"Head": 50 + 20 * sin(4 * phase), "Body": 10, "Tail": 0}.get(joint, -10), 0, 0


def save(name, parts):
    model = gltf.Model()
    model.add_material(PAINT)
    model.add_skeleton({joint: (None if joint == "Body" else "Body", place) for joint, (place, _) in parts.items()})
    model.add_node("Coat", join(*[mesh.bind(joint) for joint, (_, mesh) in parts.items()]))
    for clip, pose, seconds in (("Run", run, 0.4), ("Idle", idle, 3), ("Forage", forage, 2.4)):
        phases = np.linspace(0, 360, FRAMES)
        tracks = {(joint, "rotation"): [euler(*pose(joint, phase)) for phase in phases] for joint in parts}
        model.add_clip(clip, np.linspace(0, seconds, FRAMES), tracks)
    model.save(ASSETS / "models" / "critters" / f"{name}.glb")


GINGER, GREY, RUSSET = color("#E8974A"), color("#8A8490"), color("#B9602F")
RAISED = [(0, 0.06, -0.1), (0, 0.2, -0.12), (0, 0.3, -0.18)]
TRAILING = [(0, -0.06, -0.14), (0, -0.1, -0.3), (0, -0.08, -0.46)]

save("cat", mammal(GINGER, p.WHITE, 0.15, 0.04, (0.035, 0.055, 0.015), RAISED, (0.025,) * 5 + (0,), GINGER))
save("rat", mammal(GREY, GREY * 1.5, 0.06, 0.08, (0.05, 0.05, 0.012), TRAILING, (0.02, 0.015, 0.01, 0), p.ROSE))
save(
    "squirrel",
    mammal(RUSSET, p.CREAM, 0.07, 0.05, (0.025, 0.06, 0.015), RAISED, (0.03, 0.07, 0.1, 0.1, 0.07, 0), RUSSET),
)
save("pigeon", pigeon())
