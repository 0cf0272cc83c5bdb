"""A hospital ward: beds at the far end and by the window, and a waiting row under the X-ray on the right."""

import numpy as np

from lib.maths import color, cos, sin
from lib.mesh import join
from lib.shapes import loft

from . import furniture as f
from . import palette as p
from . import rooms as r
from .nature import pot_plant
from .parts import GLOW, ball, box, chance, disc, drum, painted, patch, plate, put, rod, turned, two_sided, varied
from .street import wheel

PLASTER, DADO, VINYL, GREEN = color("#E4F0F2"), color("#6FB7C9"), color("#D5E6E6"), color("#23A67E")


def cross(size, z, paint):
    return join(plate(0, -size / 2, z, size / 3, size, paint), plate(0, -size / 6, z, size, size / 3, paint))


def emblem(radius):
    lit = cross(radius * 1.3, 0.06, p.WHITE).material(GLOW)
    return join(disc(0, 0, 0.04, radius * 1.12, p.WHITE, 24), disc(0, 0, 0.05, radius, GREEN, 24), lit)


def bed(blanket):
    """Its head is at the back."""
    rest = join(box(0, 0, -0.35, 0.86, 0.15, 0.72, p.WHITE, 0.05), box(0, 0.13, -0.42, 0.6, 0.14, 0.38, p.WHITE, 0.06))
    rail = rod([(0, 0.55, -0.5), (0, 0.92, -0.45), (0, 0.92, 0.25), (0, 0.55, 0.3)], 0.018, p.STEEL)
    castors = [r.roller(x, 0.06, z, 0.06, 0.05, p.IRON, 8) for x in (-0.37, 0.37) for z in (-0.8, 0.8)]
    return join(
        box(0, 0.44, 0, 0.92, 0.1, 2, p.STEEL),
        put(r.leaning(rest, 28), 0, 0.56, -0.28),
        box(0, 0.54, 0.34, 0.9, 0.2, 1.3, blanket, 0.06),
        box(0, 0.56, -0.2, 0.92, 0.2, 0.24, p.WHITE, 0.05),
        box(0, 0.4, -1.02, 0.96, 0.75, 0.06, p.OAK, 0.025),
        box(0, 0.4, 1.02, 0.96, 0.5, 0.06, p.OAK, 0.025),
        plate(0, 0.52, 1.055, 0.22, 0.3, p.WHITE),
        put(f.legs(0.64, 1.4, 0.34, p.STEEL, 0.035), y=0.1),
        *[put(rail, x) for x in (-0.48, 0.48)],
        *castors,
    )


def stand(height):
    feet = [rod([(0, 0.12, 0), (sin(a) * 0.25, 0.03, cos(a) * 0.25)], 0.016, p.STEEL, 4) for a in range(0, 360, 72)]
    return join(drum(0, 0.1, 0, 0.016, height - 0.1, p.STEEL, 5), *feet)


def drip():
    line = rod([(0.14, 1.55, 0), (0.15, 1.1, 0.03), (0.08, 0.85, 0.05), (0.02, 1.05, 0.02)], 0.006, p.WHITE, 3)
    bags = [box(x, 1.55, 0, 0.13, 0.26, 0.05, paint, 0.022) for x, paint in ((0.14, p.BLUE), (-0.14, p.BUTTER))]
    return join(stand(1.9), box(0, 1.82, 0, 0.36, 0.02, 0.02, p.STEEL), *bags, line)


def heart_monitor():
    beat = [(-0.2, 0), (-0.09, 0), (-0.06, 0.04), (-0.03, -0.05), (0.01, 0.11), (0.05, -0.04), (0.08, 0), (0.2, 0)]
    trace = put(r.stroke(beat, 0.085, 0.009, p.LIME).material(GLOW), y=1.47)
    keys = [disc(x, 1.27, 0.083, 0.018, paint, 6) for x, paint in zip(r.spread(0.3, 3), (p.RED, p.AMBER, GREEN))]
    case = box(0, 1.22, 0, 0.54, 0.44, 0.16, p.WHITE, 0.03)
    return join(stand(1.25), case, plate(0, 1.32, 0.082, 0.45, 0.3, p.IRON * 0.4), trace, *keys)


def curtain(width, rail):
    """Drawn back to one end of a rail that runs along X from the origin."""
    folds = np.arange(round(width / 0.07))
    rows = [np.stack([folds * 0.07, folds * 0 + y, sin(folds * 90) * 0.05], axis=1) for y in (0.3, 1.4, 2.6)]
    cloth = two_sided(painted(loft(rows, closed=False, inside=(0, 1, -9)), p.MINT))
    hangers = [drum(x, 2.6, 0, 0.01, r.HEIGHT - 2.6, p.STEEL, 4) for x in (0.1, rail - 0.05)]
    return join(cloth, box(rail / 2, 2.6, 0, rail, 0.04, 0.04, p.STEEL), *hangers)


def x_ray():
    bones = [plate(0, -0.3, 0.046, 0.04, 0.6, p.WHITE)]
    for y, reach in zip(np.linspace(0.22, -0.14, 5), (0.13, 0.18, 0.21, 0.21, 0.19)):
        rib = r.stroke([(0, y), (reach * 0.6, y + 0.01), (reach, y - 0.06)], 0.046, 0.014, p.SKY)
        bones += [rib, rib.mirrored()]
    return join(r.board(0.66, 0.8, p.WHITE, p.NAVY), join(*bones).material(GLOW))


def eye_chart():
    """Open rings, which need no alphabet."""
    rings = []
    for y, count, radius in ((0.26, 1, 0.085), (0.07, 2, 0.06), (-0.08, 3, 0.042), (-0.2, 4, 0.03), (-0.3, 5, 0.02)):
        for x in r.spread(count * radius * 2.9, count):
            gap = chance.choice((0, 90, 180, 270))
            rings += [disc(x, y, 0.044, radius, p.IRON, 10), disc(x, y, 0.046, radius * 0.55, p.WHITE, 10)]
            rings.append(
                disc(x + cos(gap) * radius * 0.75, y + sin(gap) * radius * 0.75, 0.046, radius * 0.4, p.WHITE, 4)
            )
    return join(r.board(0.5, 0.85, p.STEEL, p.WHITE), *rings)


def medicine_cabinet():
    rows = [[put(f.jar(chance.choice(p.BRIGHTS), varied(0.17, 0.3))) for _ in range(5)] for _ in range(2)]
    kit = join(box(0, 0, 0, 0.4, 0.28, 0.16, GREEN, 0.03), put(cross(0.18, 0.083, p.WHITE), y=0.14))
    return join(
        r.cupboard(1.5, 0.92, 0.45, p.WHITE, 3, 2),
        box(0, 0.92, 0.25, 1.56, 0.04, 0.52, p.BLUE),
        put(kit, -0.35, 0.96, 0.25),
        put(f.vase(p.SKY), 0.4, 0.96, 0.25, scale=1.3),
        *[put(f.shelf(1.3, things), 0, 1.5 + 0.4 * i) for i, things in enumerate(rows)],
    )


def wheelchair():
    frame = rod([(0, 0.08, 0.42), (0, 0.48, 0.24), (0, 0.48, -0.2), (0, 0.95, -0.26), (0, 0.95, -0.38)], 0.016, p.STEEL)
    side = join(frame, box(0, 0.68, 0, 0.05, 0.03, 0.4, p.IRON), r.roller(0, 0.07, 0.3, 0.07, 0.03, p.IRON, 8))
    return join(
        box(0, 0.46, 0.02, 0.46, 0.06, 0.44, p.BLUE, 0.02),
        box(0, 0.56, -0.23, 0.46, 0.34, 0.04, p.BLUE, 0.015),
        box(0, 0.08, 0.45, 0.44, 0.02, 0.14, p.IRON),
        *[put(side, x) for x in (-0.24, 0.24)],
        *[put(wheel(0.31, p.IRON), x, 0.31, -0.12, 90) for x in (-0.3, 0.3)],
    )


def waiting_row(paints):
    seat = join(box(0, 0.4, 0.32, 0.5, 0.07, 0.46, 1, 0.03), box(0, 0.5, 0.1, 0.5, 0.42, 0.06, 1, 0.028))
    width = 0.56 * len(paints)
    seats = [put(seat, x).tint(paint) for x, paint in zip(r.spread(width, len(paints)), paints)]
    return join(
        *seats, put(f.legs(width * 0.75, 0.3, 0.4, p.STEEL), z=0.3), box(0, 0.35, 0.3, width, 0.05, 0.3, p.STEEL)
    )


def trolley():
    trays = [box(0, y, 0, 0.55, 0.04, 0.4, p.STEEL, 0.015) for y in (0.25, 0.75)]
    towels = [box(0, 0.29 + i * 0.07, 0, 0.36, 0.07, 0.28, paint, 0.03) for i, paint in enumerate((p.MINT, p.WHITE))]
    things = (
        put(f.jar(p.AMBER, 0.13), -0.15, 0.79),
        put(f.jar(p.BLUE, 0.18), 0, 0.79, 0.08),
        ball(0.16, 0.84, 0, 0.06, p.WHITE),
    )
    return join(f.legs(0.46, 0.32, 0.76, p.STEEL, 0.015), *trays, *towels, *things)


def hospital():
    floor = r.flooring(0.475, 0.5, lambda column, row: varied(p.SKY if column in (6, 9) else VINYL, 0.04), grain=0.06)
    outlets = [disc(x, 0, 0.044, 0.035, paint, 8) for x, paint in zip(r.spread(0.7, 4), p.BRIGHTS)]
    return r.public_room(
        PLASTER,
        DADO,
        floor,
        put(r.leaning(emblem(0.42), -90), 0, -0.035, 1),
        r.on_far_wall(emblem(0.42), 0.1, 2.7),
        r.on_far_wall(join(r.board(1.1, 0.2, p.STEEL, p.WHITE), *outlets), -1.35, 1.5),
        r.on_far_wall(f.picture(0.8, 0.6, p.SKY, p.SAGE), -1.5, 2.3),
        r.on_far_wall(medicine_cabinet(), 1.75),
        r.on_far_wall(f.wall_clock(), 1.6, 2.7),
        r.on_far_wall(eye_chart(), 0.62, 1.6),
        put(bed(p.BLUE), -1.15, 0, 3.85, 176),
        put(heart_monitor(), -0.38, 0, 4.65, 175),
        put(drip(), -1.9, 0, 4.3, 160),
        put(curtain(0.9, 2.3), -2.6, 0, 4.95, 90),
        put(bed(p.MINT), -2.7, 0, 1.45, 90),
        put(drip(), -3.3, 0, 2.35, 100),
        put(heart_monitor(), -3, 0, 3.3, 120),
        put(bed(p.ROSE), -2.7, 0, -1.9, 90),
        put(curtain(1, 2.2), r.LEFT + 0.05, 0, -0.6),
        r.on_right_wall(waiting_row((p.TEAL, p.AMBER, p.TEAL, p.AMBER)), 2.2),
        r.on_right_wall(x_ray(), 1.65, 1.85),
        r.on_right_wall(eye_chart(), 3.3, 1.85),
        r.on_right_wall(emblem(0.22), 2.5, 2.6),
        r.on_right_wall(waiting_row((p.AMBER, p.TEAL, p.AMBER)), -1.5),
        r.on_right_wall(f.picture(1.1, 0.8, p.BUTTER, p.TEAL), -1.5, 1.9),
        put(r.water_cooler(), 3.5, 0, 0.4, -90),
        put(pot_plant(1.6, p.WHITE), 3.25, 0, 4.3),
        put(wheelchair(), 0.95, 0, -0.15, 245),
        put(trolley(), -0.85, 0, -0.1, 30),
        r.ceiling_panels(DADO),
        *[put(patch(-0.04, r.NEAR, 0.04, 0.5, 0.004, paint), x) for x, paint in ((-0.07, GREEN), (0.07, p.AMBER))],
    )
