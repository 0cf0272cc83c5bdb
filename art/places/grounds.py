"""The ground of the outdoor levels. People stand at height 0."""

import numpy as np

from lib.maths import color, cos, mix, resample, sin, smoothstep, turn, unit, vectors
from lib.mesh import join
from lib.shapes import loft

from . import palette as p
from .nature import tuft
from .parts import GRASS, PAVING, SNOW, WATER, ball, box, bud, chance, painted, patch, polygon, put, tiles, turned
from .parts import snow_on, varied
from .street import duck

HORIZON = 420
ROAD_LEVEL, JOINT = -0.12, 0.015
FLAGSTONE, GRAVEL = color("#E0BF9A"), color("#E6C995")
BELOW = (0, -999, 0)


def land(paint, y):
    return turned([(y, HORIZON), (y, 60), (y, 0)], paint, 12)


def mosaic(rings, y=0.012):
    """Circles of paving, from rows of (outer radius, stones, their colours in turn)."""
    stones, inner = [], 0
    for outer, count, paints in rings:
        for i, a in enumerate(turn(count)):
            b = a + 360 / count
            corners = [(sin(t) * r, y, cos(t) * r) for t, r in ((a, outer), (b, outer), (b, inner), (a, inner))]
            stone = polygon(corners[: 4 if inner else 3], varied(paints[i % len(paints)], 0.13))
            stones.append(stone)
        inner = outer + JOINT
    joints = turned([(y / 2, inner * 0.99), (y / 2, 0)], p.STONE * 0.6, 24)
    return join(joints, *stones)


def flagstone(column, row):
    return varied(FLAGSTONE, 0.12)


def pavement(left, near, right, far, size):
    stones = tiles(left, near, right, far, size * 1.5, size, flagstone, 0.5, 0.16)
    return join(stones, *kerbs(left, near, right, far))


def kerbs(left, near, right, far):
    x, z, width, depth = (left + right) / 2, (near + far) / 2, right - left, far - near
    along = [box(x, ROAD_LEVEL, edge, width + 0.3, 0.14, 0.3, p.CREAM) for edge in (near, far)]
    return along + [box(edge, ROAD_LEVEL, z, 0.3, 0.138, depth, p.CREAM) for edge in (left, right)]


def town_square():
    """A square with a street along its far side, at Z 9 to 15, and an avenue that leads on from there, at X -2.5 to 2.5.

    Cross streets at X 38 to 44 on both sides and at Z 51 to 57 lead out of sight.
    """
    paint_level = ROAD_LEVEL + 0.01
    markings = [patch(x, 11.92, x + 1.5, 12.08, paint_level, p.CREAM) for x in range(-37, 37, 3) if abs(x + 0.75) > 6]
    markings += [patch(-0.07, z, 0.07, z + 1.5, paint_level, p.CREAM) for z in range(20, 50, 3)]
    markings += [patch(x - 0.25, 15.4, x + 0.25, 17.6, paint_level, p.WHITE) for x in np.linspace(-1.8, 1.8, 5)]
    markings += [
        patch(x - 1, z, x + 1, z + 0.5, paint_level, p.WHITE) for x in (-4, 4) for z in np.linspace(9.6, 13.9, 6)
    ]
    north = pavement(2.5, 15, 38, 51, 4)
    wing = pavement(13.3, -24, 38, 9, 5.5)
    warm = mix(p.TILE, p.SAND, 0.45)
    rings = [(0.6, 12, (warm, p.CREAM)), (0.8, 24, (p.SAGE,))]
    rings += [(radius, 24, (p.SAND,)) for radius in (1.25, 1.7)] + [(2.15, 48, (p.SAND,))]
    rings += [(2.45, 48, (warm, p.CREAM * 0.9)), (2.65, 48, (warm * 0.8,))]
    fine = tiles(-6, -6, 6, 9, 0.9, 0.6, flagstone, 0.5, 0.16)
    borders = [(-13, -24, 13, -6), (-13, -6, -6, 9), (6, -6, 13, 9)]
    square = join(fine, *[tiles(*border, 1.8, 1.2, flagstone, 0.5) for border in borders], *kerbs(-13, -24, 13, 9))
    ground = join(land(p.ASPHALT, ROAD_LEVEL), square, mosaic(rings), north, north.mirrored(), wing, wing.mirrored())
    walks = [(-13, -24, 13, 9), (13, -24, 38, 9), (-38, -24, -13, 9), (2.5, 15, 38, 51), (-38, 15, -2.5, 51)]
    return join(ground, *markings).material(PAVING), {"Snow": snowfall(walks)}


def snowfall(walks):
    """Covers the pavements, except where people have trodden it away around the origin."""
    (left, near, right, far), *others = walks
    angles = turn(40)
    rays = vectors(sin(angles), 0, cos(angles))
    with np.errstate(divide="ignore"):
        reach = np.minimum(
            np.where(rays[:, 0] < 0, -left, right) / abs(rays[:, 0]),
            np.where(rays[:, 2] < 0, -near, far) / abs(rays[:, 2]),
        )
    trodden = 2.8 + 0.1 * sin(5 * angles) + 0.05 * sin(9 * angles + 50)
    rows = [
        rays * radius[:, None] + (0, y, 0) for radius, y in ((trodden, 0.01), (trodden + 0.25, 0.07), (reach, 0.05))
    ]
    drift = painted(loft(rows, inside=BELOW), SNOW).tint_rows((0.8, 1, 0.95))
    return join(drift, *[patch(*walk, 0.04, SNOW * 0.95) for walk in others])


def lawn():
    """Level in the middle, and rolling beyond the paths."""
    radii = np.array([0, 3, 5, 7, 9, 12, 15, 18, 22, 26, 31, 37, 45, 60, HORIZON])[:, None]
    x, z = sin(turn(32)) * radii, cos(turn(32)) * radii
    swell = np.sin(x * 0.21 + 1) * np.cos(z * 0.17) + np.sin(x * 0.09 - z * 0.13)
    mesh = loft(vectors(x, smoothstep(22, 37, radii) * (0.5 + 0.3 * swell) - 0.02, z), inside=BELOW)
    mottle = 0.5 + 0.25 * swell + 0.25 * np.sin(x * 0.8) * np.sin(z * 0.7 + 2)
    return mesh.tint(color("#C4DCD2"), np.clip(mottle, 0, 1).ravel()).material(GRASS)


def path(points, width, y):
    line = resample(np.array([(x, y, z) for x, z in points], float), 5 * len(points))
    across = np.cross(unit(np.gradient(line, axis=0)), (0, 1, 0)) * width / 2
    strip = loft([line + across * share for share in (-1.08, -1, -0.7, 0.7, 1, 1.08)], closed=False, inside=BELOW)
    return painted(strip, GRAVEL).tint_rows((0.6, 0.85, 1, 1, 0.85, 0.6)).material(PAVING)


def pond():
    angles = turn(36)
    shore = vectors(sin(angles) * 3.4, 0, cos(angles) * 6) * (1 + 0.1 * sin(3 * angles + 40))[:, None]
    water = loft([shore * share + (0, 0.02, 0) for share in (0, 0.7, 1)], inside=BELOW).tint_rows((0.72, 0.85, 1.0))
    bank = join(
        *[ball(x, 0.02, z, (varied(0.42, 0.3), varied(0.2, 0.3), 0.48), varied(0.85, 0.15), 6, 3) for x, _, z in shore]
    )
    lilies = []
    for x, z in ((-1.2, -4), (-0.6, -4.5), (1.4, -3.2), (1.9, -2.6), (-1.9, -1.8), (0.6, 3.5)):
        lilies += [turned([(0.03, 0.3), (0.03, 0)], p.LIME, 8).move((x, 0, z)), bud(x + 0.08, 0.08, z, 0.08, p.PINK)]
    ducks = [
        put(duck(p.WHITE), 0.1, 0, -3.2, 250),
        *[put(duck(p.BUTTER), x, 0, -3 + x * 0.2, 250, 0.5) for x in (0.6, 0.95)],
    ]
    children = {"Bank": bank.material(GRASS), "Snow": snow_on(bank), "Lilies": join(*lilies), "Ducks": join(*ducks)}
    return water.material(WATER), children


def meadow(count):
    """Tufts and daisies, scattered to the left and right of the main path."""
    plants = []
    for _ in range(count):
        azimuth, distance = chance.uniform(22, 160) * chance.choice((-1, 1)), chance.uniform(3.1, 6.5)
        x, z = sin(azimuth) * distance, cos(azimuth) * distance
        plants += [put(tuft(varied(p.LIME, 0.2), 0.22), x, 0, z), bud(x + 0.1, 0.16, z, 0.04, chance.choice(p.FLOWERS))]
    return join(*plants)


def park():
    """A round of gravel and the paths that leave it, with room for the pond around X 7, Z 11."""
    rings = [(0.6, 12, (p.SAND, p.CREAM)), (1.2, 24, (GRAVEL,))] + [(r, 36, (GRAVEL,)) for r in (1.8, 2.4)]
    rings.append((2.7, 36, (mix(p.TILE, p.SAND, 0.4),)))
    paths = [
        path([(0, 2), (0.7, 7), (0.2, 12), (-0.8, 17), (1, 23)], 2, 0),
        path([(0, -2), (-0.4, -8), (1.5, -14), (0, -23)], 1.8, 0),
        path([(0.4, 6), (-2.2, 7.5), (-3.6, 10)], 1.5, -0.005),
        path([(0.3, 10), (2, 11.6), (4, 12)], 1.4, -0.005),
        path([(10, 12), (14, 11), (21, 6)], 1.4, -0.005),
        path([(-2, -0.2), (-7, 1.2), (-13, 4), (-22, 3)], 1.6, 0),
    ]
    return join(lawn(), mosaic(rings).material(PAVING), *paths, meadow(46))
