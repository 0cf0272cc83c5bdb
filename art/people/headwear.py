"""Hats and glasses, built round the origin like the head."""

import numpy as np

from lib.maths import Y, cos, mix, resample, sin, turn, vectors
from lib.mesh import join, pair
from lib.shapes import ellipsoid, loft, superellipse, tube

from .head import EYE_X, EYE_Y

AROUND = turn(20)


def _rim(azimuths):
    """The elevation at which a hat sits: above the brows in front, lower behind."""
    return 15 + 15 * cos(azimuths)


def _crown(head, rows):
    """Rows of (share of the way from the rim to the top, lift)."""
    return [head.scalp(AROUND, mix(_rim(AROUND), 90, share), lift) for share, lift in rows]


def beanie(head):
    rows = (
        (0, 0),
        (-0.01, 0.024),
        (0.1, 0.029),
        (0.21, 0.026),
        (0.22, 0.018),
        (0.42, 0.022),
        (0.62, 0.03),
        (0.82, 0.038),
        (1, 0.042),
    )
    wool = loft(_crown(head, rows), inside=(0, 0, 0)).tint_rows([0.3, 0.75, 0.85, 0.8, 0.5, 1, 1, 1, 1])
    wool.tint(0.84, np.arange(len(wool.positions)) % 2)
    return join(wool, ellipsoid(head.scalp(180, 86, 0.064), 0.032, 8, 5))


def cap(head):
    rows = ((0, 0), (0, 0.017), (0.2, 0.019), (0.42, 0.021), (0.62, 0.02), (0.82, 0.018), (1, 0.017))
    crown = loft(_crown(head, rows), inside=(0, 0, 0)).tint_rows([0.3, 0.9, 1, 1, 1, 1, 1])
    azimuths = np.linspace(-62, 62, 9)
    root = head.scalp(azimuths, _rim(azimuths) + 1, 0.012)
    edge = root + np.outer(cos(azimuths * 1.42) ** 0.6, (0, 0.016, 0.088))
    rows = [root + Y * 0.01, edge + Y * 0.004, edge - Y * 0.003, root - Y * 0.003]
    peak = loft(np.swapaxes(rows, 0, 1)).tint(0.65)
    return join(crown, peak, ellipsoid(head.scalp(0, 90, 0.018), (0.012, 0.007, 0.012), 6, 4).tint(0.65))


def fedora(head):
    rim = head.scalp(AROUND, _rim(AROUND) * 0.6 + 12, 0.018)
    middle = rim.mean(axis=0)
    curl = 0.016 * sin(AROUND)[:, None] ** 2

    def ring(size, height):
        return mix(middle, rim, size) + Y * height

    brim = [ring(0.8, 0), ring(1.42, curl - 0.004), ring(1.44, curl + 0.003), ring(1.02, 0.008)]
    band = [ring(1.015, 0.008), ring(0.995, 0.036)]
    crown = [ring(0.98, 0.037), ring(0.9, 0.098), ring(0.78, 0.124), ring(0.55, 0.128), ring(0, 0.122)]
    return loft(brim + band + crown, inside=middle + Y * 0.004).tint_rows(
        [0.6, 0.8, 1, 1, 0.15, 0.15, 1, 1, 1, 0.9, 0.65]
    )


def _glasses(head, width, height, squareness, thickness):
    depth = head.front(EYE_X, EYE_Y)[2] + 0.016
    x, y = superellipse(turn(16), squareness)
    rim = vectors(EYE_X + x * width, EYE_Y + y * height, depth - x * 0.009)
    inner, outer = rim[12] + Y * 0.008, rim[4] + Y * 0.008
    bridge = tube(
        [inner, mix(inner, inner * (0, 1, 1), 0.5) + (0, 0.004, 0.003), inner * (0, 1, 1) + (0, 0.005, 0.004)],
        thickness,
        sides=4,
    )
    arm = tube(
        resample([outer, head.scalp(50, 1, 0.009), head.scalp(72, 2, 0.007), head.scalp(98, 2, 0.006)], 6),
        thickness,
        sides=4,
        up=Y,
    )
    return pair(join(tube(rim, thickness, sides=4, ring=True), bridge, arm))


def hats(head):
    return {"HatBeanie": beanie(head), "HatCap": cap(head), "HatFedora": fedora(head)}


def glasses(head):
    return {
        "GlassesRound": _glasses(head, 0.04, 0.036, 2, 0.003),
        "GlassesSquare": _glasses(head, 0.042, 0.03, 3.6, 0.0042),
    }
