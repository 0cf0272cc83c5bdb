"""The learner's flat: a sofa under a wide window, seen from the middle of the room."""

import numpy as np

from lib.maths import Z, color, cos, sin, vectors
from lib.mesh import join
from lib.shapes import loft

from . import furniture as f
from . import palette as p
from .buildings import door
from .nature import pot_plant, trailing_plant
from .parts import ball, box, drum, furnished, painted, put, rod, tiles, turned, varied

LEFT, NEAR, RIGHT, FAR, HEIGHT = -2.3, -3.6, 2.3, 2.6, 3.3
WALLPAPER, GINGER = color("#F5CFA8"), color("#E59A4C")


def curtain(paint):
    """Hangs from the origin, and is tied back towards +X."""
    across = np.linspace(0, 1, 17)
    rows = [
        vectors(0.2 - width * across, y, 0.14 + 0.04 * sin(across * 1440))
        for y, width in ((0, 0.5), (-0.6, 0.46), (-1.1, 0.34), (-1.35, 0.2), (-1.6, 0.27), (-2.1, 0.3))
    ]
    return join(
        painted(loft(rows, closed=False, inside=-9 * Z), paint), box(0.1, -1.38, 0.14, 0.23, 0.05, 0.12, p.WHITE)
    )


def globe():
    lands = [
        ball(x, 0.2 + y, z, size, p.LIME)
        for x, y, z, size in ((-0.03, 0.04, 0.04, 0.065), (0.04, -0.03, 0.05, 0.055), (0, 0.02, -0.05, 0.07))
    ]
    meridian = rod([(sin(a) * 0.135, 0.2 - cos(a) * 0.135, 0) for a in range(0, 181, 30)], 0.008, p.AMBER, 4)
    return join(
        turned([(0, 0.07), (0.02, 0.06), (0.07, 0.01)], p.WALNUT),
        ball(0, 0.2, 0, 0.115, p.BLUE, 12, 8),
        meridian,
        *lands,
    )


def sleeping_cat():
    ears = [turned([(0, 0.035), (0.06, 0)], GINGER * 0.8, 4).move((0.15 + side * 0.045, 0.14, 0.1)) for side in (-1, 1)]
    eyes = [box(0.15 + side * 0.033, 0.095, 0.172, 0.028, 0.006, 0.01, p.WALNUT) for side in (-1, 1)]
    tail = rod([(-0.18, 0.05, 0), (-0.2, 0.04, 0.11), (-0.1, 0.035, 0.17), (0.03, 0.035, 0.17)], 0.03, GINGER * 0.85, 6)
    body, head = ball(0, 0.08, 0, (0.21, 0.11, 0.14), GINGER, 10, 6), ball(
        0.15, 0.09, 0.1, (0.085, 0.072, 0.078), GINGER, 10, 6
    )
    return join(body, head, ball(0.15, 0.065, 0.16, (0.035, 0.025, 0.025), p.WHITE), tail, *ears, *eyes)


def coffee_table():
    pile = [
        put(box(0, 0.41 + i * 0.035, 0, 0.24, 0.033, 0.17, paint), 0.2, 0, 0.08, i * 25)
        for i, paint in enumerate((p.NAVY, p.CORAL))
    ]
    things = put(f.cup(p.WHITE), -0.05, 0.41, 0.2, scale=1.2), put(f.vase(p.WHITE), -0.24, 0.41, -0.04, scale=1.1)
    return join(drum(0, 0.37, 0, 0.46, 0.04, p.OAK, 20), f.legs(0.48, 0.48, 0.37, p.WALNUT), *pile, *things)


def suitcase():
    straps = [box(x, -0.002, 0, 0.035, 0.426, 0.21, p.WALNUT) for x in (-0.17, 0.17)]
    handle = rod([(-0.08, 0.41, 0), (-0.06, 0.47, 0), (0.06, 0.47, 0), (0.08, 0.41, 0)], 0.013, p.WALNUT)
    return join(
        box(0, 0, 0, 0.6, 0.42, 0.2, p.CORAL, 0.035), handle, *straps, box(0, 0.18, 0.1, 0.14, 0.1, 0.006, p.CREAM)
    )


def window_wall():
    drape = put(curtain(p.AMBER), 0.92, 2.85)
    return join(
        drape,
        drape.mirrored(),
        rod([(-1.25, 2.86, 0.14), (1.25, 2.86, 0.14)], 0.018, p.WALNUT),
        f.string_lights((-1.2, 2.88, 0.22), (0, 2.88, 0.22), 0.18, 9),
        f.string_lights((0, 2.88, 0.22), (1.2, 2.88, 0.22), 0.18, 9),
        put(pot_plant(0.42, p.TILE), 0.5, 1.03, 0.1),
        put(globe(), -0.48, 1.03, 0.1),
        put(join(f.sofa(1.85, p.TEAL, (p.BUTTER, p.CORAL)), put(sleeping_cat(), -0.12, 0.47, 0.14)), 0, 0, 0.68),
        put(f.floor_lamp(), 1.12, 0, 0.45),
        put(pot_plant(1.5, p.WHITE), -1.3, 0, 0.65),
        put(f.picture(0.5, 0.65, p.SKY, p.TEAL), 1.62, 2.15),
        put(f.shelf(0.8, [trailing_plant(p.CORAL), f.books(0.3)]), -1.65, 2.05),
    )


def side_walls():
    rows = [[f.books(0.5), f.books(0.5)], [f.books(0.45), f.jar(p.TEAL)], [f.vase(p.CORAL), f.books(0.45)]] * 2
    gallery = [
        put(f.picture(0.55, 0.7, sky, land), x, 1.9)
        for x, sky, land in ((-0.4, p.PEACH, p.NAVY), (0.4, p.BUTTER, p.SAGE))
    ]
    sideboard = join(
        f.counter(1.6, p.OAK, 0.8, 0.4), put(pot_plant(0.6, p.BLUE), 0.5, 0.8), put(f.books(0.5), -0.3, 0.8)
    )
    return join(
        put(f.bookcase(1.2, rows[:5]), LEFT, 0, 1.2, 90),
        put(f.sofa(0.95, p.AMBER, (p.CREAM,)), LEFT + 0.6, 0, -0.4, 70),
        put(join(*gallery, put(sideboard, z=0.24)), RIGHT, 0, 0.8, -90),
        put(f.wall_clock(), RIGHT, 2.2, -0.9, -90),
        put(f.picture(1.1, 0.8, p.SKY, p.CORAL), LEFT, 1.9, -1.3, 90),
        put(f.bistro_set(p.CORAL), LEFT + 0.55, 0, -2.3, 90),
        put(f.shelf(1.2, [f.books(0.35), f.vase(p.BLUE), trailing_plant(p.WHITE)]), -0.9, 1.8, NEAR),
        put(pot_plant(1.3, p.AMBER), RIGHT - 0.5, 0, -2.4),
        put(door(0, p.TEAL, p.WHITE), 0.8, 0, NEAR, scale=0.85),
    )


def apartment():
    def plain(length):
        return f.wall(length, HEIGHT, WALLPAPER, p.SAGE)

    def glazed(length):
        return f.wall(length, HEIGHT, WALLPAPER, p.SAGE, [(-0.9, 1, 0.9, 2.7)])

    shell, woodwork = f.room(LEFT, NEAR, RIGHT, FAR, HEIGHT, (glazed, plain, plain, plain), p.CREAM)
    # Each board is three tiles long, so that it has vertices for the shade.
    boards = np.array([[varied(p.OAK * 0.85, 0.14) for _ in range(8)] for _ in range(24)])
    floor = tiles(NEAR, -RIGHT, FAR, -LEFT, 0.4, 0.2, lambda column, row: boards[row, (column + row) // 3 % 8], grain=0)
    rug = put(f.rug(1.1, (p.CORAL, p.CREAM, p.CREAM, p.AMBER, p.CREAM, p.ROSE, p.CREAM, p.CREAM)), z=0.6)
    furniture = join(
        put(window_wall(), 0, 0, FAR, 180),
        side_walls(),
        put(coffee_table(), 0.05, 0, 0.75, 180),
        put(suitcase(), 1, 0, 1.1, 205),
        *[box(0, HEIGHT - 0.16, z, RIGHT - LEFT, 0.16, 0.14, p.WOOD) for z in np.arange(-2.9, FAR, 1.15)],
        put(f.pendant(0.5, p.CORAL), 0, HEIGHT, 0.95),
    )
    return furnished(join(put(floor, yaw=-90), rug), shell, woodwork, furniture)
