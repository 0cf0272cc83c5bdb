"""An office: desks by the windows, a whiteboard at the far end, and files and the printer on the right."""

import numpy as np

from lib.maths import color, cos, sin, turn
from lib.mesh import join

from . import furniture as f
from . import palette as p
from . import rooms as r
from .nature import pot_plant, trailing_plant
from .parts import SCREEN, box, chance, disc, drum, plate, polygon, put, rod, turned, varied, with_screens

PLASTER, DADO, CARPET = color("#F1EADC"), color("#5C7FA8"), color("#93A3BA")


def bars(width, height, z, count=5):
    """A rising bar chart, by the middle of its lower edge."""
    columns = zip(-r.spread(width, count), np.linspace(0.3, 1, count), p.BRIGHTS[:4] * 2)
    return join(*[plate(x, 0, z, width / count * 0.7, varied(height * share), paint) for x, share, paint in columns])


def pie(radius, z):
    slices = ((0, 150, p.TEAL), (150, 260, p.AMBER), (260, 360, p.CORAL))
    arcs = [([(cos(a) * radius, sin(a) * radius, z) for a in np.linspace(*span, 7)], paint) for *span, paint in slices]
    return join(*[polygon([(0, 0, z), *arc], paint) for arc, paint in arcs])


def writing(width, count, z, paint=p.SLATE):
    """Lines that run down from the origin."""
    lengths = [width * chance.uniform(0.6, 1) for _ in range(count)]
    return join(*[plate((width - l) / 2, -i * width / 6, z, l, width / 18, paint) for i, l in enumerate(lengths)])


def monitor():
    screen = join(plate(0, 0.18, 0.017, 0.54, 0.31, p.SKY * 0.7), put(bars(0.24, 0.2, 0.019), -0.11, 0.22))
    screen = join(screen, put(writing(0.2, 6, 0.019, p.WHITE), 0.14, 0.42)).material(SCREEN)
    foot = join(drum(0, 0, -0.03, 0.1, 0.015, p.STEEL, 8), box(0, 0, -0.035, 0.05, 0.25, 0.03, p.STEEL))
    return join(foot, box(0, 0.16, 0, 0.58, 0.35, 0.03, p.IRON), screen)


def desk_lamp(paint):
    arm = rod([(0, 0, 0), (0, 0.25, -0.06), (0, 0.42, 0.1)], 0.01, paint, 4)
    return join(
        drum(0, 0, 0, 0.07, 0.02, paint, 8),
        arm,
        put(turned([(0, 0), (0, 0.08), (0.11, 0.02)], paint, 8), 0, 0.33, 0.12),
    )


def swivel_chair(paint):
    spokes = [rod([(0, 0.12, 0), (sin(a) * 0.3, 0.04, cos(a) * 0.3)], 0.025, p.IRON, 4) for a in turn(5)]
    arms = [rod([(x, 0.46, 0.1), (x, 0.66, 0.12), (x, 0.66, -0.22)], 0.02, p.IRON, 4) for x in (-0.26, 0.26)]
    pads = box(0, 0.42, 0, 0.48, 0.09, 0.46, paint, 0.04), box(0, 0.56, -0.24, 0.45, 0.48, 0.08, paint, 0.038)
    return join(*spokes, drum(0, 0.1, 0, 0.028, 0.34, p.STEEL, 6), *arms, *pads)


def desk(paint, swivel=200):
    """With its chair at the front."""
    things = (
        put(monitor(), 0, 0, -0.15),
        box(0, 0, 0.15, 0.42, 0.02, 0.14, p.WHITE),
        box(0.32, 0, 0.15, 0.06, 0.025, 0.1, p.WHITE),
        put(box(0, 0, 0, 0.21, 0.04, 0.29, p.WHITE), -0.5, 0, 0.12, 15),
        put(f.cup(paint), 0.52, 0, 0.18, scale=1.2),
        put(desk_lamp(paint), -0.56, 0, -0.2, 40),
        put(pot_plant(0.32, p.WHITE), 0.55, 0, -0.18),
    )
    return join(
        box(0, 0.71, 0, 1.45, 0.045, 0.72, p.OAK, 0.015),
        f.legs(1.2, 0.55, 0.72, p.WHITE, 0.028),
        put(r.cupboard(0.38, 0.6, 0.5, p.WHITE, 1, 3), 0.42, 0, -0.25),
        put(join(*things), y=0.755),
        put(swivel_chair(paint), -0.25, 0, 0.62, swivel),
    )


def whiteboard():
    trend = r.stroke([(0.98, 0.05), (0.72, 0.28), (0.55, 0.18), (0.25, 0.5)], 0.046, 0.014, p.RED)
    return join(
        r.board(2.3, 1.3, p.STEEL, p.WHITE),
        put(bars(0.8, 0.45, 0.044), 0.62, -0.5),
        trend,
        put(pie(0.24, 0.044), -0.7, 0.25),
        put(writing(0.5, 4, 0.044), -0.7, -0.18),
        box(0, -0.67, 0.06, 1.2, 0.025, 0.08, p.STEEL),
    )


def notice_board():
    notes = [
        plate(x + chance.uniform(-0.02, 0.02), y + chance.uniform(-0.03, 0.03), 0.045, 0.14, 0.14, paint)
        for x, paint in zip(r.spread(0.9, 4), (p.BUTTER, p.PINK, p.MINT, p.SKY))
        for y in (0.16, -0.05, -0.26)[: chance.randint(2, 3)]
    ]
    return join(r.board(1.1, 0.8, p.WOOD, p.OAK), *notes)


def binders(width):
    paint = chance.choice(p.BRIGHTS[:4])
    binder = join(box(0, 0, 0, 0.072, 0.3, 0.22, paint), plate(0, 0.14, 0.112, 0.045, 0.12, p.WHITE))
    return join(
        *[put(join(binder, disc(0, 0.06, 0.112, 0.016, p.IRON, 5)), x) for x in r.spread(width, round(width / 0.08))]
    )


def printer():
    return join(
        r.cupboard(0.7, 0.7, 0.55, p.STEEL, 1, 3),
        box(0, 0.7, 0.29, 0.72, 0.3, 0.58, p.WHITE, 0.03),
        box(0, 1, 0.27, 0.66, 0.07, 0.5, p.SLATE, 0.02),
        plate(-0.08, 0.76, 0.582, 0.42, 0.09, p.IRON),
        box(-0.08, 0.77, 0.62, 0.3, 0.015, 0.2, p.WHITE),
        plate(0.24, 0.86, 0.582, 0.12, 0.07, p.TEAL),
    )


def office():
    floor = r.flooring(0.475, 0.5, lambda column, row: varied(CARPET * (1, 0.85)[(column + row) % 2], 0.05), grain=0.05)
    files = [[binders(0.48), binders(0.4)], [f.books(0.5), binders(0.4)], [binders(0.56), f.jar(p.AMBER)]]
    files += [[trailing_plant(p.WHITE), binders(0.48)], [binders(0.4), f.books(0.5)]]
    lights = [put(r.light_bar(1.6, 0.5, p.AMBER), x, r.HEIGHT, z) for x in (-1.3, 1.3) for z in (-1.5, 1, 3.3)]
    beams = [box(0, r.HEIGHT - 0.14, z, r.RIGHT - r.LEFT, 0.14, 0.2, p.OAK) for z in np.arange(-4.6, r.FAR, 2.25)]
    return with_screens(r.public_room(
        PLASTER,
        DADO,
        floor,
        r.on_far_wall(whiteboard(), 0.1, 1.85),
        *[r.on_far_wall(f.wall_clock(), x, 2.9) for x in (-0.55, 0.1, 0.75)],
        r.on_far_wall(notice_board(), -1.9, 1.95),
        r.on_far_wall(f.picture(0.7, 0.9, p.BUTTER, p.NAVY), 2, 2),
        put(desk(p.CORAL, 140), -1.55, 0, 4.5, 180),
        put(desk(p.TEAL, 230), 1.75, 0, 4.5, 180),
        r.on_far_wall(r.cupboard(1.3, 0.75, 0.4, p.WHITE, 3, 1), 0.1),
        put(desk(p.AMBER, 130), -3.15, 0, 2.3, 90),
        put(desk(p.TEAL), -3.15, 0, 0.3, 90),
        put(desk(p.CORAL), -3.15, 0, -2.4, 90),
        put(desk(p.AMBER), 1.05, 0, -0.1, 195),
        put(pot_plant(1.1, p.CORAL), -1, 0, -0.1),
        put(pot_plant(1.9, p.WHITE), -3.15, 0, 4.2),
        r.on_right_wall(f.bookcase(1.3, files), 3.35),
        r.on_right_wall(printer(), 1.55),
        r.on_right_wall(notice_board(), 1.6, 1.85),
        put(r.water_cooler(), 3.5, 0, 2.35, -90),
        r.on_right_wall(r.cupboard(1.5, 1.3, 0.5, p.SAGE, 3, 4), 0.1),
        put(f.sofa(2, p.TEAL, (p.BUTTER, p.CREAM)), 3.3, 0, -2.6, -90),
        *lights,
        *beams,
    ))
