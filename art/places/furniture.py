"""What rooms are built from and furnished with. Things for a wall have their back at Z 0."""

import numpy as np

from lib.maths import X, Z, cos, rotation, sin, turn
from lib.mesh import join
from lib.shapes import lathe

from . import palette as p
from .parts import GLOW, ball, box, bud, chance, disc, drum, painted, panel, plate, polygon, put, rod, sag, turned
from .parts import upright, varied

WARM_LIGHT = p.BUTTER * 0.5 + 0.5


def wall(length, height, paint, dado, windows=()):
    """Centred on the origin. `windows` are rows of (left, bottom, right, top), from left to right.

    Gives the bare wall, and its woodwork: skirting, a rail above the `dado` colour, a cornice and window frames.
    """
    half, rail = length / 2, min([1.0] + [bottom for _, bottom, _, _ in windows])
    bare = [panel(-half, 0, half, rail, dado)]
    edges = [-half] + [edge for left, _, right, _ in windows for edge in (left, right)] + [half]
    bare += [panel(left, rail, right, height, paint) for left, right in zip(edges[::2], edges[1::2])]
    woodwork = [
        box(0, y, 0, length, size, 0.07, p.WHITE) for y, size in ((0, 0.14), (rail - 0.05, 0.06), (height - 0.12, 0.12))
    ]
    for left, bottom, right, top in windows:
        bare.append(panel(left, top, right, height, paint))
        woodwork.append(put(window_frame(right - left, top - bottom), (left + right) / 2, bottom))
    return join(*bare), join(*woodwork)


def window_frame(width, height):
    uprights = [
        box(x * width, 0, -0.04, size, height, size + 0.06, p.WHITE)
        for x, size in ((-0.5, 0.11), (-1 / 6, 0.04), (1 / 6, 0.04), (0.5, 0.11))
    ]
    bars = [
        box(0, y, -0.04, width + 0.11, size, size + 0.05, p.WHITE)
        for y, size in ((height * 0.72, 0.04), (height - 0.02, 0.13))
    ]
    return join(*uprights, *bars, box(0, -0.04, 0.02, width + 0.3, 0.07, 0.36, p.WHITE, 0.02))


def room(left, near, right, far, height, walls, ceiling):
    """`walls` gives `wall` for a length, at the far, right, near and left side. Gives the shell and its woodwork."""
    x, z, width, depth = (left + right) / 2, (near + far) / 2, right - left, far - near
    sides = ((width, x, far, 180), (depth, right, z, -90), (width, x, near, 0), (depth, left, z, 90))
    built = [
        [put(part, at_x, 0, at_z, yaw) for part in make(length)]
        for make, (length, at_x, at_z, yaw) in zip(walls, sides)
    ]
    lid = panel(left, near, right, far, ceiling, 0.6).transform(rotation(X, 90)).move((0, height, 0))
    # The sun is kept out by the outside of the roof.
    roof = box(x, height + 0.05, z, width + 0.4, 0.3, depth + 0.4, ceiling)
    return join(lid, *[bare for bare, _ in built]), join(roof, *[woodwork for _, woodwork in built])


def legs(width, depth, height, paint, radius=0.022):
    corners = [(x * width / 2, z * depth / 2) for x in (-1, 1) for z in (-1, 1)]
    return join(*[rod([(x * 1.15, 0, z * 1.15), (x, height, z)], (radius * 0.7, radius), paint) for x, z in corners])


def chair(paint):
    bow = [(cos(a) * 0.2, 0.72 + sin(a) * 0.19, -0.21 - sin(a) * 0.02) for a in range(0, 181, 30)]
    hoop = rod([(0.17, 0.45, -0.14), *bow, (-0.17, 0.45, -0.14)], 0.02, p.WALNUT)
    return join(
        drum(0, 0.43, 0, 0.22, 0.05, paint, 14),
        legs(0.28, 0.28, 0.44, p.WALNUT),
        hoop,
        box(0, 0.68, -0.21, 0.38, 0.11, 0.025, paint),
    )


def round_table(radius=0.4, paint=p.WHITE):
    foot = turned([(0, 0.24), (0.03, 0.24), (0.08, 0.035), (0.72, 0.03)], p.IRON, 8)
    return join(foot, drum(0, 0.72, 0, radius, 0.04, paint, 16))


def cup(paint):
    body = turned([(0, 0.07), (0.012, 0.07), (0.012, 0.028), (0.08, 0.048), (0.07, 0.04)], paint, 8)
    handle = rod([(0.04, 0.068, 0), (0.075, 0.055, 0), (0.035, 0.025, 0)], 0.007, paint, 3)
    return join(body, handle, turned([(0.07, 0.042), (0.07, 0)], p.WALNUT, 8))


def vase(paint):
    tips = [(sin(a) * 0.05, varied(0.25, 0.15), cos(a) * 0.05) for a in turn(3)]
    flowers = [
        join(rod([(0, 0.1, 0), tip], 0.004, p.LEAF, 3), bud(*tip, 0.032, chance.choice(p.FLOWERS))) for tip in tips
    ]
    return join(turned([(0, 0.03), (0.05, 0.045), (0.13, 0.018)], paint, 7), *flowers)


def bistro_set(paint):
    """A laid table with a chair on its left and on its right."""
    things = put(cup(p.WHITE), -0.2, 0.76, 0.05), put(cup(p.CORAL), 0.2, 0.76, -0.06), put(vase(p.SKY), 0, 0.76, 0.14)
    return join(round_table(paint=p.OAK), put(chair(paint), -0.62, yaw=90), put(chair(paint), 0.62, yaw=-90), *things)


def books(width):
    row, x = [], -width / 2
    while x < width / 2 - 0.05:
        thickness, height = chance.uniform(0.035, 0.06), chance.uniform(0.19, 0.28)
        row.append(box(x + thickness / 2, 0, 0, thickness - 0.004, height, 0.16, chance.choice(p.BRIGHTS)))
        row.append(plate(x + thickness / 2, height * 0.7, 0.082, thickness * 0.7, 0.02, p.CREAM))
        x += thickness
    return join(*row)


def jar(paint, height=0.2):
    label = turned([(height * 0.3, 0.063), (height * 0.65, 0.063)], p.WHITE, 8)
    return join(turned([(0, 0.06), (height, 0.06)], paint, 8), label, drum(0, height, 0, 0.064, 0.03, p.WOOD, 8))


def shelf(width, things):
    """A board at the origin's height, with things spread along it."""
    xs = (np.arange(len(things)) + 0.5) / len(things) * width - width / 2
    board = box(0, -0.045, 0.13, width, 0.045, 0.26, p.WOOD)
    return join(board, *[put(thing, x, 0, 0.13) for x, thing in zip(xs, things)])


def bookcase(width, rows):
    """`rows` are the things on each shelf, from the bottom up."""
    height = 0.4 * len(rows) + 0.12
    sides = [box(side * width / 2, 0, 0.15, 0.045, height, 0.3, p.WOOD) for side in (-1, 1)]
    back = put(panel(-width / 2, 0, width / 2, height, p.WOOD * 0.8, 0.2), z=0.04)
    shelves = [put(shelf(width - 0.05, things), 0, 0.12 + 0.4 * i, 0.02) for i, things in enumerate(rows)]
    return join(*sides, back, *shelves, box(0, height, 0.16, width + 0.1, 0.05, 0.34, p.WOOD))


def picture(width, height, sky, land):
    """A framed landscape, centred on the origin."""
    w, h = width / 2 - 0.06, height / 2 - 0.06
    return join(
        box(0, -height / 2, 0.015, width, height, 0.03, p.WALNUT),
        plate(0, -h - 0.035, 0.032, 2 * w + 0.07, 2 * h + 0.07, p.WHITE),
        plate(0, -h, 0.034, 2 * w, 2 * h, sky),
        disc(w * 0.4, h * 0.45, 0.036, w * 0.28, p.CREAM),
        polygon([(-w, -h, 0.038), (w * 0.6, -h, 0.038), (-w * 0.35, h * 0.3, 0.038), (-w, -h * 0.4, 0.038)], land),
        polygon([(-w * 0.4, -h, 0.04), (w, -h, 0.04), (w, -h * 0.5, 0.04), (w * 0.5, -h * 0.1, 0.04)], land * 0.6),
    )


def wall_clock():
    hands = plate(0, 0, 0.034, 0.016, 0.13, p.IRON), plate(0.04, -0.008, 0.034, 0.1, 0.016, p.IRON)
    marks = [disc(sin(a) * 0.145, cos(a) * 0.145, 0.034, 0.01, p.IRON, 4) for a in turn(12)]
    return join(disc(0, 0, 0.03, 0.21, p.CORAL, 20), disc(0, 0, 0.032, 0.175, p.WHITE, 20), *hands, *marks)


def pendant(drop, paint):
    """Hangs from the origin."""
    shade = turned([(0, 0.22), (0.1, 0.18), (0.18, 0.07), (0.25, 0.03)], paint, 14)
    inside = turned([(0.06, 0), (0, 0.22)], WARM_LIGHT * 0.8, 14)
    light = join(inside, ball(0, -0.01, 0, 0.07, WARM_LIGHT)).material(GLOW)
    return join(rod([(0, 0, 0), (0, 0.2 - drop, 0)], 0.008, p.IRON, 3), put(join(shade, light), y=-drop))


def floor_lamp():
    shade = turned([(1.4, 0), (1.38, 0.24), (1.72, 0.15), (1.72, 0)], p.BUTTER, 14).material(GLOW)
    return join(turned([(0, 0.17), (0.03, 0.17), (0.05, 0.015), (1.4, 0.015)], p.WALNUT, 8), shade)


def string_lights(start, end, drop, count):
    line = sag(start, end, drop, count)
    bulbs = [bud(x, y - 0.035, z, 0.03, WARM_LIGHT).material(GLOW) for x, y, z in line[1:-1]]
    return join(rod(line, 0.005, p.IRON, 3), *bulbs)


def cushion(paint, lean):
    pad = painted(lathe([(-0.09, 0), (-0.07, 0.12), (0, 0.2), (0.07, 0.12), (0.09, 0)], 16, power=5), paint)
    pad = upright(pad).move((0, 0.19, 0))
    return pad.transform(rotation(X, -18) @ rotation(Z, lean))


def sofa(width, paint, cushions):
    seats = max(round(width / 0.85), 1)
    seat = (width - 0.3) / seats
    xs = (np.arange(seats) - (seats - 1) / 2) * seat
    pads = [box(x, 0.3, 0.06, seat, 0.17, 0.72, paint * 1.15, 0.06) for x in xs]
    pads += [box(x, 0.42, -0.28, seat, 0.46, 0.22, paint * 1.1, 0.08) for x in xs]
    arms = [box(side * (width / 2 - 0.08), 0.12, 0, 0.19, 0.52, 0.84, paint, 0.08) for side in (-1, 1)]
    places = np.linspace(0.4 - width / 2, width / 2 - 0.4, len(cushions))
    loose = [put(cushion(cover, chance.uniform(-12, 12)), x, 0.47, -0.04) for x, cover in zip(places, cushions)]
    frame = box(0, 0.12, 0, width - 0.1, 0.2, 0.8, paint, 0.04)
    return join(frame, *pads, *arms, *loose, legs(width * 0.8, 0.55, 0.14, p.WALNUT, 0.035))


def rug(radius, paints):
    """Round, in bands from the rim to the middle."""
    radii = np.linspace(radius, 0, len(paints) + 1)
    return join(*[turned([(0.012, a), (0.012, b)], paint, 28) for a, b, paint in zip(radii, radii[1:], paints)])


def counter(width, paint, height=1.0, depth=0.6):
    """Its slatted side is the front."""
    xs = np.arange(0.08 - width / 2, width / 2, 0.16)
    slats = [box(x, 0.1, depth / 2, 0.135, height - 0.16, 0.03, varied(paint)) for x in xs]
    top = box(0, height - 0.06, 0, width + 0.1, 0.06, depth + 0.14, p.OAK, 0.02)
    return join(box(0, 0, 0, width, height - 0.06, depth, paint * 0.5), top, *slats)
