"""The cafe: the counter at the far end, windows on the left, and books and a sofa on the right."""

import numpy as np

from lib.maths import X, color, rotation, turn
from lib.mesh import join

from . import furniture as f
from . import palette as p
from .buildings import door
from .nature import pot_plant, trailing_plant
from .parts import ball, box, bud, chance, disc, drum, furnished, plate, put, rod, tiles, turned, varied
from .parts import with_counter

LEFT, NEAR, RIGHT, FAR, HEIGHT = -3.8, -6, 3.8, 5, 3.7
PLASTER, DADO, CHALKBOARD = color("#F7DDB4"), color("#4E9683"), color("#2F4440")


def espresso_machine():
    taps = [join(drum(x, 0.2, 0.2, 0.045, 0.08, p.STEEL, 7), put(f.cup(p.WHITE), x, 0.05, 0.2)) for x in (-0.18, 0.18)]
    dials = [disc(x, 0.38, 0.232, 0.035, p.WHITE) for x in (-0.18, 0, 0.18)]
    warming = [put(f.cup(paint), x, 0.48) for x, paint in ((-0.22, p.WHITE), (0, p.BUTTER), (0.22, p.WHITE))]
    return join(
        box(0, 0, -0.05, 0.72, 0.3, 0.3, p.STEEL, 0.02),
        box(0, 0.28, 0, 0.78, 0.2, 0.46, p.RED, 0.04),
        box(0, 0, 0.14, 0.72, 0.05, 0.26, p.IRON),
        *taps,
        *dials,
        *warming,
    )


def grinder():
    return join(box(0, 0, 0, 0.16, 0.3, 0.2, p.IRON, 0.02), turned([(0.3, 0.04), (0.48, 0.1), (0.5, 0)], p.WALNUT))


def cake_stand(icing):
    stand = turned([(0, 0.09), (0.02, 0.02), (0.1, 0.02), (0.11, 0.19), (0.12, 0.19), (0.12, 0)], p.WHITE, 12)
    layers = [drum(0, 0.12 + i * 0.035, 0, 0.15, 0.035, paint, 12) for i, paint in enumerate((p.OAK, p.WHITE, icing))]
    return join(stand, *layers, *[put(bud(0, 0.24, 0.1, 0.02, p.RED), yaw=yaw) for yaw in turn(6)])


def pastry_tray():
    buns = [
        ball(x, 0.05, z, (0.07, 0.04, 0.05), varied(p.AMBER * 0.75, 0.2))
        for x in (-0.16, 0, 0.16)
        for z in (-0.07, 0.07)
    ]
    return join(box(0, 0, 0, 0.54, 0.025, 0.32, p.WALNUT), *buns)


def till():
    screen = box(0, 0.1, 0, 0.28, 0.2, 0.025, p.WHITE, 0.01).transform(rotation(X, 20), (0, 0.1, 0))
    return join(box(0, 0, 0, 0.3, 0.07, 0.26, p.IRON, 0.015), box(0, 0.06, -0.02, 0.05, 0.1, 0.03, p.IRON), screen)


def menu_board():
    """It is blank: the level writes on it in the city's language."""
    return join(box(0, 0, 0.02, 0.86, 0.8, 0.04, p.WOOD), plate(0, 0.04, 0.042, 0.78, 0.72, CHALKBOARD))


def back_bar():
    """What hangs on and stands against the wall behind the counter."""
    glaze = tiles(-3, -1.75, 2.4, -0.95, 0.3, 0.134, lambda column, row: varied(p.MINT, 0.12), 0.5)
    jars = [f.jar(paint, varied(0.18, 0.25)) for paint in (p.WALNUT, p.AMBER, p.CORAL, p.SAGE, p.WOOD, p.TEAL)]
    cups = [put(f.cup(paint), scale=1.3) for paint in (p.WHITE, p.CORAL, p.TEAL, p.BUTTER)]
    stock = [*jars[:3], trailing_plant(p.WHITE), *cups, *jars[2:], *cups[:2], pot_plant(0.4, p.CORAL), *jars[:4], *cups]
    return join(
        put(glaze.transform(rotation(X, 90)), z=0.04),
        put(f.counter(5.4, p.WOOD, 0.95, 0.5), -0.3, 0, 0.27),
        put(f.shelf(5.2, stock), -0.3, 1.85),
        *[put(menu_board(), x, 2.35) for x in (-1.1, -0.1, 0.9)],
        put(f.wall_clock(), 2, 2.75),
        put(espresso_machine(), 0.6, 0.95, 0.28),
        put(grinder(), -0.65, 0.95, 0.25),
        put(grinder(), -0.9, 0.95, 0.25),
        put(pot_plant(0.6, p.WHITE), 1.5, 0.95, 0.3),
        put(pastry_tray(), -2, 0.95, 0.3),
    )


def reading_corner():
    """Along the right wall."""
    rows = [
        [f.books(0.6), f.books(0.6)],
        [f.books(0.55), f.jar(p.AMBER)],
        [f.vase(p.TEAL), f.books(0.55)],
        [f.books(0.6), f.books(0.5)],
        [f.books(0.4), trailing_plant(p.CORAL), f.jar(p.BLUE)],
    ]
    return join(
        put(f.bookcase(1.4, rows), 1.75),
        put(pot_plant(0.6, p.BUTTER), 1.5, 2.17, 0.18),
        put(f.floor_lamp(), 0.65, 0, 0.35),
        put(f.sofa(2.4, p.CORAL, (p.BUTTER, p.CREAM, p.TEAL)), -0.9, 0, 0.5),
        put(f.picture(0.7, 0.9, p.PEACH, p.TEAL), -0.2, 2),
        put(f.picture(0.9, 0.65, p.SKY, p.SAGE), -1.3, 1.95),
        put(f.picture(0.55, 0.7, p.BUTTER, p.CORAL), 3, 2),
        put(f.picture(1.1, 0.8, p.ROSE, p.NAVY), -3.4, 2),
    )


def hanging_plant(drop, paint):
    return join(
        rod([(0, 0, 0), (0, 0.25 - drop, 0)], 0.006, p.WALNUT, 3), put(trailing_plant(paint), y=-drop, scale=1.4)
    )


def overhead():
    beams = [box(0, -0.2, z, RIGHT - LEFT, 0.2, 0.18, p.OAK) for z in np.arange(-4.6, FAR, 1.5)]
    lamps = [put(f.pendant(1.15, p.AMBER), x, 0, 2.9) for x in (-1.15, 1.7, 2.7)]
    lamps += [put(f.pendant(1.2, p.TEAL), -2.8, 0, z) for z in (-1.6, 1.4)]
    lamps += [put(f.pendant(0.6, p.CORAL), x, 0, 0.5) for x in (-0.65, 0.85)]
    strings = [f.string_lights((LEFT, -0.2, a), (RIGHT, -0.2, b), 0.35, 22) for a, b in ((-1.6, 1.4), (1.4, 2.9))]
    plants = [
        put(hanging_plant(0.85, paint), x, 0, z)
        for x, z, paint in ((-2, 2.9, p.WHITE), (1.9, 1.4, p.CORAL), (-3.2, 2.9, p.BUTTER))
    ]
    return put(join(*beams, *lamps, *strings, *plants), y=HEIGHT)


def cafe():
    def plain(length):
        return f.wall(length, HEIGHT, PLASTER, DADO)

    def glazed(length):
        return f.wall(length, HEIGHT, PLASTER, DADO, [(x, 0.85, x + 2.5, 3) for x in (-4.6, -1.4, 1.8)])

    shell, woodwork = f.room(LEFT, NEAR, RIGHT, FAR, HEIGHT, (plain, plain, plain, glazed), p.WHITE)
    paints = (p.CREAM, color("#D9926B"))
    floor = tiles(LEFT, NEAR, RIGHT, FAR, 0.475, 0.5, lambda column, row: varied(paints[(column + row) % 2], 0.04))
    on_counter = [
        (cake_stand(p.PINK), -1.3),
        (pastry_tray(), -0.55),
        (f.cup(p.TEAL), 0.33),
        (cake_stand(p.WALNUT), 0.75),
    ]
    on_counter += [(till(), 1.25), (f.vase(p.WHITE), 1.7), (f.jar(p.AMBER), 2.1), (pastry_tray(), 2.7)]
    tables = ((-2.8, 1.7, 75), (-2.8, -1.8, 95), (1.45, -0.9, 50), (-1.35, -0.9, 125))
    furniture = join(
        put(back_bar(), 0, 0, FAR, 180),
        put(f.counter(5, p.TEAL), 0.75, 0, 2.95, 180),
        *[put(thing, x, 1, 2.95) for thing, x in on_counter],
        put(reading_corner(), RIGHT, 0, 0, -90),
        *[put(f.bistro_set(chance.choice((p.TEAL, p.AMBER))), x, 0, z, yaw) for x, z, yaw in tables],
        *[
            put(pot_plant(0.5, paint), LEFT + 0.1, 0.88, z)
            for z, paint in ((3.5, p.CORAL), (2.1, p.TEAL), (-0.2, p.BUTTER))
        ],
        put(pot_plant(1.9, p.TILE), -3.1, 0, 4.3),
        *[put(pot_plant(1.4, p.CREAM), x, 0, NEAR + 0.6) for x in (-1.4, 1.4)],
        *[put(f.picture(0.8, 1, sky, p.PINE), x, 2.1, NEAR) for x, sky in ((-2.4, p.BUTTER), (2.4, p.PEACH))],
        put(door(0, p.TEAL, p.WHITE), 0, 0, NEAR),
        overhead(),
    )
    return with_counter(furnished(floor, shell, woodwork, furniture), (-1.9, -0.01, 2.5), (3.4, 1.7, 3.4))
