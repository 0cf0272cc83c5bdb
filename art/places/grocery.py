"""A grocery store: the checkout before shelves at the far end, fruit by the windows, and a cooler on the right."""

import numpy as np

from lib.maths import color
from lib.mesh import join

from . import cafe
from . import furniture as f
from . import palette as p
from . import rooms as r
from .buildings import awning
from .parts import GLOW, ball, box, bud, chance, disc, drum, front_of, patch, plate, put, rod, turned, varied

PLASTER, GREEN = color("#F8EFCF"), color("#4E9F5B")
PACKAGING = (p.RED, p.AMBER, p.BLUE, p.TEAL, p.CORAL, p.BUTTER, p.LIME, p.LILAC)
FRUIT = (p.RED, color("#F58F29"), p.LIME, color("#F7D648"), color("#8A4FA3"), p.LEAF)


def packet(paint):
    return join(box(0, 0, 0, 0.16, 0.26, 0.1, paint), disc(0, 0.13, 0.052, 0.055, p.WHITE, 6))


def tin(paint):
    return join(
        turned([(0, 0.07), (0.17, 0.07)], paint, 6),
        turned([(0.17, 0.07), (0.17, 0)], p.STEEL, 6),
        plate(0, 0.05, 0.072, 0.07, 0.07, p.WHITE),
    )


def bottle(paint):
    return join(
        turned([(0, 0.055), (0.17, 0.055), (0.27, 0.015)], paint, 5), plate(0, 0.05, 0.057, 0.07, 0.08, p.WHITE)
    )


def carton(paint):
    return join(box(0, 0, 0, 0.12, 0.24, 0.1, p.WHITE), plate(0, 0.04, 0.052, 0.12, 0.11, paint))


def stocked(width, kinds, paint, back):
    """Shelves against a wall, with runs of like goods and their price tags."""
    height = 0.4 * len(kinds) + 0.2
    parts = [plate(0, 0, 0.05, width, height, back), box(0, height, 0.2, width + 0.06, 0.16, 0.4, paint)]
    parts += [box(side * width / 2, 0, 0.19, 0.05, height, 0.38, paint) for side in (-1, 1)]
    runs = round(width / 0.6)
    for i, kind in enumerate(kinds):
        y = 0.2 + 0.4 * i
        parts.append(box(0, y - 0.06, 0.19, width, 0.06, 0.36, p.WHITE))
        for x in r.spread(width - 0.06, runs):
            thing = front_of(kind(chance.choice(PACKAGING)))
            parts += [put(thing, x + offset, y, 0.27) for offset in r.spread(width / runs - 0.05, 3)]
            parts.append(plate(x, y - 0.055, 0.373, 0.12, 0.05, p.AMBER))
    return join(*parts)


def crate(paint):
    fruit = [
        ball(x, 0.13 + chance.uniform(0, 0.03), z, 0.07, varied(paint, 0.15), 6, 4)
        for x in r.spread(0.52, 4)
        for z in r.spread(0.38, 3)
    ]
    return join(box(0, 0, 0, 0.58, 0.12, 0.44, p.OAK), plate(0, 0.025, 0.223, 0.16, 0.08, p.WHITE), *fruit)


def stall(paints):
    """Two tiers of tilted crates."""
    count = len(paints) // 2
    places = [(x, y, z) for y, z in ((0.62, 0.22), (0.85, -0.2)) for x in r.spread(count * 0.62, count)]
    crates = [put(r.leaning(crate(paint), 18), *place) for paint, place in zip(paints, places)]
    return join(
        f.counter(count * 0.62, GREEN, 0.56, 0.75), box(0, 0.5, -0.22, count * 0.62, 0.3, 0.34, p.WOOD), *crates
    )


def checkout():
    bread = ball(0.05, 0.36, 0, (0.04, 0.2, 0.04), p.OAK)
    bag = join(box(0, 0, 0, 0.28, 0.32, 0.18, p.WOOD), bread, bud(-0.06, 0.36, 0, 0.09, p.LEAF))
    shopping = (
        put(packet(p.RED), 0.75),
        put(carton(p.BLUE), 1.05, yaw=20),
        put(tin(p.TEAL), 0.5),
        bud(1.25, 0.06, 0.05, 0.06, FRUIT[1]),
    )
    top = patch(0.2, -0.22, 1.4, 0.22, 0.004, p.IRON), put(cafe.till(), -0.45), put(bag, -1.05), *shopping
    return join(f.counter(2.9, p.CORAL, 0.92), put(join(*top), y=0.92))


def trolley():
    def hoop(y, half, front):
        return [(-half, y, -0.35), (half, y, -0.35), (half * 0.85, y, front), (-half * 0.85, y, front)]

    low, high = np.array(hoop(0.45, 0.2, 0.3)), np.array(hoop(0.88, 0.26, 0.42))
    wires = []
    for i in range(4):
        (a, b), (c, d) = low[[i, i - 1]], high[[i, i - 1]]
        wires += [rod([a + (b - a) * t, c + (d - c) * t], 0.007, p.STEEL, 3) for t in np.arange(6) / 6]
        wires += [rod([a + (c - a) * t, b + (d - b) * t], 0.011, p.STEEL, 3) for t in (0, 0.5, 1)]
    frame = [rod([(x, 0.1, 0.36), (x, 0.1, -0.3), (x * 1.2, 1, -0.46)], 0.016, p.STEEL) for x in (-0.2, 0.2)]
    castors = [r.roller(x, 0.05, z, 0.05, 0.035, p.IRON, 8) for x in (-0.2, 0.2) for z in (-0.3, 0.33)]
    load = (
        put(packet(p.AMBER), 0.05, 0.46, -0.15, 30, 1.4),
        ball(0, 0.58, 0.14, 0.13, p.LEAF),
        box(0, 0.44, 0, 0.38, 0.015, 0.62, p.STEEL),
    )
    return join(*wires, *frame, *castors, r.roller(0, 1, -0.46, 0.024, 0.56, p.RED, 6), *load)


def hanging_sign(paint):
    """A fruit on a round board that hangs from the ceiling."""
    face = disc(0, 0, 0, 0.3, GREEN, 18), disc(0, 0, 0.004, 0.26, p.WHITE, 18), disc(0, -0.03, 0.008, 0.15, paint)
    leaf = ball(0.05, 0.15, 0.008, (0.07, 0.035, 0.005), p.LEAF)
    return put(join(*face, leaf, drum(0, 0.3, 0, 0.005, 0.45, p.IRON, 3)), y=r.HEIGHT - 0.75)


def grocery_store():
    floor = r.flooring(0.475, 0.5, lambda column, row: varied((p.CREAM, p.MINT)[(column + row) % 2], 0.04))
    cooler = join(
        stocked(1.8, (carton, bottle, carton, bottle), p.BLUE, p.SKY),
        plate(0, 1.72, 0.06, 1.7, 0.06, p.WHITE).material(GLOW),
    )
    return r.public_room(
        PLASTER,
        GREEN,
        floor,
        *[r.on_far_wall(stocked(1.8, (tin, packet, bottle, tin, packet), GREEN, p.CREAM), x) for x in (-1.8, 0.1, 2)],
        r.on_far_wall(awning(5.8, GREEN, 0.7), 0.1, 3.1),
        put(checkout(), 0.3, 0, 2.95, 180),
        put(stall(FRUIT + FRUIT[:2]), -3.1, 0, 2.7, 90),
        put(stall(FRUIT[::-1]), -3.1, 0, -0.6, 90),
        put(stall(FRUIT[:4]), -1.3, 0, -0.2, 150),
        r.on_right_wall(cooler, 3.3),
        *[
            r.on_right_wall(stocked(1.8, (packet, bottle, tin, packet, bottle), p.CORAL, p.CREAM), z)
            for z in (1.4, -0.5)
        ],
        put(trolley(), 1, 0, -0.35, -50),
        *[
            put(hanging_sign(paint), x, 0, z, yaw)
            for x, z, yaw, paint in ((-1.2, 1.9, 170, FRUIT[0]), (1.3, 1.9, 190, FRUIT[1]))
        ],
        r.ceiling_panels(GREEN),
    )
