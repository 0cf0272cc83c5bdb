"""The city centre: its towers, its plaza and what stands on it. The streets run as they do around the town square."""

from functools import partial

import numpy as np

from lib.maths import color
from lib.mesh import join

from . import palette as p
from .buildings import awning
from .grounds import ROAD_LEVEL, kerbs, land
from .parts import GLASS, GLOW, PAVING, box, chance, disc, drum, graded, patch, plate, polygon, put, rod, shaded
from .parts import tiles, two_sided, varied
from .rooms import spread

LOBBY, STOREY, LIT_SHARE = 4.4, 3.2, 0.45
GRANITE, BASALT = color("#E8D8C0"), color("#CDB49C")


def facade(width, bottom, storeys, paint, glazed):
    """Gives a wall, its dark panes and those that are lit at night. `glazed` is the panes' share of a bay and a storey."""
    bays = round(width / 2.4)
    dark, lit = [], []
    for y in bottom + STOREY * np.arange(storeys):
        for x in spread(width - 0.6, bays):
            pane = plate(
                x, y + STOREY * (1 - glazed[1]) / 2, 0.06, (width - 0.6) / bays * glazed[0], STOREY * glazed[1], 1
            )
            (lit if chance.random() < LIT_SHARE else dark).append(graded(pane, varied(0.75, 0.2), 1).material(GLASS))
    return graded(plate(0, bottom, 0, width, storeys * STOREY, paint), 0.85, 1), join(*dark), join(*lit)


def lobby(width, paint, accent):
    bays = spread(width - 1, 3)
    panes = [graded(plate(x, 0.3, 0.06, width / 3 - 1.1, 2.8, 1), 0.55, 1).material(GLASS) for x in bays]
    mullions = [plate(x + offset, 0.3, 0.08, 0.08, 2.8, p.IRON) for x in bays for offset in (-0.55, 0.55)]
    shades = [put(awning(width / 3 - 0.9, accent, 0.9), x, 3.5, 0.05) for x in bays[::2]]
    porch = box(0, 3.2, 0.5, width / 3 - 0.6, 0.22, 1, accent)
    return join(graded(plate(0, 0, 0, width, LOBBY, paint), 0.6, 0.9), *mullions, *shades, porch), join(*panes)


def tower(paint, accent, glazed, tiers, mast=0):
    """From tiers of (width, storeys). It is square, and stands behind its front door."""
    base = tiers[0][0]
    front, shop_windows = lobby(base, paint, accent)
    sides = [(base, front, None, shop_windows)]
    ledges, y = [box(0, LOBBY - 0.2, 0, base + 0.5, 0.4, base + 0.5, p.WHITE)], LOBBY
    for width, storeys in tiers:
        sides.append((width, *facade(width, y, storeys, paint, glazed)))
        y += storeys * STOREY
        ledges.append(box(0, y, 0, width + 0.5, 0.5, width + 0.5, p.WHITE))
    crown = [box(0, y, 0, width * 0.5, 2.5, width * 0.5, accent)]
    crown += [rod([(0, y, 0), (0, y + mast, 0)], (0.7, 0.05), p.STEEL)] if mast else []

    def all_round(index):
        faces = [put(side[index], z=side[0] / 2) for side in sides if side[index]]
        return put(join(*[put(join(*faces), yaw=yaw) for yaw in (0, 90, 270)]), z=-base / 2)

    back = [put(put(plate(0, 0, 0, base, LOBBY + tiers[0][1] * STOREY, paint), z=base / 2), z=-base / 2, yaw=180)]
    return join(all_round(1), *back, put(join(*ledges, *crown), z=-base / 2)), {
        "Windows": all_round(2),
        "LitWindows": all_round(3),
    }


def billboard(sky, hill, sun):
    """A lit poster for a wall, 5 m by 3."""
    hills = [
        polygon([(x - 1.6, 0.15, z), (x + 1.6, 0.15, z), (x, y, z)], hill * shade)
        for x, y, z, shade in ((-0.7, 2.1, 0.33, 1), (0.75, 1.4, 0.34, 0.6))
    ]
    poster = (
        join(plate(0, 0.15, 0.31, 4.7, 2.7, sky), disc(1.3, 2.05, 0.32, 0.55, sun), *hills).tint(0.6).material(GLOW)
    )
    return join(box(0, 0, 0.15, 5, 3, 0.3, p.IRON), poster)


def bus_stop():
    posts = [box(x, 0, -0.5, 0.08, 2.4, 0.08, p.IRON) for x in (-1.5, 0, 1.5)]
    poster = two_sided(
        put(join(plate(0, 0.4, 0, 1, 1.8, p.CORAL), disc(0, 1.55, 0.01, 0.32, p.BUTTER)), 1.5, 0, 0, -90)
    )
    bus = plate(0, 2.52, 0.04, 0.36, 0.34, p.WHITE), plate(0, 2.68, 0.05, 0.28, 0.13, p.BLUE)
    wheels = [disc(x, 2.5, 0.04, 0.05, p.WHITE, 6) for x in (-0.11, 0.11)]
    sign = join(drum(0, 0, 0, 0.03, 2.5, p.STEEL, 5), two_sided(disc(0, 2.67, 0.03, 0.32, p.BLUE)), *bus, *wheels)
    pane = two_sided(plate(0, 0.35, -0.5, 3, 1.85, p.SKY))
    roof, seat = box(0, 2.4, 0, 3.4, 0.14, 1.4, p.RED, 0.05), box(0, 0.45, -0.28, 2.2, 0.06, 0.36, p.OAK)
    return shaded(join(*posts, poster, pane, roof, seat, put(sign, -2.1, 0, 0.4)), 0.4)


def metro_entrance():
    """Railings round stairs that lead down and away from the front."""
    steps = [patch(-0.8, 1.2 - 0.3 * (i + 1), 0.8, 1.2 - 0.3 * i, 0.02, GRANITE * 0.6 ** (i + 1)) for i in range(8)]
    bars = [box(0, 0.2, z, 0.04, 0.75, 0.04, p.PINE) for z in spread(2.4, 9)]
    side = join(box(0, 0, 0, 0.2, 0.22, 2.5, GRANITE), box(0, 0.95, 0, 0.08, 0.06, 2.5, p.PINE), *bars)
    posts = [drum(x, 0, 1.25, 0.06, 2.7, p.PINE, 6) for x in (-0.9, 0.9)]
    train = plate(0, 2.72, 0.07, 0.36, 0.4, p.WHITE), plate(0, 2.92, 0.08, 0.28, 0.14, p.RED)
    lamps = [disc(x, 2.8, 0.08, 0.035, p.RED, 6) for x in (-0.1, 0.1)]
    roundel = (
        join(disc(0, 2.9, 0.05, 0.42, p.WHITE), disc(0, 2.9, 0.06, 0.36, p.RED), *train, *lamps)
        .tint(0.6)
        .material(GLOW)
    )
    rails = put(side, -0.9), put(side, 0.9), put(side, z=-1.2, yaw=90).scale((0.75, 1, 1))
    return join(
        shaded(join(*rails, *posts, box(0, 2.45, 1.25, 1.9, 0.25, 0.08, p.PINE)), 0.3), *steps, put(roundel, z=1.25)
    )


def plaza():
    def slab(column, row):
        return varied(BASALT if column % 5 == 2 or row % 5 == 2 else GRANITE, 0.09)

    def block(left, near, right, far, size):
        return join(
            tiles(left, near, right, far, size, size, lambda *_: varied(GRANITE)), *kerbs(left, near, right, far)
        )

    y = ROAD_LEVEL + 0.01
    markings = [patch(6, z, 38, z + 0.08, y, p.BUTTER) for z in (11.87, 12.05)]
    markings.append(patch(0.05, 19, 0.13, 51, y, p.BUTTER))
    markings += [patch(3, z, 5.2, z + 0.5, y, p.WHITE) for z in np.linspace(9.6, 13.9, 6)]
    markings += [patch(x - 0.25, 15.4, x + 0.25, 17.6, y, p.WHITE) for x in (0.5, 1.5)]
    half = join(*markings, block(2.5, 15, 38, 51, 4), block(12.3, -24, 38, 9, 5.5))
    middle = tiles(-12, -6, 12, 9, 0.96, 1, slab, grain=0.14), tiles(-12, -24, 12, -6, 3, 3, lambda *_: varied(GRANITE))
    return join(land(p.ASPHALT, ROAD_LEVEL), half, half.mirrored(), *middle, *kerbs(-12, -24, 12, 9)).material(
        PAVING
    )


CURTAIN_WALL, RIBBONS, PIERS, PUNCHED = (0.93, 0.88), (1, 0.55), (0.55, 0.86), (0.6, 0.6)
KIT = {
    "Plaza": plaza,
    "GlassTower": partial(tower, p.TEAL, p.NAVY, CURTAIN_WALL, [(12, 13)]),
    "RibbonTower": partial(tower, p.PEACH, p.TEAL, RIBBONS, [(12, 3), (9, 7)]),
    "SteppedTower": partial(tower, p.BUTTER, p.PINE, PIERS, [(12, 6), (9, 5), (6, 3)], 12),
    "DepartmentStore": partial(tower, p.CORAL, p.NAVY, PUNCHED, [(12, 3)]),
    "SunsetPoster": partial(billboard, p.CORAL, p.NAVY, p.BUTTER),
    "BusStop": bus_stop,
    "MetroEntrance": metro_entrance,
}
