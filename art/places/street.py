"""What stands in squares and parks."""

import numpy as np

from lib.maths import X, cos, rotation, sin, turn
from lib.mesh import join

from . import palette as p
from .buildings import awning
from .furniture import bistro_set
from .nature import blossoms
from .parts import GLASS, GLOW, WATER, ball, box, bud, chance, disc, drum, graded, plate, polygon, put, rod, sag, shaded
from .parts import turned, two_sided, upright, varied

SPRAY = p.SKY * 0.4 + 0.6


def lamp():
    post = [(0, 0.19), (0.12, 0.19), (0.2, 0.12), (0.8, 0.1), (0.9, 0.055), (3, 0.04), (3.08, 0.15), (3.14, 0.15)]
    hood = turned([(3.6, 0), (3.6, 0.33), (3.8, 0.08), (3.95, 0)], p.IRON, 6)
    lantern = turned([(3.14, 0.13), (3.6, 0.24)], 1, 6).material(GLASS)
    arm = box(0, 2.7, 0, 0.8, 0.04, 0.04, p.IRON)
    baskets = [put(blossoms(0.3, 0.3, 4, (p.PINK, p.RED)), side * 0.38, 2.42) for side in (-1, 1)]
    return shaded(join(turned(post, p.IRON, 8), hood, arm, *baskets), 0.2), {"Lantern": lantern}


def bench():
    seat = [box(0, 0.42, z, 1.7, 0.05, 0.14, varied(p.WOOD)) for z in (-0.14, 0.02, 0.18)]
    back = [box(0, y, -0.2 - y * 0.1, 1.7, 0.14, 0.04, varied(p.WOOD)) for y in (0.56, 0.74)]
    end = join(
        rod([(0, 0, -0.3), (0, 0.42, -0.24), (0, 0.9, -0.32)], 0.035, p.IRON),
        rod([(0, 0, 0.24), (0, 0.58, 0.24), (0, 0.65, 0.15), (0, 0.65, -0.26)], 0.035, p.IRON),
    )
    return shaded(join(*seat, *back, put(end, -0.78), put(end, 0.78)), 0.3)


def fountain():
    basin = [(0, 1.95), (0.12, 1.95), (0.12, 1.8), (0.45, 1.8), (0.48, 1.9), (0.58, 1.87), (0.58, 1.6), (0.4, 1.58)]
    stem = [(0.4, 0.42), (0.75, 0.3), (0.85, 0.18), (1.25, 0.2), (1.42, 0.75), (1.58, 0.92), (1.6, 0.82), (1.54, 0.8)]
    top = [(1.54, 0.16), (2.05, 0.1), (2.2, 0.42), (2.26, 0.44), (2.26, 0.08), (2.5, 0.06)]
    stone = join(
        turned(basin, p.STONE, 16), turned(stem, p.CREAM, 12), turned(top, p.CREAM), ball(0, 2.58, 0, 0.13, p.AMBER)
    )
    pools = [turned([(y, radius), (y, 0)], 1, 16).material(WATER) for y, radius in ((0.46, 1.6), (1.56, 0.82))]
    fall = np.linspace(0, 1, 5)
    jets = [
        put(rod([(0, y - drop * t * t, start + reach * t) for t in fall], 0.018 + 0.02 * fall, SPRAY, 4), yaw=yaw)
        for y, drop, start, reach, count in ((1.6, 1.14, 0.88, 0.42, 8), (2.26, 0.7, 0.42, 0.24, 5))
        for yaw in turn(count)
    ]
    return join(shaded(stone), *pools), {"Jets": join(*jets)}


def canopy(radius, rise, paints, count=10):
    """A cone of coloured gores with a valance. Its rim is level with the origin."""
    gores = []
    for i, angle in enumerate(turn(count)):
        a, b = [np.array([sin(t), 0, cos(t)]) * radius for t in (angle, angle + 360 / count)]
        paint, hem = paints[i % len(paints)], np.array([0, -0.14, 0])
        gores += [polygon([a, b, (0, rise, 0)], paint), polygon([a + hem, b + hem, b, a], paint)]
    return two_sided(join(*gores))


def parasol(paint):
    return join(drum(0, 0, 0, 0.025, 2.8, p.OAK, 5), put(canopy(1.25, 0.5, (paint, p.WHITE)), y=2.25))


def terrace_table():
    return shaded(join(bistro_set(p.TEAL), parasol(p.CORAL)), 0.3)


def kiosk():
    papers = [
        plate(x, y, z, 0.26, 0.34, chance.choice(p.BRIGHTS))
        for y, z in ((0.15, 0.82), (0.55, 0.82), (1.2, 0.83), (1.62, 0.83))
        for x in np.linspace(-0.8, 0.8, 6)
    ]
    dome = put(turned([(2.6, 1.7), (2.95, 0.9), (3.4, 0.15), (3.75, 0)], p.PINE, 4).faceted(), yaw=45)
    posters = [put(plate(0, 0.9, 1.11, 0.9, 1.2, paint), yaw=yaw) for yaw, paint in ((90, p.BUTTER), (-90, p.ROSE))]
    return shaded(
        join(
            box(0, 0, 0, 2.2, 2.5, 1.6, p.TEAL, 0.06),
            box(0, 2.48, 0, 2.45, 0.14, 1.9, p.CREAM, 0.04),
            plate(0, 1.1, 0.81, 1.95, 1.1, p.WALNUT),
            box(0, 1, 0.92, 2.1, 0.06, 0.35, p.OAK),
            put(awning(2.3, p.AMBER, 0.7), 0, 2.48, 0.82),
            dome.scale((1, 1, 0.8)),
            *papers,
            *posters,
        )
    )


def bunting(paints=(p.CORAL, p.WHITE, p.TEAL, p.AMBER, p.BLUE)):
    """Spans 10 m along X, and hangs from the height of the origin."""
    line = sag((-5, 0, 0), (5, 0, 0), 0.7, 21)
    flags = [
        polygon([a * 0.9 + b * 0.1, (a + b) / 2 - (0, 0.45, 0.08), a * 0.1 + b * 0.9], paints[i % len(paints)])
        for i, (a, b) in enumerate(zip(line, line[1:]))
    ]
    return join(rod(line[::2], 0.012, p.IRON, 3), two_sided(join(*flags)))


def wheel(radius, paint):
    spokes = [
        rod([(-sin(a) * radius, -cos(a) * radius, 0), (sin(a) * radius, cos(a) * radius, 0)], 0.015, p.WHITE, 3)
        for a in (0, 60, 120)
    ]
    rim = turned(
        [(-0.03, radius), (0.03, radius), (0.03, radius - 0.06), (-0.03, radius - 0.06), (-0.03, radius)], paint, 12
    )
    return join(upright(rim), *spokes)


def ice_cream_cart():
    scoops = [
        ball(x, 1.12, 0, 0.13, paint)
        for x, paint in ((-0.45, p.PINK), (-0.15, p.CREAM), (0.15, p.WALNUT), (0.45, p.MINT))
    ]
    cone = polygon([(-0.1, 0.72, 0.41), (0, 0.45, 0.41), (0.1, 0.72, 0.41)], p.WOOD)
    return shaded(
        join(
            box(0, 0.35, 0, 1.5, 0.68, 0.8, p.MINT, 0.06),
            box(0, 1.02, 0, 1.62, 0.06, 0.9, p.WHITE, 0.02),
            cone,
            disc(0, 0.78, 0.415, 0.12, p.PINK),
            *[put(wheel(0.34, p.CORAL), -0.5, 0.34, z) for z in (-0.45, 0.45)],
            box(0.6, 0, 0, 0.06, 0.4, 0.6, p.IRON),
            put(parasol(p.PINK), 0.65, 0, -0.3, scale=0.95),
            *scoops,
        ),
        0.3,
    )


def bandstand():
    radius, floor, eaves = 2.6, 0.6, 3.5
    half = radius * sin(22.5)
    front = radius * cos(22.5)
    post = turned([(floor, 0.13), (1.5, 0.11), (1.55, 0.075), (eaves, 0.07)], p.WHITE, 6).move((half, 0, front))
    arch = rod([(cos(a) * half, 2.75 + sin(a) * 0.6, front) for a in range(0, 181, 30)], 0.045, p.WHITE, 4)
    rails = [box(0, y, front, 2 * half, 0.07, 0.08, p.WHITE) for y in (0.72, 1.42)]
    rails += [two_sided(plate(x, 0.75, front, 0.06, 0.7, p.WHITE)) for x in np.linspace(-0.75, 0.75, 7)]
    bays = [put(join(post, arch, *(rails if yaw else ())), yaw=yaw) for yaw in turn(8)]
    base = turned([(0, 2.85), (floor - 0.1, 2.85), (floor - 0.1, 2.95), (floor, 2.95), (floor, 0)], p.SAND, 8)
    frieze = turned([(eaves - 0.1, 0), (eaves - 0.15, 2.75), (eaves + 0.15, 2.8)], p.WHITE, 8)
    roof = turned(
        [(eaves + 0.1, 0), (eaves + 0.1, 3.25), (4.2, 1.9), (4.9, 0.6), (5.3, 0.55), (5.3, 0.8), (6, 0)], p.TEAL, 8
    )
    steps = [box(0, 0, 2.9 + i * 0.3, 1.7, 0.4 - i * 0.2, 0.5, p.STONE) for i in range(2)]
    return shaded(
        join(put(join(base, frieze, roof).faceted(), yaw=22.5), *bays, *steps, ball(0, 6.05, 0, 0.14, p.AMBER))
    )


def footbridge():
    """Spans 7 m along X."""
    xs = np.linspace(-3.5, 3.5, 15)
    arc = 0.95 * (1 - (xs / 3.5) ** 2)
    planks = [
        box(0, 0, 0, 0.52, 0.12, 1.5, varied(p.OAK)).transform(rotation((0, 0, 1), -x * 8.5)).move((x, y, 0))
        for x, y in zip(xs, arc)
    ]
    posts = [
        join(box(x, y, 0, 0.1, 0.95, 0.1, p.RED), bud(x, y + 1, 0, 0.09, p.AMBER)) for x, y in zip(xs[::2], arc[::2])
    ]
    rails = [
        rod([(x, y + lift, 0) for x, y in zip(xs[::2], arc[::2])], size, p.RED, 4)
        for lift, size in ((0, 0.12), (0.45, 0.035), (0.82, 0.055))
    ]
    side = join(*posts, *rails)
    return shaded(join(*planks, put(side, z=-0.72), put(side, z=0.72)), 0.3)


def rose_arch():
    path = [(-1.1, 0, 0), (-1.1, 0.7, 0), (-1.1, 1.3, 0)] + [
        (-cos(a) * 1.1, 1.9 + sin(a) * 1.1, 0) for a in (0, 30, 60, 90)
    ]
    path += [(-x, y, z) for x, y, z in path[-2::-1]]
    leaves = [ball(x, y + 0.1, z, (0.3, 0.38, 0.36), varied(p.LEAF, 0.3)) for x, y, z in path]
    roses = [
        bud(
            x + chance.uniform(-0.2, 0.2),
            y + chance.uniform(-0.2, 0.4),
            0.29,
            0.09,
            chance.choice((p.PINK, p.RED, p.WHITE)),
        )
        for x, y, _ in path * 2
    ]
    return shaded(join(rod(path, 0.06, p.WHITE), *leaves, *roses), 0.3)


def duck(paint):
    tail = ball(0, 0.17, -0.2, (0.07, 0.05, 0.1), paint).transform(rotation(X, 25), (0, 0.17, -0.2))
    body = graded(ball(0, 0.08, 0, (0.15, 0.13, 0.23), paint), 0.7, 1)
    return join(body, tail, ball(0, 0.29, 0.14, 0.09, paint), bud(0, 0.27, 0.25, (0.04, 0.02, 0.06), p.AMBER))


def pumpkin():
    lobes = [
        ball(sin(a) * 0.13, 0.24, cos(a) * 0.13, (0.2, 0.25, 0.2), varied(p.AMBER * (1, 0.5, 0.5)), 6, 4)
        for a in turn(5)
    ]
    eye = polygon([(0.05, 0.27, 0.32), (0.18, 0.27, 0.3), (0.11, 0.38, 0.29)], p.BUTTER)
    grin = polygon([(-0.15, 0.21, 0.32), (-0.07, 0.12, 0.32), (0.07, 0.12, 0.32), (0.15, 0.21, 0.32)], p.BUTTER)
    return join(
        shaded(join(*lobes, drum(0, 0.44, 0, 0.04, 0.14, p.PINE, 5)), 0.2),
        join(eye, eye.mirrored(), grin).material(GLOW),
    )


KIT = {
    "Pumpkin": pumpkin,
    "Lamp": lamp,
    "Bench": bench,
    "Fountain": fountain,
    "TerraceTable": terrace_table,
    "Kiosk": kiosk,
    "Bunting": bunting,
    "IceCreamCart": ice_cream_cart,
    "Bandstand": bandstand,
    "Footbridge": footbridge,
    "RoseArch": rose_arch,
}
