"""A gym: weights before a mirror at the far end, treadmills by the windows, and wall bars and a punchbag on the right."""

import numpy as np

from lib.maths import color, cos, sin
from lib.mesh import join

from . import furniture as f
from . import palette as p
from . import rooms as r
from .nature import pot_plant
from .parts import GLOW, ball, box, drum, graded, patch, plate, polygon, put, rod, turned, varied

PLASTER, DADO, RUBBER, ORANGE = color("#EDE7DF"), color("#3E4C66"), color("#5D677C"), color("#F27A3D")
WEIGHTS = (p.RED, p.BLUE, p.AMBER, p.TEAL)


def dumbbell(radius, paint):
    heads = [r.roller(x, 0, 0, radius, 0.08, paint, 6) for x in (-0.11, 0.11)]
    return join(r.roller(0, 0, 0, 0.016, 0.2, p.STEEL, 4), *heads)


def barbell():
    discs = ((0.66, 0.24, p.RED), (0.73, 0.19, p.BLUE), (0.79, 0.13, p.AMBER))
    end = join(*[r.roller(x, 0, 0, radius, 0.06, paint, 14) for x, radius, paint in discs])
    return join(r.roller(0, 0, 0, 0.018, 1.85, p.STEEL, 6), end, end.mirrored())


def dumbbell_rack():
    tiers = []
    for y, z, size in ((0.35, 0.4, 0.09), (0.75, 0.25, 0.065)):
        tiers.append(box(0, y - 0.04, z, 1.7, 0.04, 0.26, p.IRON))
        tiers += [put(dumbbell(size, paint), x, y + size, z) for x, paint in zip(r.spread(1.6, 4), WEIGHTS)]
    ends = [rod([(x, 0, 0.6), (x, 0.8, 0.25), (x, 0, 0.08)], 0.03, ORANGE, 4) for x in (-0.86, 0.86)]
    return join(*tiers, *ends)


def weight_bench():
    return join(box(0, 0.38, 0, 0.32, 0.09, 1.2, p.RED, 0.035), f.legs(0.3, 0.85, 0.4, p.IRON, 0.035))


def power_rack():
    posts = [box(x, 0, z, 0.07, 2.25, 0.07, ORANGE) for x in (-0.55, 0.55) for z in (0.15, 0.85)]
    ties = [box(x, y, 0.5, 0.06, 0.06, 0.75, p.IRON) for x in (-0.55, 0.55) for y in (0, 2.15)]
    return join(
        *posts,
        *ties,
        r.roller(0, 2.18, 0.85, 0.02, 1.1, p.STEEL, 6),
        put(barbell(), 0, 1.3, 0.91),
        put(weight_bench(), z=1),
    )


def treadmill():
    """Its console is at the back."""
    console = join(
        box(0, 0, 0, 0.66, 0.34, 0.06, p.IRON, 0.025), plate(0, 0.08, 0.033, 0.42, 0.2, p.TEAL).material(GLOW)
    )
    frame = rod([(0, 0.1, -0.7), (0, 1.1, -0.62), (0, 1.02, -0.1)], 0.035, p.STEEL)
    return join(
        box(0, 0.03, 0, 0.76, 0.14, 1.7, p.STEEL, 0.04),
        patch(-0.27, -0.5, 0.27, 0.82, 0.175, p.IRON),
        box(0, 0.1, -0.68, 0.7, 0.17, 0.34, ORANGE, 0.06),
        put(r.leaning(console, -25), 0, 1.08, -0.6),
        *[put(frame, x) for x in (-0.35, 0.35)],
    )


def punchbag():
    """Hangs from the ceiling."""
    bag = turned([(0.75, 0), (0.78, 0.16), (0.88, 0.2), (1.8, 0.2), (1.9, 0.15), (1.92, 0)], p.RED, 12)
    bands = [turned([(y, 0.204), (y + 0.09, 0.204)], p.IRON, 12) for y in (0.95, 1.62)]
    chains = [rod([(x, 1.88, 0), (0, 2.3, 0)], 0.008, p.STEEL, 3) for x in (-0.15, 0.15)]
    return join(bag, *bands, *chains, drum(0, 2.3, 0, 0.01, r.HEIGHT - 2.3, p.STEEL, 4))


def kettlebell(paint):
    handle = rod([(cos(a) * 0.075, 0.19 + sin(a) * 0.11, 0) for a in range(-20, 201, 44)], 0.016, p.IRON)
    return join(ball(0, 0.09, 0, 0.105, paint, 10, 6), handle)


def wall_bars():
    rungs = [r.roller(0, y, 0.13, 0.018, 0.85, p.OAK, 5) for y in np.arange(0.2, 2.5, 0.18)]
    return join(*rungs, *[box(x, 0, 0.08, 0.05, 2.55, 0.16, p.WOOD) for x in (-0.43, 0.43)])


def mirror(width, height):
    glass = graded(plate(0, 0, 0.043, width, height, p.SKY), 0.75, 1.25)
    gleams = [
        polygon([(x, 0, 0.045), (x + w, 0, 0.045), (x + w + 0.6, height, 0.045), (x + 0.6, height, 0.045)], p.SKY * 1.4)
        for x, w in ((-1.1, 0.25), (-0.75, 0.07), (0.4, 0.16))
    ]
    return join(box(0, -0.04, 0.02, width + 0.08, height + 0.08, 0.04, p.IRON), glass, *gleams)


def emblem():
    """A dumbbell painted on a band of colour."""
    blocks = [(0, 0.75, 0.07), (0.36, 0.11, 0.42), (0.48, 0.09, 0.3)]
    half = join(*[plate(x, -height / 2, 0.03, width, height, p.WHITE) for x, width, height in blocks])
    return join(half, half.mirrored()).material(GLOW)


def exercise_ball(radius, paint):
    return ball(0, radius * 0.96, 0, radius, paint, 16, 10)


def gym():
    def is_sprung(column, row):
        return 4 <= column < 12 and 7 <= row < 17

    floor = r.flooring(0.475, 0.5, lambda *cell: varied(p.OAK if is_sprung(*cell) else RUBBER, 0.07))
    mat = join(box(0, 0, 0, 0.62, 0.02, 1.4, 1), r.roller(0, 0.07, 0.72, 0.07, 0.62, 0.9))
    lights = [put(r.light_bar(2.4, 0.3, p.IRON), x, r.HEIGHT, 1.2 + z, 90) for x in (-1.1, 1.1) for z in (-1.5, 1.5)]
    girders = [box(0, r.HEIGHT - 0.16, z, r.RIGHT - r.LEFT, 0.16, 0.14, DADO) for z in np.arange(-4.3, r.FAR, 2)]
    return r.public_room(
        PLASTER,
        DADO,
        floor,
        r.on_far_wall(plate(0, 0, 0.02, r.RIGHT - r.LEFT, 0.62, ORANGE), 0, 2.55),
        r.on_right_wall(plate(0, 0, 0.02, r.FAR - r.NEAR, 0.62, ORANGE), -0.5, 2.55),
        r.on_far_wall(emblem(), 0.1, 2.86),
        r.on_far_wall(mirror(2.8, 1.25), 1, 1.1),
        r.on_far_wall(dumbbell_rack(), 1.45),
        r.on_far_wall(power_rack(), -1.4),
        *[put(kettlebell(paint), x, 0, 4.6) for x, paint in zip((-0.3, 0, 0.3), WEIGHTS)],
        *[put(treadmill(), -2.75, 0, z, 90) for z in (3, 1.8, 0.6, -2)],
        *[r.on_right_wall(wall_bars(), z) for z in (1.15, 2.1)],
        put(punchbag(), 2.6, 0, 2.75),
        r.on_right_wall(r.cupboard(2.4, 1.9, 0.45, p.TEAL, 6, 2), -1.6),
        put(r.water_cooler(), 3.5, 0, 0.15, -90),
        put(exercise_ball(0.36, p.BLUE), 3.2, 0, 3.7),
        put(exercise_ball(0.3, p.LILAC), 3.1, 0, 1.3),
        put(exercise_ball(0.3, p.TEAL), -1.05, 0, -0.1),
        put(mat, 0.75, 0, -0.3, 25).tint(p.LILAC),
        *[put(dumbbell(0.055, p.CORAL), x, 0.07, z, yaw) for x, z, yaw in ((0.65, -0.3, 20), (0.75, -0.1, 50))],
        put(kettlebell(p.AMBER), -0.6, 0, -0.4, 30),
        put(pot_plant(1.7, p.WHITE), -3.2, 0, 4.3),
        *lights,
        *girders,
    )
