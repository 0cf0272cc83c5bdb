"""Houses, a clock tower and a skyline that suit any town.

Every house fills a plot of 8 by 9 m behind its front door. `cities` builds the same ones in each city's manner.
"""

from dataclasses import dataclass
from functools import partial

import numpy as np

from lib.maths import color, cos, mix, sin, turn
from lib.mesh import join

from . import palette as p
from .nature import blossoms
from .parts import GLASS, GLOW, ball, box, bud, chance, disc, front_of, graded, only, plate, polygon, put, rod, shaded
from .parts import snow_on, turned, two_sided, varied

WIDTH, DEPTH, GROUND_FLOOR, STOREY = 8, 9, 3.7, 2.8
BAYS = (-2.5, 0, 2.5)
# Panes light up in this many groups.
ROOMS = 5


@dataclass
class Style:
    wall: np.ndarray
    accent: np.ndarray
    storeys: int
    roof: np.ndarray
    gable: bool = False
    balconies: bool = False
    # A shop's goods; a house without them is all flats.
    goods: tuple = ()
    trim = p.WHITE


def pane(x, y, z, width, height):
    return graded(plate(x, y, z, width, height, 1), 0.55, 1).material(GLASS)


def glazing(x, y, width, height, paint, z=0.05):
    """A framed pane with a cross of bars."""
    frame = plate(x, y - 0.1, z - 0.02, width + 0.24, height + 0.22, paint)
    bars = plate(x, y, z + 0.01, 0.06, height, paint), plate(x, y + height * 0.66, z + 0.01, width, 0.06, paint)
    return join(frame, pane(x, y, z, width, height), *bars)


def flat_window(x, y):
    """For walls that are seen only at a slant."""
    frame, bar = plate(x, y - 0.12, 0.02, 1.24, 1.74, p.WHITE), plate(x, y, 0.06, 0.07, 1.5, p.WHITE)
    return join(frame, pane(x, y, 0.04, 1, 1.5), bar)


def balcony(x, y):
    bars = [plate(x + offset, y, 0.62, 0.04, 0.85, p.IRON) for offset in np.linspace(-0.8, 0.8, 9)]
    rails = [box(x + side * 0.82, y + 0.85, 0.32, 0.05, 0.05, 0.6, p.IRON) for side in (-1, 1)]
    slab, rail = box(x, y - 0.14, 0.33, 1.8, 0.14, 0.66, p.WHITE), box(x, y + 0.85, 0.62, 1.7, 0.05, 0.05, p.IRON)
    return join(slab, rail, *rails, *bars)


def window(x, y, style, has_balcony):
    parts = [glazing(x, y, 1, 1.5, style.trim), box(x, y + 1.62, 0.08, 1.44, 0.12, 0.2, style.trim)]
    parts += [plate(x + side * 0.85, y - 0.04, 0.05, 0.42, 1.58, style.accent) for side in (-1, 1)]
    if has_balcony:
        return join(*parts, balcony(x, y - 0.3))
    if chance.random() < 0.45:
        flowers = put(blossoms(1, 0.26, 3, p.FLOWERS[:3], 0.1), x, y - 0.05, 0.24)
        return join(*parts, box(x, y - 0.3, 0.2, 1.15, 0.26, 0.3, p.TILE), flowers)
    return join(*parts, box(x, y - 0.2, 0.1, 1.4, 0.1, 0.26, style.trim))


def door(x, paint, trim):
    panels = [plate(x + side * 0.26, 0.35, 0.125, 0.36, 0.75, paint * 0.7) for side in (-1, 1)]
    return join(
        box(x, 0, 0, 1.5, 2.65, 0.16, trim),
        box(x, 0.1, 0.02, 1.15, 2.38, 0.2, paint),
        pane(x, 1.3, 0.13, 0.85, 1),
        bud(x + 0.45, 1.15, 0.15, 0.05, p.AMBER),
        box(x, 0, 0.2, 1.7, 0.12, 0.5, p.STONE),
        *panels,
    )


def awning(width, paint, reach=1.25):
    """Striped, with a scalloped edge. It hangs from the origin."""
    count = round(width / 0.9) * 2 + 1
    half, drop = width / count / 2, -reach * 0.45
    stripes = []
    for i, x in enumerate(np.linspace(half - width / 2, width / 2 - half, count)):
        cloth = p.WHITE if i % 2 else paint
        slope = [(x - half, drop, reach), (x + half, drop, reach), (x + half, 0, 0), (x - half, 0, 0)]
        scallop = [(x + cos(a) * half, drop + sin(a) * 0.26, reach) for a in (180, 215, 250, 290, 325, 360)]
        stripes += [polygon(slope, cloth), polygon(scallop, cloth)]
    return two_sided(join(*stripes))


def shop_front(style):
    """Its board is blank: the lettering comes from the template."""
    shelves = [front_of(box(-1.05, y, 0.26, 4.3, 0.05, 0.16, p.OAK)) for y in (0.85, 1.5)]
    goods = [
        disc(x, y, 0.27, varied(0.17, 0.2), chance.choice(style.goods), 6)
        for y in (1.02, 1.67)
        for x in np.linspace(-2.8, 0.7, 7)
    ]
    emblem = join(
        disc(0, 0, 0.02, 0.42, style.accent, 10),
        disc(0, 0, 0.03, 0.33, p.CREAM, 10),
        disc(0, 0, 0.04, 0.19, style.goods[0], 8),
    )
    return join(
        box(0, 0, 0, 7.3, 3.7, 0.24, style.accent),
        box(0, 2.9, 0.1, 7.1, 0.85, 0.3, style.accent * 0.55),
        box(0, 3.75, 0.1, 7.5, 0.1, 0.44, style.trim),
        *[glazing(x, 0.75, 1.95, 1.85, style.trim, 0.16) for x in (-2.15, 0.05)],
        put(door(2.4, style.accent * 0.75, style.trim), z=0.1),
        put(awning(7, style.accent, 0.9), 0, 2.88, 0.13),
        *[put(emblem, 3.75, 4.2, 0.7, yaw) for yaw in (90, -90)],
        box(3.75, 4.62, 0.55, 0.05, 0.05, 1.1, p.IRON),
        *shelves,
        *goods,
    )


def shutter():
    return join(*[graded(plate(-1.05, y, 0.36, 4.5, 0.3, p.STEEL), 0.6, 1) for y in np.arange(0.6, 2.6, 0.3)])


def home_front(style):
    lamp = box(1.05, 2.1, 0.12, 0.18, 0.3, 0.18, 1).material(GLASS)
    windows = [window(x, 1.2, style, False) for x in (BAYS[0], BAYS[2])]
    return join(door(0, style.accent, style.trim), put(awning(2, style.accent, 0.8), 0, 3.15), lamp, *windows)


def roof(span, length, rise, tiles, wall):
    """Its ridge runs along X, over the origin. Courses of tiles step down both slopes."""
    courses, half, eaves = 6, length / 2, span / 2 + 0.4
    slope = []
    for i in range(courses):
        (y0, z0), (y1, z1) = [(rise * t, eaves * (1 - t)) for t in (i / courses, (i + 1) / courses)]
        top = polygon([(-half, y0 + 0.14, z0), (half, y0 + 0.14, z0), (half, y1, z1), (-half, y1, z1)], varied(tiles))
        slope += [graded(top, 1.05, 0.8), plate(0, y0, z0, length, 0.14, tiles * 0.6)]
    slope.append(
        polygon([(-half, 0, eaves), (-half, rise - 0.02, 0), (half, rise - 0.02, 0), (half, 0, eaves)], tiles * 0.5)
    )
    end = polygon([(-span / 2 - 0.3, 0, 0), (span / 2 + 0.3, 0, 0), (0, rise, 0)], wall)
    verge = rod([(-eaves, 0.02, 0.25), (0, rise + 0.02, 0.25)], 0.13, p.WHITE, 4)
    gable = join(end, verge, verge.mirrored(), disc(0, rise * 0.4, 0.03, 0.5, p.WHITE))
    gable = join(gable, disc(0, rise * 0.4, 0.05, 0.37, 0.8).material(GLASS))
    side = join(*slope, put(gable, half - 0.25, 0, 0, 90))
    return join(side, put(side, yaw=180), box(0, rise - 0.04, 0, length, 0.16, 0.3, tiles * 0.8))


def dormer(style):
    hood = turned([(1.15, 0.95), (1.75, 0)], style.roof, 4).faceted()
    return join(
        box(0, 0, -0.6, 1.15, 1.15, 1.2, style.wall), glazing(0, 0.3, 0.6, 0.65, p.WHITE), put(hood, 0, 0, -0.55, 45)
    )


def walls(width, depth, height, paint):
    """Darker at the foot and under the eaves, where little sky reaches."""
    rows = ((0, 0.62), (1.6, 0.95), (height - 1.1, 1), (height, 0.68))

    def side(span, distance):
        bands = zip(rows, rows[1:])
        return join(*[graded(plate(0, y0, distance, span, y1 - y0, paint), a, b) for (y0, a), (y1, b) in bands])

    half = join(side(width, depth / 2), put(side(depth, width / 2), yaw=90))
    return join(half, put(half, yaw=180))


def fitted(mesh, style):
    """A house without its panes, and as its children all that changes: groups of panes, a shutter and snow."""
    is_glass = mesh.materials == GLASS
    centres = mesh.positions[mesh.triangles].mean(axis=1)
    is_ground = is_glass & (centres[:, 1] < GROUND_FLOOR) & (centres[:, 2] > 0)
    is_room = is_glass & ~is_ground
    _, cells = np.unique(np.round((centres[is_room] - (0, 2.4, -1.5)) / (2.5, STOREY, 3)), axis=0, return_inverse=True)
    rooms = np.full(len(centres), -1)
    rooms[is_room] = np.array(chance.sample(range(cells.max() + 1), cells.max() + 1))[cells] % ROOMS
    children = {f"Rooms{room}": only(mesh, rooms == room) for room in range(ROOMS)}
    children |= {"Front": only(mesh, is_ground), "Snow": snow_on(mesh, least_area=0.3)}
    return only(mesh, ~is_glass), children | ({"Shutter": shutter()} if style.goods else {})


def house(style):
    height, middle = GROUND_FLOOR + STOREY * style.storeys, -DEPTH / 2
    body = put(walls(WIDTH, DEPTH, height, style.wall), z=middle)
    sills = [GROUND_FLOOR + 0.65 + STOREY * storey for storey in range(style.storeys)]
    details = [shop_front(style) if style.goods else home_front(style)]
    details += [window(x, y, style, style.balconies and (y == sills[0] or x == 0)) for y in sills for x in BAYS]
    details = [front_of(part) for part in details]
    flank = join(*[flat_window(x, y) for y in [1.2, *sills] for x in (-3, 0, 3)])
    details += [put(flank, side * WIDTH / 2, 0, middle, side * 90) for side in (-1, 1)]
    details = shaded(join(*details), 0.5, [body])

    bands = [
        box(0, 0, middle, WIDTH + 0.08, 0.55, DEPTH + 0.08, p.STONE * 0.8),
        box(0, GROUND_FLOOR - 0.12, middle, WIDTH + 0.12, 0.16, DEPTH + 0.12, style.trim),
        box(0, height - 0.1, middle, WIDTH + 0.3, 0.3, DEPTH + 0.5, style.trim),
    ]
    top = [box(2.4, 0.8, -3.4, 0.8, 2.6, 0.7, p.BRICK), box(2.4, 3.4, -3.4, 1, 0.18, 0.9, p.STONE)]
    if style.gable:
        top.append(put(roof(WIDTH - 0.5, DEPTH + 0.7, 3, style.roof, style.wall), 0, 0, middle, 90))
    else:
        top.append(put(roof(DEPTH, WIDTH + 0.3, 3, style.roof, style.wall), z=middle))
        top += [put(dormer(style), x, 0.4, -0.5) for x in (-1.7, 1.7)]
    return fitted(join(body, details, *bands, put(join(*top), y=height + 0.2)), style)


def clock_tower():
    hands = plate(0, 16.9, 2.68, 0.16, 1.2, p.IRON), plate(0.35, 16.9, 2.68, 0.85, 0.16, p.IRON)
    clock = disc(0, 17, 2.6, 1.65, p.TEAL, 20), disc(0, 17, 2.64, 1.4, p.WHITE * 0.8, 20).material(GLOW), *hands
    arches = [join(plate(x, 20.6, 2.03, 1, 1.8, p.NAVY), disc(x, 22.4, 2.03, 0.5, p.NAVY)) for x in (-0.85, 0.85)]
    face = join(*clock, *arches, *[put(flat_window(0, y), z=2.5) for y in (7, 11)])
    spire = turned([(24, 3.4), (25.5, 1.9), (30, 0)], p.TEAL, 4).faceted()
    return join(
        walls(5, 5, 19.6, p.SAND),
        put(walls(4, 4, 4.4, p.CREAM), y=19.6),
        *[box(0, y, 0, width, 0.45, width, p.WHITE) for y, width in ((5, 5.4), (14.2, 5.4), (19.5, 5.7), (23.7, 4.7))],
        *[put(face, yaw=yaw) for yaw in turn(4)],
        put(spire, yaw=45),
        ball(0, 30.1, 0, 0.35, p.AMBER),
        put(door(0, p.WALNUT, p.WHITE), z=2.5, scale=1.6),
    )


def lit_up(mesh):
    mesh.colors[:] = mix(p.BUTTER, p.CREAM, 0.4) * 0.8
    return mesh.material(GLOW)


def tower_block(width, height, paint):
    rows = np.arange(height - 4, height * 0.3, -4)
    glass = mix(paint, color("#6F8FB5"), 0.6)
    windows = [plate(x * width, y, width / 2 + 0.1, width * 0.17, 2, glass) for y in rows for x in (-0.28, 0, 0.28)]
    # Some panes always shine. By day they pass for reflections.
    windows = [plain if chance.random() < 0.7 else lit_up(plain) for plain in windows]
    if height < 24:
        top = put(turned([(0, width * 0.78), (4, 0)], p.TILE, 4).faceted(), y=height, yaw=45)
    else:
        top = box(0, height, 0, width * 0.6, chance.uniform(1.5, 5), width * 0.6, paint * 0.9)
    return join(graded(box(0, 0, 0, width, height, width, paint), 0.7, 1), top, *windows)


def horizon(*rows):
    """A quarter of the horizon, centred on +Z, from rows of (distance, count, what makes one block)."""
    blocks = []
    for distance, count, make in rows:
        for azimuth in (np.arange(count) + 0.5) * 90 / count - 45:
            away = varied(distance)
            blocks.append(put(make(), sin(azimuth) * away, 0, cos(azimuth) * away, azimuth + chance.uniform(160, 200)))
    return join(*blocks)


def blocks_of(low, high, paints, make=tower_block):
    return lambda: make(chance.uniform(11, 15), chance.uniform(low, high), chance.choice(paints))


def hills(paint, height):
    return 300, 3, lambda: ball(0, 0, 0, (120, varied(height, 0.3), 120), paint, 10, 6)


def skyline():
    paints = (p.CREAM, p.PEACH, p.SKY, p.SAND, p.ROSE, p.STEEL)
    return horizon((105, 11, blocks_of(11, 19, paints)), (150, 9, blocks_of(25, 44, paints)), hills(p.SAGE, 50))


BREAD, FRUIT = (p.OAK, p.WOOD, p.AMBER), (p.RED, p.AMBER, p.LIME)
STYLES = {
    "Bakery": Style(p.BUTTER, p.RED, 2, p.TILE, gable=True, goods=BREAD),
    "CoffeeHouse": Style(p.PEACH, p.TEAL, 2, p.TILE, balconies=True, goods=(p.WALNUT, p.WHITE, p.ROSE)),
    "Florist": Style(p.ROSE, p.PINE, 1, p.SLATE, goods=p.FLOWERS),
    "Grocer": Style(p.MINT, p.CORAL, 2, p.TILE, gable=True, balconies=True, goods=FRUIT),
    "TallHouse": Style(p.CREAM, p.BLUE, 3, p.SLATE, balconies=True),
    "BrickHouse": Style(p.CORAL, p.NAVY, 2, p.SLATE),
    "Cottage": Style(p.SKY, p.AMBER, 1, p.TILE, gable=True),
}
KIT = {name: partial(house, style) for name, style in STYLES.items()} | {"ClockTower": clock_tower, "Skyline": skyline}
