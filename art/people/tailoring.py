"""The pieces that tops and jackets are sewn from. A lift is a distance above the skin."""

import numpy as np

from lib.maths import X, Z, bell, cos, curve, mix, rotation, smoothstep, turn, unit
from lib.mesh import join, pair
from lib.shapes import lathe, loft, tube

from .body import ELBOW_STEPS, WRIST, arm
from .figure import bind_torso

AROUND = turn(18)
HEIGHTS = (0.94, 1.03, 1.12, 1.19, 1.24, 1.285, 1.322, 1.342, 1.36, 1.385)
INSIDE = 0.3  # the shade of a turned-in edge
TRIM = 0.8  # the shade of cuffs, hems and bands
SPINE = np.array([0, 1.1, 0])


def neckline(dip, angles=AROUND):
    """The height of a round neck that is `dip` lower in front than behind."""
    return HEIGHTS[-1] - 0.008 - dip * ((1 + cos(angles)) / 2) ** 3


def _shell(figure, angles, heights, lifts, closed):
    angles, heights, lifts = np.broadcast_arrays(angles, heights, lifts)
    mesh = loft(figure.torso_point(angles, heights, lifts), closed, inside=SPINE)
    mesh.normals = figure.torso_normal(angles, heights).reshape(-1, 3)
    return mesh


def _hem_rows(hem, lift, ribbed):
    """Rows of height, lift and shade, from the turned-in edge upwards."""
    if ribbed:
        return [
            (hem, 0, INSIDE),
            (hem, lift - 0.002, TRIM),
            (hem + 0.036, lift - 0.002, TRIM),
            (hem + 0.042, lift + 0.002, 1),
        ]
    return [(hem, 0, INSIDE), (hem, lift + 0.002, 0.95)]


def bodice(figure, lift, hem=0.885, dip=0.02, ribbed=False):
    heights, lifts, shades = np.array(_hem_rows(hem, lift, ribbed) + [(y, lift, 1) for y in HEIGHTS]).T
    lifts = lifts * mix(1, 0.6, smoothstep(1.33, 1.38, heights))
    return _shell(figure, AROUND, np.minimum(heights[:, None], neckline(dip)), lifts[:, None], True).tint_rows(shades)


def _front_edge(figure, opening, heights):
    return figure.front_angle(curve(*np.array(opening).T, heights), heights)


def open_bodice(figure, lift, opening, hem=0.86, top=1.36, ribbed=False):
    """`opening` gives the half width of the gap in front, by height."""
    rows = _hem_rows(hem, lift, ribbed) + [(y, lift, 1) for y in HEIGHTS if hem + 0.045 < y <= top]
    heights, lifts, shades = np.array(rows).T
    edges = _front_edge(figure, opening, heights)[:, None]
    angles = np.clip(np.append(AROUND, 360), edges, 360 - edges)
    return _shell(figure, angles, heights[:, None], lifts[:, None], False).tint_rows(shades)


def edging(figure, lift, opening, hem, width, top=1.36):
    """A rolled band up one side of an opening, round the back of the neck and down the other."""
    heights = np.array([hem] + [y for y in HEIGHTS if hem < y <= top])
    edges = _front_edge(figure, opening, heights)
    behind = np.linspace(edges[-1], 180, 5)[1:]
    angles, heights = np.append(edges, behind), np.append(heights, np.full(len(behind), top))
    angles, heights = np.append(angles, 360 - angles[-2::-1]), np.append(heights, heights[-2::-1])
    path = figure.torso_point(angles, heights, lift - 0.003)
    return tube(path, width, 0.009, sides=4, up=figure.torso_normal(angles, heights))


def neckband(figure, lift, dip, width=0.008):
    heights = neckline(dip)
    path = figure.torso_point(AROUND, heights, lift * 0.5)
    return tube(path, width, 0.007, sides=4, up=figure.torso_normal(AROUND, heights), ring=True).tint(TRIM)


def neck_roll(figure, rows, sag=0.012):
    """A ring of (height, distance from the neck) that sits lower in front."""
    around = turn(14)
    base = figure.torso_point(around, 1.42, 0) * (1, 0, 1)
    rings = [base + unit(base) * out + np.outer(y - sag * cos(around), (0, 1, 0)) for y, out in rows]
    return loft(rings)


def _collar(figure):
    """A shirt collar, folded down into two points."""
    angles = np.array((2, 24, 48, 75, 110, 145, 180))
    fold = curve((2, 48, 180), (1.366, 1.394, 1.41), angles)
    tips = np.array((24, 41, 60, 82, 112, 145, 180))
    edge = np.array((1.322, 1.342, 1.357, 1.364, 1.366, 1.366, 1.366)) - 0.004 * figure.is_female
    rows = [
        figure.torso_point(angles, fold - 0.012, 0),
        figure.torso_point(angles, fold, 0.007),
        figure.torso_point(angles + 1, fold - 0.002, 0.014),
        figure.torso_point(tips, edge, 0.019),
        figure.torso_point(tips, edge - 0.001, 0.006),
    ]
    return pair(loft(rows, closed=False, inside=(0, 1.33, 0)).tint_rows([0.5, 1, 1, 1, 0.35]))


def collared_bodice(figure, lift):
    cloth = bodice(figure, lift, dip=0.004)
    return join(cloth.tint(0.45, bell(cloth.positions, (0, 1.37, 0), (0.1, 0.07, 0.2))), _collar(figure))


def panel(figure, rows, lift, thickness=0.005, columns=3):
    """A raised patch on the front, from rows of (height, right edge, left edge); `lift` may vary by row."""
    heights, right, left = np.array(rows, float).T
    angles = figure.front_angle(np.linspace(right, left, columns, axis=1), heights[:, None])
    heights, lift = np.broadcast_arrays(heights[:, None], np.reshape(lift, (-1, 1)), angles)[:2]
    face = _shell(figure, angles, heights, lift, False)

    def outline(table):
        return np.concatenate([table[0, :-1], table[:-1, -1], table[-1, :0:-1], table[:0:-1, 0]])

    top = outline(figure.torso_point(angles, heights, lift))
    middle = top.mean(axis=0)
    bottom = outline(figure.torso_point(angles, heights, lift - thickness)) + unit(top - middle) * thickness * 0.5
    return join(face, loft([top, bottom], inside=middle - Z * 0.03).tint_rows([0.8, 0.5]))


def buttons(figure, heights, lift, x=0.0, radius=0.006, shade=0.35):
    def button(height):
        mesh = lathe(((0, radius), (0.003, radius * 0.8), (0.003, 0)), sides=6).transform(rotation(X, 90))
        return mesh.move(figure.torso_point(figure.front_angle(x, height), height, lift))

    return join(*map(button, heights)).tint(shade)


def short_sleeves(figure, lift, puff=0.0):
    rows = [(0.125, lift + puff), (0.13, lift + 0.002), (0.15, lift + 0.001), (0.15, -0.004)]
    return pair(arm(figure, rows, lift + puff * 0.4).tint_rows([1] * 6 + [TRIM, TRIM, INSIDE]))


def long_sleeves(figure, lift, end=WRIST - 0.004, cuff=TRIM):
    rows = [(down, lift) for down in ELBOW_STEPS]
    rows += [
        (end - 0.055, lift + 0.004),
        (end - 0.044, lift - 0.001),
        (end - 0.042, lift),
        (end, lift - 0.001),
        (end, -0.006),
    ]
    return pair(arm(figure, rows, lift).tint_rows([1] * 10 + [0.55, cuff, cuff, INSIDE]))


def sew(*pieces):
    """Joins pieces into one garment; those without weights follow the torso."""
    return join(*(piece if piece.weights else bind_torso(piece) for piece in pieces))
