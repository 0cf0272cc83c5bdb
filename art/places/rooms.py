"""The shell that the public rooms share, and fittings that several of them have.

Windows are on the left and the door is behind the views, which see about 2.8 m of the far wall on either side.
"""

import numpy as np

from lib.maths import X, Z, rotation
from lib.mesh import join

from . import furniture as f
from . import palette as p
from .buildings import door
from .parts import GLOW, box, furnished, patch, plate, put, rod, tiles, turned

LEFT, NEAR, RIGHT, FAR, HEIGHT = -3.8, -6, 3.8, 5, 3.5
WINDOWS = (-3.35, -0.15, 3.05)
SILL = 0.88


def public_room(plaster, dado, floor, *furniture, ceiling=p.WHITE):
    def plain(length):
        return f.wall(length, HEIGHT, plaster, dado)

    def glazed(length):
        middle = (NEAR + FAR) / 2
        openings = [(z - middle - 1.25, 0.85, z - middle + 1.25, 3) for z in WINDOWS]
        return f.wall(length, HEIGHT, plaster, dado, openings)

    shell, woodwork = f.room(LEFT, NEAR, RIGHT, FAR, HEIGHT, (plain, plain, plain, glazed), ceiling)
    return furnished(floor, shell, woodwork, join(*furniture, put(door(0, dado, p.WHITE), z=NEAR)))


def flooring(width, depth, paint_of, stagger=0.0, grain=0.1):
    return tiles(LEFT, NEAR, RIGHT, FAR, width, depth, paint_of, stagger, grain)


def on_far_wall(thing, x, y=0):
    return put(thing, x, y, FAR, 180)


def on_right_wall(thing, z, y=0):
    return put(thing, RIGHT, y, z, -90)


def spread(width, count):
    """The middles of equal shares of a width that is centred on 0."""
    return (np.arange(count) + 0.5) / count * width - width / 2


def axle(mesh):
    """Tips a turned part over, so that its axis runs along X."""
    return mesh.transform(rotation(Z, 90))


def roller(x, y, z, radius, width, paint, sides=10):
    half = width / 2
    return axle(turned([(-half, 0), (-half, radius), (half, radius), (half, 0)], paint, sides)).move((x, y, z))


def leaning(mesh, degrees):
    """Tipped forwards about the origin."""
    return mesh.transform(rotation(X, degrees))


def stroke(points, z, radius, paint):
    """A line through points on an upright surface."""
    return join(*[rod([(*a, z), (*b, z)], radius, paint, 3) for a, b in zip(points, points[1:])])


def board(width, height, frame, face):
    """For a wall, centred on the origin. Its face is at Z 0.042."""
    inner = plate(0, 0.04 - height / 2, 0.042, width - 0.08, height - 0.08, face)
    return join(box(0, -height / 2, 0.02, width, height, 0.04, frame), inner)


def light_bar(length, drop, paint):
    """Hangs from the origin and runs along X."""
    wires = [rod([(x, 0, 0), (x, -drop, 0)], 0.006, p.IRON, 3) for x in (-length * 0.4, length * 0.4)]
    tube = box(0, -drop - 0.04, 0, length - 0.06, 0.04, 0.1, p.WHITE).material(GLOW)
    return join(*wires, box(0, -drop, 0, length, 0.07, 0.16, paint), tube)


def ceiling_panels(paint):
    """Rows of flat lights between battens."""
    lights = [
        patch(x - 0.45, z - 0.3, x + 0.45, z + 0.3, -0.045, p.WHITE).flip().material(GLOW)
        for x in (-1.3, 1.3)
        for z in (-2.5, -0.5, 1.5, 3.5)
    ]
    frames = [box(x, -0.04, z, 1, 0.04, 0.7, paint) for x in (-1.3, 1.3) for z in (-2.5, -0.5, 1.5, 3.5)]
    battens = [box(0, -0.07, z, RIGHT - LEFT, 0.07, 0.07, paint) for z in np.arange(-3.5, FAR, 2)]
    return put(join(*lights, *frames, *battens), y=HEIGHT)


def water_cooler():
    bottle = turned([(0.95, 0.05), (1.04, 0.14), (1.32, 0.14), (1.37, 0.1), (1.37, 0)], p.SKY * 0.8)
    taps = [box(x, 0.72, 0.17, 0.035, 0.05, 0.05, paint) for x, paint in ((-0.06, p.BLUE), (0.06, p.RED))]
    return join(
        box(0, 0, 0, 0.34, 0.96, 0.32, p.WHITE, 0.03), plate(0, 0.56, 0.163, 0.24, 0.26, p.SLATE), bottle, *taps
    )


def cupboard(width, height, depth, paint, columns, rows):
    """A front of doors or drawers, against a wall."""
    across, up = width / columns, (height - 0.06) / rows
    cells = [(x, 0.06 + row * up) for x in spread(width, columns) for row in range(rows)]
    fronts = [box(x, y, depth, across - 0.03, up - 0.03, 0.03, paint) for x, y in cells]
    handles = [box(x, y + up * 0.68, depth + 0.02, 0.12, 0.025, 0.03, p.IRON) for x, y in cells]
    return join(box(0, 0, depth / 2, width, height, depth, paint * 0.8), *fronts, *handles)
