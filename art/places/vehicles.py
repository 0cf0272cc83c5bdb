"""Cars, bicycles and the traffic signal. All cars share one chassis, so that only their body differs."""

from functools import partial

import numpy as np

from lib.maths import Z, cos, rotation, sin, turn
from lib.mesh import join

from . import palette as p
from .parts import GLASS, GLOW, box, disc, drum, graded, plate, polygon, put, rod, turned, two_sided
from .rooms import axle as tipped, roller

WAIST, ROOF, TYRE = 0.88, 1.5, p.IRON * 0.5
# The cabin's corners at the waist and at the roof: half its width, its rear and its front.
CABIN = np.array([(0.72, WAIST, -1.45, 0.8), (0.62, ROOF, -1.15, 0.35)])


def cabin_sides():
    """The windscreen, the rear and the two flanks, each as its lower and then its upper corners."""
    (w0, y0, r0, f0), (w1, y1, r1, f1) = CABIN
    return np.array(
        [
            [(-w0, y0, f0), (w0, y0, f0), (w1, y1, f1), (-w1, y1, f1)],
            [(w0, y0, r0), (-w0, y0, r0), (-w1, y1, r1), (w1, y1, r1)],
            [(w0, y0, f0), (w0, y0, r0), (w1, y1, r1), (w1, y1, f1)],
            [(-w0, y0, r0), (-w0, y0, f0), (-w1, y1, f1), (-w1, y1, r1)],
        ]
    )


def pane(side, left, right):
    """Between two shares of a side's width."""
    a, b, c, d = side
    corners = [(left, 0.1), (right, 0.1), (right, 0.88), (left, 0.88)]
    mesh = polygon([(a + (b - a) * u) * (1 - v) + (d + (c - d) * u) * v for u, v in corners], 1)
    return graded(mesh.move(mesh.normals[0] * 0.012), 0.45, 0.9).material(GLASS)


def glass():
    sides = cabin_sides()
    flanks = [pane(side, *span) for side in sides[2:] for span in ((0.05, 0.47), (0.53, 0.95))]
    return join(*[pane(side, 0.06, 0.94) for side in sides[:2]], *flanks)


def body(paint, roof, *extras):
    arches = [put(disc(z, 0.33, 0.785, 0.39, p.IRON, 10), yaw=yaw) for z in (-1.05, 1.05) for yaw in (90, -90)]
    return join(
        graded(box(0, 0.24, 0, 1.56, WAIST - 0.22, 3.4, paint, 0.16), 0.7, 1),
        *[polygon(side, paint) for side in cabin_sides()],
        box(0, ROOF - 0.03, -0.4, 1.3, 0.09, 1.58, roof, 0.04),
        *[box(0, 0.28, z, 1.45, 0.13, 0.14, p.STEEL) for z in (-1.69, 1.69)],
        plate(0, 0.48, 1.705, 0.55, 0.17, p.IRON),
        *arches,
        lenses(1.703),
        *extras,
    )


def taxi():
    checks = [plate(z, 0.66, 0.785, 0.11, 0.11, p.IRON) for z in np.linspace(-0.5, 0.5, 5)]
    sign = box(0, ROOF + 0.06, -0.3, 0.5, 0.17, 0.2, p.WHITE)
    return body(p.AMBER * 0.5 + p.BUTTER * 0.5, p.AMBER, sign, *[put(join(*checks), yaw=yaw) for yaw in (90, -90)])


def van():
    logo = join(disc(0, 1.3, 0.795, 0.3, p.CORAL), disc(0, 1.3, 0.8, 0.15, p.WHITE))
    cargo = box(0, 0.8, -0.98, 1.58, 1.05, 1.45, p.WHITE, 0.1)
    return body(p.TEAL, p.WHITE, cargo, *[put(logo, z=-0.98, yaw=yaw) for yaw in (90, -90)])


def lenses(z):
    front = [disc(x, 0.6, z, 0.115, p.CREAM * 0.8, 8) for x in (-0.48, 0.48)]
    rear = [put(plate(x, 0.55, z, 0.26, 0.13, p.RED), yaw=180) for x in (-0.48, 0.48)]
    return join(*front, *rear)


def lamps():
    return lenses(1.72).material(GLOW)


def axle():
    side = join(roller(0.7, 0, 0, 0.32, 0.22, TYRE), put(disc(0, 0, 0.815, 0.18, p.STEEL, 6), yaw=90))
    return join(side, side.mirrored())


def wiper():
    """It pivots at the origin and rests along +X."""
    return two_sided(plate(0.3, -0.015, 0, 0.6, 0.03, TYRE))


def bicycle(paint):
    def tube(*points, radius=0.02, colour=paint):
        return rod([(0, y, z) for z, y in points], radius, colour, 3)

    rim = two_sided(tipped(turned([(0, 0.28), (0, 0.35)], TYRE, 14)))
    tread = tipped(turned([(-0.02, 0.35), (0.02, 0.35)], TYRE, 14))
    spokes = [
        tube((-cos(a) * 0.3, -sin(a) * 0.3), (cos(a) * 0.3, sin(a) * 0.3), radius=0.007, colour=p.STEEL)
        for a in (0, 60, 120)
    ]
    crank, seat, head, rear = (-0.08, 0.3), (-0.24, 0.85), (0.36, 0.85), (-0.54, 0.35)
    whole = join(
        *[put(join(rim, tread, *spokes), 0, 0.35, z) for z in (-0.54, 0.54)],
        *[
            tube(*ends)
            for ends in (
                (crank, seat),
                (crank, head),
                (seat, head),
                (rear, seat),
                (rear, crank),
                ((0.54, 0.35), (0.3, 1.03)),
            )
        ],
        rod([(-0.26, 1.03, 0.24), (0, 1.03, 0.31), (0.26, 1.03, 0.24)], 0.016, p.STEEL, 3),
        box(0, 0.9, -0.26, 0.14, 0.05, 0.26, p.WALNUT),
        box(0, 0.76, 0.53, 0.3, 0.2, 0.24, p.OAK),
    )
    return whole.transform(rotation(Z, 6))


def signal():
    """A mast whose head has a lens on each side, 3.2 m up. Lights before the lenses give them their colour."""
    face = join(disc(0, 3.2, 0.185, 0.14, 0.07, 10), box(0, 3.35, 0.22, 0.32, 0.02, 0.1, TYRE))
    faces = [put(face, yaw=yaw) for yaw in turn(4)]
    return join(drum(0, 0, 0, 0.06, 3, p.IRON, 6), box(0, 2.9, 0, 0.36, 0.6, 0.36, TYRE * 0.4), *faces)


KIT = {
    "Red": partial(body, p.RED, p.WHITE),
    "Blue": partial(body, p.BLUE, p.BLUE),
    "Mint": partial(body, p.MINT, p.WHITE),
    "Taxi": taxi,
    "Van": van,
    "Glass": glass,
    "Lamps": lamps,
    "Axle": axle,
    "Wiper": wiper,
    "RedBicycle": partial(bicycle, p.CORAL),
    "TealBicycle": partial(bicycle, p.TEAL),
    "Signal": signal,
}
