"""A restaurant: laid tables, the kitchen's hatch at the far end, and wine on the right."""

import numpy as np

from lib.maths import color, cos, sin, turn
from lib.mesh import join
from lib.shapes import loft

from . import furniture as f
from . import palette as p
from . import rooms as r
from .nature import pot_plant
from .parts import GLOW, ball, box, bud, chance, disc, drum, painted, plate, put, rod, turned, varied

PLASTER, WINE, BRASS, COPPER = color("#F0CDA2"), color("#8E3340"), color("#D9A441"), color("#D57A48")


def bottle(paint):
    body = turned([(0, 0.04), (0.18, 0.04), (0.23, 0.015), (0.31, 0.015)], paint, 6)
    return join(body, turned([(0.05, 0.042), (0.14, 0.042)], p.CREAM, 6))


def wine_glass():
    foot = turned([(0, 0.03), (0.008, 0.005), (0.07, 0.005)], p.WHITE, 5)
    return join(foot, turned([(0.07, 0.005), (0.1, 0.036), (0.14, 0.036), (0.14, 0)], WINE, 6))


def candle():
    flame = bud(0, 0.19, 0, (0.014, 0.03, 0.014), p.BUTTER).material(GLOW)
    return join(turned([(0, 0.04), (0.04, 0.012)], BRASS, 6), drum(0, 0.04, 0, 0.012, 0.12, p.WHITE, 5), flame)


def dish(food):
    china = turned([(0, 0.09), (0.02, 0.14), (0.012, 0.1), (0.012, 0)], p.WHITE, 12)
    return join(
        china,
        ball(0, 0.025, 0, (0.08, 0.035, 0.08), food),
        bud(0.01, 0.06, 0, 0.025, p.RED),
        bud(-0.04, 0.05, 0.02, 0.02, p.LEAF),
    )


def cover():
    """One guest's place, laid from the front."""
    cutlery = [box(x, 0, 0, 0.016, 0.006, 0.19, p.STEEL) for x in (-0.17, 0.17)]
    return join(dish(chance.choice((p.BUTTER, p.AMBER, p.LIME))), *cutlery, put(wine_glass(), -0.2, 0, -0.15))


def laid_table():
    """With a chair on its left and on its right."""
    angles = turn(24)
    hem = 0.52 + 0.025 * (np.arange(24) % 2)
    rows = [(0.42, hem), (0.74, 0.5), (0.76, 0.48), (0.76, 0)]
    cloth = loft(
        [np.stack(np.broadcast_arrays(sin(angles) * d, y, cos(angles) * d), axis=1) for y, d in rows],
        inside=(0, 0.5, 0),
    )
    things = [put(put(cover(), z=0.3), yaw=yaw) for yaw in (90, -90)]
    things += [
        box(0, 0, 0, 0.24, 0.004, 0.92, WINE),
        candle(),
        put(f.vase(p.WHITE), z=0.22),
        put(bottle(p.PINE), z=-0.25),
    ]
    chairs = [put(f.chair(WINE), side * 0.72, yaw=-side * 90) for side in (-1, 1)]
    return join(f.round_table(0.3), painted(cloth, p.WHITE), put(join(*things), y=0.765), *chairs)


def pan(radius):
    return join(
        disc(0, -0.2 - radius, 0.07, radius, COPPER),
        disc(0, -0.2 - radius, 0.072, radius * 0.75, COPPER * 0.7),
        plate(0, -0.22, 0.068, 0.025, 0.22, p.IRON),
    )


def hatch():
    """The opening to the kitchen, with plates waiting on its counter."""
    glaze = [
        plate(x, y, 0.03, 0.245, 0.135, varied(p.WHITE * 0.8))
        for x in r.spread(2.5, 10)
        for y in np.arange(1.05, 2.3, 0.14)
    ]
    frame = [box(x, 1, 0.06, 0.12, 1.4, 0.12, p.WALNUT) for x in (-1.3, 1.3)] + [
        box(0, 2.3, 0.08, 2.85, 0.16, 0.16, p.WALNUT)
    ]
    pans = [put(pan(radius), x, 2.2) for x, radius in zip(r.spread(2.3, 6), (0.1, 0.15, 0.12, 0.12, 0.16, 0.1))]
    cloche = join(ball(0, 0, 0, (0.19, 0.17, 0.19), p.STEEL, 12, 6), bud(0, 0.19, 0, 0.025, BRASS))
    pot = join(drum(0, 0, 0, 0.17, 0.24, COPPER, 12), bud(0, 0.26, 0, 0.03, p.IRON))
    waiting = zip((-1, -0.55, 0.55, 1), (pot, dish(p.AMBER), cloche, dish(p.LIME)))
    return join(
        plate(0, 1, 0.025, 2.5, 1.3, p.STONE * 0.6),
        *glaze,
        *frame,
        *pans,
        r.roller(0, 2.2, 0.08, 0.012, 2.5, BRASS, 4),
        put(f.counter(2.8, p.WALNUT, 1, 0.5), z=0.27),
        *[put(thing, x, 1, 0.3) for x, thing in waiting],
    )


def emblem():
    """A plate between a fork and a knife."""
    fork = [plate(0, -0.24, 0.03, 0.035, 0.32, BRASS), plate(0, 0.06, 0.03, 0.12, 0.05, BRASS)]
    fork += [plate(x, 0.1, 0.03, 0.024, 0.15, BRASS) for x in (-0.048, 0, 0.048)]
    knife = plate(0, -0.24, 0.03, 0.035, 0.25, BRASS), plate(0.018, -0.02, 0.03, 0.07, 0.27, BRASS)
    china = disc(0, 0, 0.03, 0.26, p.WHITE, 20), disc(0, 0, 0.032, 0.18, p.CREAM * 0.85, 20)
    return join(plate(0, -0.33, 0.02, 1.25, 0.66, WINE), *china, put(join(*fork), 0.42), put(join(*knife), -0.42))


def wine_rack(width):
    count = round(width / 0.17)
    rows = [[bottle(chance.choice((p.PINE, WINE, p.PINE, BRASS))) for _ in range(count)] for _ in range(3)]
    return join(r.cupboard(width + 0.05, 0.9, 0.36, p.WOOD * 0.8, 2, 1), put(f.bookcase(width, rows), y=0.82))


def chandelier():
    arm = join(
        rod([(0, 0, 0), (0, -0.1, 0.2), (0, -0.04, 0.38), (0, 0.06, 0.4)], 0.012, BRASS, 4),
        put(turned([(0, 0), (0, 0.085), (0.14, 0.05)], p.BUTTER, 8).material(GLOW), 0, 0.06, 0.4),
    )
    body = join(
        drum(0, 0, 0, 0.012, 0.75, BRASS, 4), bud(0, 0, 0, 0.07, BRASS), *[put(arm, yaw=yaw) for yaw in turn(6)]
    )
    return put(body, y=r.HEIGHT - 0.75)


def drape():
    """Gathered at its left edge."""
    folds = np.arange(9)
    rows = [
        np.stack([folds / 8 * width, folds * 0 + y, 0.2 + folds % 2 * 0.06], axis=1)
        for y, width in ((0.2, 0.3), (1.2, 0.18), (2, 0.42), (3.15, 0.55))
    ]
    return painted(loft(rows, closed=False, inside=(0, 1, -9)), WINE * 1.2)


def restaurant():
    floor = r.flooring(0.95, 0.25, lambda column, row: varied(p.WOOD, 0.16), 0.5)
    tables = (
        (-2.5, 2.9, 15),
        (-1.35, 3.3, 80),
        (-2.7, -0.4, 80),
        (0.85, -0.35, 55),
        (-1.2, -0.3, -60),
        (2.5, 1.7, 100),
        (1.5, 3.3, 100),
    )
    drapes = join(put(drape(), -1.45), put(drape(), -1.45).mirrored(), r.roller(0, 3.15, 0.22, 0.02, 3, BRASS, 5))
    beams = [box(0, r.HEIGHT - 0.16, z, r.RIGHT - r.LEFT, 0.16, 0.18, p.WALNUT) for z in np.arange(-4.6, r.FAR, 1.5)]
    return r.public_room(
        PLASTER,
        WINE,
        floor,
        r.on_far_wall(hatch(), 0.1),
        r.on_far_wall(emblem(), 0.1, 2.9),
        r.on_far_wall(wine_rack(1.1), 2.3),
        r.on_far_wall(f.picture(0.8, 1, p.SKY, p.PINE), -2.1, 2.1),
        put(pot_plant(1.5, p.TILE), -2, 0, 4.45),
        r.on_right_wall(wine_rack(1.4), 3.3),
        r.on_right_wall(f.picture(1.1, 0.8, p.PEACH, WINE), 1.5, 1.95),
        r.on_right_wall(f.picture(0.8, 1, p.BUTTER, p.PINE), -0.6, 2),
        r.on_right_wall(f.picture(1.1, 0.8, p.SKY, p.TILE), -2.6, 1.95),
        *[put(laid_table(), x, 0, z, yaw) for x, z, yaw in tables],
        *[put(drapes, r.LEFT, 0, z, 90) for z in r.WINDOWS],
        *[put(chandelier(), x, 0, z) for x, z in ((0, -0.1), (-1.9, 2.9), (2, 2.9))],
        *beams,
        ceiling=p.CREAM,
    )
