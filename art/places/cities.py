"""The houses, landmark, skyline and garlands of each city. Every kit has the same nodes as the one for any town."""

from dataclasses import replace
from functools import partial

import numpy as np

from lib.maths import color, cos, mix, sin, turn
from lib.mesh import join

from . import palette as p
from .buildings import BAYS, DEPTH, GROUND_FLOOR, STOREY, STYLES, WIDTH, blocks_of, door, fitted, hills, horizon, pane
from .buildings import lit_up, shop_front, walls
from .parts import GLASS, GLOW, ball, box, chance, disc, drum, front_of, graded, plate, polygon, put, rod, sag, shaded
from .parts import turned, two_sided, varied
from .street import bunting

MIDDLE = -DEPTH / 2
OCHRE, OXBLOOD, SALMON, GOLD = color("#F2BE55"), color("#C9503C"), color("#F0997A"), color("#F5C242")
REDBRICK, BROWNSTONE, LIMESTONE, VERDIGRIS = color("#9E4A3A"), color("#7E5646"), color("#CFC9BD"), color("#6FC2AC")
SANDSTONE, DUNE, CLAY, TURQUOISE = color("#E8C88E"), color("#F0D9A8"), color("#BE7D52"), color("#2AA7B0")
GRAPHITE, CEDAR = color("#2B323B"), color("#6E4226")


def house(style, window, top, trimmings):
    """`window` takes a place, the style and whether it faces the street. `top` stands on the origin."""
    height = GROUND_FLOOR + STOREY * style.storeys
    body = put(walls(WIDTH, DEPTH, height, style.wall), z=MIDDLE)
    sills = [GROUND_FLOOR + 0.65 + STOREY * storey for storey in range(style.storeys)]
    if style.goods:
        front = [shop_front(style)]
    else:
        front = [door(0, style.accent, style.trim), *[window(x, 1.2, style, False) for x in BAYS[::2]]]
    front += [window(x, y, style, True) for y in sills for x in BAYS]
    flank = front_of(join(*[window(x, y, style, False) for y in [1.2, *sills] for x in (-3, 0, 3)]))
    flanks = [put(flank, side * WIDTH / 2, 0, MIDDLE, side * 90) for side in (-1, 1)]
    details = shaded(join(front_of(join(*front)), *flanks), 0.4, [body])
    return fitted(join(body, details, trimmings(style, sills), put(top(style), 0, height, MIDDLE)), style)


def belt(y, height, paint, out=0.05):
    """A band round all four walls."""
    return box(0, y, MIDDLE, WIDTH + 2 * out, height, DEPTH + 2 * out, paint)


def railing(x, y, z, width, paint, gap=0.24):
    bars = [
        plate(x + offset, y, z, 0.045, 0.85, paint) for offset in np.linspace(-0.5, 0.5, round(width / gap)) * width
    ]
    return join(plate(x, y + 0.85, z, width + 0.05, 0.07, paint), *bars)


def arch(x, y, z, width, height, paint, point=0.0):
    """An upright opening with a round head, or with a pointed one."""
    radius = width / 2
    spring = y + height - radius * (1 + point)
    head = [(x + cos(a) * radius, spring + (sin(a) + point * (a == 90)) * radius, z) for a in (0, 45, 90, 135, 180)]
    return polygon([(x - radius, y, z), (x + radius, y, z), *head], paint)


def around(face, sides=4):
    return join(*[put(face, yaw=yaw) for yaw in turn(sides)])


def pyramid(width, height, paint):
    return put(turned([(0, width * 0.707), (height, 0)], paint, 4).faceted(), yaw=45)


def dome(radius, paint, stretch=1.0, sides=10):
    profile = [(0, 0.94), (0.3, 1), (0.65, 0.84), (0.95, 0.48), (1.15, 0.06), (1.45, 0)]
    return turned([(y * radius * stretch, r * radius) for y, r in profile], paint, sides)


def spanish_window(x, y, style, faces_street):
    """A tall one behind an iron balcony, under a half-drawn blind."""
    parts = [plate(x, y - 0.35, 0.03, 1.4, 2.2, p.WHITE), pane(x, y - 0.3, 0.05, 0.95, 1.9)]
    drawn = chance.uniform(0.3, 0.8)
    parts.append(plate(x, y + 1.6 - drawn, 0.07, 1, drawn, style.accent))
    if not faces_street:
        return join(*parts, railing(x, y - 0.35, 0.14, 1.3, GRAPHITE, 0.3))
    pediment = polygon([(x - 0.85, y + 1.85, 0.06), (x + 0.85, y + 1.85, 0.06), (x, y + 2.2, 0.06)], p.WHITE)
    parts += [pediment, box(x, y - 0.45, 0.25, 1.7, 0.12, 0.5, p.WHITE), railing(x, y - 0.35, 0.48, 1.6, GRAPHITE)]
    if chance.random() < 0.6:
        parts += [
            disc(x + side, y + 0.55, 0.5, 0.17, paint, 6)
            for side, paint in ((-0.4, p.RED), (-0.15, p.LEAF), (0.1, p.RED))
        ]
    return join(*parts)


def tiled_top(style):
    courses = [
        turned([(0.3 + i * 0.5, 6.4 - i * 1.5), (0.85 + i * 0.5, 4.8 - i * 1.6)], varied(p.TILE), 4) for i in range(4)
    ]
    tiles = put(join(*courses).faceted(), yaw=45).scale((1, 1, DEPTH / WIDTH))
    stack = box(2.4, 0.8, -3.4 - MIDDLE, 0.7, 2.8, 0.7, p.WHITE), box(2.4, 3.6, -3.4 - MIDDLE, 0.95, 0.18, 0.95, p.TILE)
    return join(box(0, 0, 0, WIDTH + 0.6, 0.32, DEPTH + 0.6, p.WHITE), tiles, *stack)


def spanish_trimmings(style, sills):
    quoins = [box(side * 3.85, 0, -0.15, 0.4, sills[-1] + 2.2, 0.4, p.WHITE) for side in (-1, 1)]
    return join(belt(0, 0.7, p.STONE), belt(GROUND_FLOOR - 0.12, 0.18, p.WHITE), *quoins)


def madrid_landmark():
    """A white corner house with a colonnaded rotunda, a gilded slate dome and a winged figure."""
    bay = join(arch(0, 0.6, 4.35, 1.3, 3.2, p.NAVY), put(turned([(0, 0.26), (4.5, 0.24)], p.WHITE, 5), 1.15, 0, 4.45))
    storeys = [put(front_of(bay), y=y, yaw=yaw) for y in (0.5, 6, 11.5) for yaw in range(-90, 91, 30)]
    cornices = [drum(0, y, 0, 5, 0.7, p.WHITE, 12) for y in (5, 10.5, 16)]
    outline = [(19, 3.9), (21, 3.9), (23, 3.2), (24.6, 1.9), (25.3, 0.9)]
    ribs = around(rod([(0, y, r + 0.05) for y, r in outline], 0.16, GOLD, 3), 8)
    oculi = put(around(disc(0, 20.3, 4, 0.55, GOLD, 8).material(GLOW), 8), yaw=22.5)
    wing = two_sided(polygon([(0, 27.8, 0), (1.3, 28.4, 0), (1.9, 30.2, 0), (0.2, 28.9, 0)], GOLD))
    figure = (
        turned([(25.3, 1.1), (26.3, 0.8), (26.3, 0.5), (28.9, 0.25)], GOLD, 6),
        ball(0, 29.2, 0, 0.33, GOLD),
        wing,
        wing.mirrored(),
    )
    windows = [arch(x, y, 3.03, 1.2, 2.8, p.NAVY) for x in np.arange(-10, 11, 2.5) for y in (1, 6.5, 11)]
    wings = join(
        walls(23, 6, 15, p.CREAM),
        box(0, 15, 0, 23.6, 0.6, 6.6, p.WHITE),
        box(0, 15.6, 0, 22, 1.8, 5, p.SLATE),
        *windows
    )
    rotunda = turned([(0, 4.3), (16.7, 4.3), (16.7, 4), (18.6, 4), (18.6, 4.4), (19, 4.4), (19, 3.9)], p.CREAM, 16)
    return join(put(wings, z=-3), rotunda, *storeys, *cornices, turned(outline, p.IRON, 16), ribs, oculi, *figure)


def madrid_skyline():
    paints = (p.CREAM, OCHRE, SALMON, p.WHITE, p.PEACH)
    towers = blocks_of(38, 52, (p.SKY, p.STEEL, p.WHITE))
    return horizon(
        (100, 11, blocks_of(13, 19, paints)), (130, 9, blocks_of(18, 23, paints)), (190, 2, towers), hills(p.SLATE, 45)
    )


def sash_window(x, y, style, faces_street):
    parts = [
        plate(x, y - 0.05, 0.03, 1.3, 1.7, GRAPHITE),
        pane(x, y, 0.05, 1.1, 1.58),
        plate(x, y + 0.76, 0.07, 1.1, 0.08, GRAPHITE),
    ]
    return join(
        *parts, plate(x, y + 1.65, 0.06, 1.55, 0.26, LIMESTONE), plate(x, y - 0.18, 0.06, 1.45, 0.14, LIMESTONE)
    )


def fire_escape(sills):
    """It hangs on a wall that faces forwards."""
    parts = []
    for y in np.array(sills) - 0.35:
        parts += [box(0, y, 0.45, 4.2, 0.09, 0.9, GRAPHITE), railing(0, y, 0.9, 4.2, GRAPHITE, 0.42)]
        if y < sills[-1] - 1:
            flight = [
                rod([(-1.3, y + lift, 0.6), (1.2, y + STOREY + lift, 0.6)], size, GRAPHITE, 3)
                for lift, size in ((0, 0.13), (0.8, 0.04))
            ]
            parts += flight
    return join(*parts)


def water_tower():
    legs = around(rod([(0.8, 0, 0.8), (0.65, 1.5, 0.65)], 0.07, GRAPHITE, 3))
    hoops = [turned([(y, 1.08), (y + 0.08, 1.08)], GRAPHITE, 8) for y in (1.9, 2.9)]
    return join(legs, drum(0, 1.5, 0, 1.05, 1.9, p.WOOD, 8), *hoops, turned([(3.4, 1.25), (4.2, 0)], p.IRON, 8))


def flat_top(style):
    brackets = [front_of(box(x, -0.45, 4.62, 0.25, 0.5, 0.3, style.roof)) for x in np.linspace(-3.6, 3.6, 5)]
    cornice = box(0, 0, 0, WIDTH + 0.2, 0.45, DEPTH + 0.3, style.roof), box(
        0, 0.45, 0, WIDTH + 0.6, 0.2, DEPTH + 0.9, style.roof
    )
    tank = [put(water_tower(), -2.2, 0.65, 2.2)] if style.goods or style.balconies else []
    return join(*cornice, *brackets, box(2.4, 0.6, -3.4 - MIDDLE, 0.8, 3, 0.7, style.wall * 0.8), *tank)


def new_york_trimmings(style, sills):
    escape = fire_escape(sills)
    sides = [put(escape, side * WIDTH / 2, 0, MIDDLE + 1.5, side * 90) for side in (-1, 1)] if style.goods else []
    return join(belt(0, 0.8, p.SLATE * 0.6), belt(GROUND_FLOOR - 0.1, 0.25, LIMESTONE), put(escape, 1.25), *sides)


def skyscraper(width, height, paint, steps=((1, 0.62), (0.76, 0.84), (0.52, 1))):
    """It steps back as it rises, with strips of glass between its piers."""
    parts, foot, glass = [], 0, mix(paint, p.NAVY, 0.7)
    for share, top in steps:
        span, rise = width * share, height * top - foot
        strips = [plate(x * span, foot + 0.6, span / 2 + 0.1, span * 0.13, rise - 1.6, glass) for x in (-0.3, 0, 0.3)]
        lamps = [
            lit_up(plate(x * span, foot + chance.uniform(0.6, rise - 2.6), span / 2 + 0.2, span * 0.13, 1.5, 1))
            for x in (-0.3, 0, 0.3)
        ]
        parts += [graded(box(0, foot, 0, span, rise, span, paint), 0.8, 1), *strips, *lamps]
        foot += rise
    return join(*parts)


def liberty():
    robe = turned(
        [(0, 1.75), (2.5, 1.45), (5.4, 1.2), (6.9, 1.35), (7.5, 0.9), (7.7, 0.35), (8.2, 0.35)], VERDIGRIS, 9
    ).faceted()
    rays = [
        rod([(0, 8.9, 0.2), (cos(a) * 1.75, 9 + sin(a) * 1.6, 0.3)], (0.26, 0), VERDIGRIS, 3)
        for a in np.linspace(10, 170, 7)
    ]
    arm = rod([(1, 7, 0), (1.75, 8.8, 0.1), (1.9, 10.9, 0.2)], (0.55, 0.38, 0.25), VERDIGRIS)
    torch = put(turned([(10.8, 0.15), (11.6, 0.3), (11.7, 0.6), (11.9, 0.6)], VERDIGRIS, 6), 1.9, 0, 0.2)
    flame = put(dome(0.45, GOLD, 2, 6), 1.9, 11.9, 0.2).material(GLOW)
    tablet = box(-1.45, 4.9, 0.8, 1, 1.9, 0.35, VERDIGRIS * 0.8), rod(
        [(-1.1, 7, 0), (-1.75, 5.4, 0.2), (-1.2, 4.8, 1)], 0.38, VERDIGRIS
    )
    sash = rod([(-1.2, 7.2, 0.6), (0, 5.6, 1.2), (1.3, 4, 0.8)], 0.3, VERDIGRIS * 0.8, 4)
    return join(robe, ball(0, 8.6, 0.05, (0.66, 0.8, 0.68), VERDIGRIS), *rays, arm, torch, flame, *tablet, sash)


def new_york_landmark():
    """The statue on its pedestal, between towers."""
    plinth = [
        box(0, y, 0, width, height, width, LIMESTONE)
        for y, width, height in ((0, 9, 2.5), (2.5, 5.6, 5.5), (8, 6.4, 0.7), (8.7, 4.8, 1))
    ]
    slots = [plate(x, 4.5, 2.83, 0.7, 2.8, p.SLATE) for x in (-1.4, 0, 1.4)]
    spire = turned([(0, 2.2), (3, 1.1), (7, 0.8), (8, 0.25), (15, 0)], p.STEEL, 6)
    towers = (
        put(skyscraper(15, 50, p.STONE), -9, 0, -52),
        put(spire, -9, 50, -52),
        put(skyscraper(13, 41, p.SKY), 10, 0, -44),
    )
    blocks = [put(skyscraper(9, 17, paint), x, 0, -3) for x, paint in ((-10.5, BROWNSTONE), (10.5, REDBRICK))]
    return join(*plinth, *slots, put(liberty(), y=9.7, scale=1.35), *towers, *blocks)


def new_york_skyline():
    paints = (p.STONE, p.STEEL, p.SKY, LIMESTONE, p.SLATE, p.BRICK)
    return horizon((118, 11, blocks_of(26, 48, paints, skyscraper)), (165, 9, blocks_of(50, 85, paints, skyscraper)))


def lattice(x, y, z, width, height):
    """A wooden screen with the light of a room behind it."""
    slats = [plate(x + u * width, y, z + 0.02, 0.08, height, CEDAR) for u in np.linspace(-0.36, 0.36, 5)]
    slats += [plate(x, y + v * height, z + 0.02, width, 0.08, CEDAR) for v in (0.22, 0.47, 0.72)]
    return join(pane(x, y, z, width, height), *slats)


def arab_window(x, y, style, faces_street):
    """A pointed arch, or in the middle of a wall a wooden oriel."""
    if x == 0 and y > GROUND_FLOOR:
        hood = box(x, y + 1.65, 0.4, 2.3, 0.14, 1, CEDAR * 0.7)
        corbel = box(x, y - 0.75, 0.2, 1.3, 0.3, 0.4, CEDAR * 0.7)
        return join(box(x, y - 0.45, 0.35, 1.9, 2.1, 0.7, CEDAR), lattice(x, y + 0.2, 0.72, 1.6, 1.25), hood, corbel)
    glass = graded(arch(x, y, 0.05, 0.9, 1.75, 1, 0.4), 0.55, 1).material(GLASS)
    surround = arch(x, y - 0.12, 0.03, 1.3, 2.15, style.accent if faces_street else CLAY, 0.4)
    return join(surround, glass, plate(x, y, 0.07, 0.07, 1.7, CEDAR))


def crenellated_top(style):
    def merlons(span, distance):
        teeth = [
            [(x - 0.35, 0.4, 0), (x + 0.35, 0.4, 0), (x + 0.35, 0.7, 0), (x, 1.15, 0), (x - 0.35, 0.7, 0)]
            for x in np.arange(0.5 - span / 2, span / 2)
        ]
        return put(join(*[polygon(tooth, style.wall) for tooth in teeth]), z=distance + 0.1)

    flank = merlons(DEPTH, WIDTH / 2)
    parts = [
        box(0, 0, 0, WIDTH + 0.2, 0.4, DEPTH + 0.2, CLAY),
        merlons(WIDTH, DEPTH / 2),
        put(flank, yaw=90),
        put(flank, yaw=-90),
    ]
    if style.gable:
        parts += [drum(0, 0.4, 1.6, 2.1, 1, style.wall, 8), put(dome(2.1, style.roof), 0, 1.4, 1.6)]
    return join(*parts)


def striped_trimmings(style, sills):
    return join(*[belt(y, 0.3, CLAY, 0.015) for y in (0.2, 0.8, 3.3, 3.9)])


def minaret(height):
    shaft = [
        (0, 1.25),
        (0.5, 1.1),
        (0.53, 1.75),
        (0.56, 1.75),
        (0.56, 0.85),
        (0.74, 0.8),
        (0.77, 1.35),
        (0.795, 1.35),
        (0.795, 0.55),
        (0.89, 0.5),
    ]
    lights = [
        turned([(share * height, radius), (share * height + 0.3, radius)], p.MINT, 8).material(GLOW)
        for share, radius in ((0.53, 1.8), (0.77, 1.4))
    ]
    tower = turned([(share * height, radius) for share, radius in shaft], DUNE, 8).faceted()
    return join(tower, *lights, put(dome(0.8, TURQUOISE, height / 11, 8), y=height * 0.89))


def cairo_landmark():
    """A mosque with a turquoise dome and two minarets."""
    stripes = [plate(0, y, 4.02, 23, 0.5, CLAY) for y in np.arange(0.6, 9, 1.3)]
    arcade = [arch(x, 0, 4.05, 2, 5, CEDAR, 0.4) for x in (-9, -6, 6, 9)]
    portal = (
        box(0, 0, 4, 6, 11, 1.2, DUNE),
        arch(0, 0, 4.62, 4.6, 9.6, TURQUOISE, 0.4),
        arch(0, 0, 4.65, 3.4, 8.4, CEDAR, 0.4),
    )
    lights = around(arch(0, 11.2, 3.85, 0.9, 2, p.NAVY, 0.4), 12)
    crescent = rod(
        [(sin(a) * 0.6, 22.2 - cos(a) * 0.6, 0) for a in range(-130, 131, 52)],
        (0.02, 0.1, 0.14, 0.14, 0.1, 0.02),
        GOLD,
        4,
    )
    cupola = drum(0, 9.5, 0, 3.8, 4.3, SANDSTONE, 24), lights, put(dome(4.1, TURQUOISE, 1.3, 16), y=13.8), crescent
    minarets = [put(minaret(27), x, 0, 3.2) for x in (-4.9, 4.9)]
    return join(walls(23, 8, 9.5, SANDSTONE), *stripes, *arcade, *portal, *cupola, *minarets)


def flat_block(width, height, paint):
    windows = [
        plate(x * width, y, width / 2 + 0.1, 1.4, 1.8, CEDAR)
        for y in (height - 3.5, height - 7)
        for x in (-0.28, 0, 0.28)
    ]
    parts = [
        graded(box(0, 0, 0, width, height, width, paint), 0.7, 1),
        *[w if chance.random() < 0.7 else lit_up(w) for w in windows],
    ]
    luck = chance.random()
    if luck < 0.25:
        parts.append(put(dome(width * 0.3, chance.choice((DUNE, TURQUOISE)), sides=8), y=height))
    elif luck < 0.45:
        parts.append(
            put(turned([(0, 1), (11, 0.9), (11.3, 1.6), (12, 1.6), (12, 0.7), (16, 0.6), (20, 0)], DUNE, 5), y=height)
        )
    return join(*parts)


def cairo_skyline():
    def great_pyramid():
        size = chance.uniform(110, 150)
        return put(pyramid(size, size * 0.64, OCHRE * 0.5 + SANDSTONE * 0.5), yaw=35)

    return horizon((105, 12, blocks_of(9, 16, (SANDSTONE, DUNE, CLAY, p.CREAM), flat_block)), (235, 2, great_pyramid))


def lanterns():
    line = sag((-5, 0, 0), (5, 0, 0), 0.7, 11)
    paints = (GOLD, TURQUOISE, p.RED)
    glass = [
        turned([(-0.7, 0.08), (-0.35, 0.2), (-0.25, 0.15)], paints[i % 3] * 0.8, 5).move(at).material(GLOW)
        for i, at in enumerate(line[1:-1])
    ]
    caps = [turned([(-0.25, 0.19), (0, 0)], CEDAR, 5).move(at) for at in line[1:-1]]
    return join(rod(line, 0.012, p.IRON, 3), *glass, *caps)


def kit(manner, looks, landmark, skyline, garland):
    """`looks` has a row of (wall, accent, roof, storeys) for each house, in the order of `STYLES`."""
    houses = {
        name: partial(house, replace(style, wall=wall, accent=accent, roof=roof, storeys=storeys), *manner)
        for (name, style), (wall, accent, roof, storeys) in zip(STYLES.items(), looks, strict=True)
    }
    return houses | {"Landmark": landmark, "Skyline": skyline, "Garland": garland}


MADRID = kit(
    (spanish_window, tiled_top, spanish_trimmings),
    [
        (OCHRE, p.RED, p.TILE, 2),
        (OXBLOOD, p.PINE, p.TILE, 2),
        (p.ROSE, p.TEAL, p.TILE, 2),
        (p.CREAM, p.BLUE, p.TILE, 2),
        (SALMON, p.PINE, p.TILE, 3),
        (OXBLOOD, p.WALNUT, p.TILE, 2),
        (p.BUTTER, p.PINE, p.TILE, 1),
    ],
    madrid_landmark,
    madrid_skyline,
    partial(bunting, (p.RED, GOLD)),
)
NEW_YORK = kit(
    (sash_window, flat_top, new_york_trimmings),
    [
        (REDBRICK, p.NAVY, p.IRON, 3),
        (BROWNSTONE, p.PINE, p.PINE, 3),
        (p.SLATE, p.RED, LIMESTONE, 2),
        (p.BRICK, p.PINE, p.IRON, 3),
        (LIMESTONE * 0.8, p.NAVY, VERDIGRIS * 0.6, 4),
        (REDBRICK, p.IRON, LIMESTONE, 3),
        (BROWNSTONE, p.RED, p.IRON, 2),
    ],
    new_york_landmark,
    new_york_skyline,
    partial(bunting, (p.RED, p.WHITE, p.BLUE)),
)
CAIRO = kit(
    (arab_window, crenellated_top, striped_trimmings),
    [
        (SANDSTONE, p.TEAL, DUNE, 1),
        (DUNE, OXBLOOD, TURQUOISE, 2),
        (p.CREAM, p.BLUE, DUNE, 1),
        (SANDSTONE, p.PINE, TURQUOISE, 1),
        (DUNE, p.TEAL, DUNE, 2),
        (mix(CLAY, DUNE, 0.5), p.NAVY, DUNE, 2),
        (p.CREAM, p.TEAL, p.WHITE, 1),
    ],
    cairo_landmark,
    cairo_skyline,
    lanterns,
)
