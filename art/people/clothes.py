"""Everything worn below the chin. Garments are white with grey details: the app tints them."""

import numpy as np

from lib.maths import X, Y, Z, color, cos, curve, mix, resample, sin, smoothstep, turn, vectors
from lib.mesh import join, pair
from lib.shapes import ellipsoid, loft, superellipse, tube

from . import body
from .body import KNEE_STEPS, WRIST, bind_leg
from .figure import LEG_X
from .tailoring import AROUND, HEIGHTS, INSIDE, TRIM, bodice, buttons, collared_bodice, edging, long_sleeves, neck_roll
from .tailoring import neckband, open_bodice, panel, sew, short_sleeves

# How far each layer lies above the skin.
WAIST, TOP, COAT = 0.002, 0.011, 0.025
TOP_SLEEVE, COAT_SLEEVE = 0.006, 0.014


def _strip(bottom, top, right, left):
    """Panel rows for an upright band that follows the chest."""
    return [(y, right, left) for y in (bottom, *(y for y in HEIGHTS if bottom < y < top), top)]


def t_shirt(figure):
    dip = 0.04 if figure.is_female else 0.024
    pocket = panel(figure, _strip(1.17, 1.235, 0.045, 0.1), TOP + 0.003).tint(0.86)
    return sew(bodice(figure, TOP, dip=dip), neckband(figure, TOP, dip), pocket, short_sleeves(figure, TOP_SLEEVE))


def shirt(figure):
    placket = panel(figure, _strip(0.885, 1.355, -0.012, 0.012), TOP + 0.002, columns=2)
    studs = buttons(figure, (0.95, 1.04, 1.13, 1.22, 1.3), TOP + 0.002, radius=0.005)
    return sew(collared_bodice(figure, TOP), placket, studs, long_sleeves(figure, TOP_SLEEVE, cuff=1))


def polo(figure):
    placket = panel(figure, _strip(1.23, 1.355, -0.014, 0.014), TOP + 0.002, columns=2).tint(TRIM)
    studs = buttons(figure, (1.26, 1.31), TOP + 0.002, radius=0.005)
    return sew(collared_bodice(figure, TOP), placket, studs, short_sleeves(figure, TOP_SLEEVE))


def blouse(figure):
    dip = 0.06
    studs = buttons(figure, (0.97, 1.05, 1.13, 1.21), TOP + 0.001, radius=0.005, shade=0.5)
    return sew(
        bodice(figure, TOP, dip=dip), neckband(figure, TOP, dip, 0.012), studs, short_sleeves(figure, TOP_SLEEVE, 0.005)
    )


def sweater(figure):
    stripes = [
        loft([figure.torso_point(AROUND, y, TOP + 0.0015) for y in (bottom, bottom + 0.022)]).tint(0.5)
        for bottom in (1.12, 1.168, 1.218)
    ]
    return sew(
        bodice(figure, TOP, ribbed=True), neckband(figure, TOP, 0.02, 0.012), *stripes, long_sleeves(figure, TOP_SLEEVE)
    )


def turtleneck(figure):
    roll = neck_roll(figure, ((1.366, 0.008), (1.372, 0.018), (1.395, 0.018), (1.416, 0.014), (1.42, 0)))
    roll.tint_rows([0.5, 0.9, 1, 0.95, 0.5])
    return sew(bodice(figure, TOP, dip=0.01, ribbed=True), roll, long_sleeves(figure, TOP_SLEEVE))


def jacket(figure):
    opening = ((0.83, 0.05), (0.98, 0.022), (1.08, 0.022), (1.3, 0.056), (1.36, 0.066))
    lapel = [
        (1.08, 0.02, 0.026),
        (1.19, 0.036, 0.078),
        (1.265, 0.049, 0.108),
        (1.283, 0.052, 0.085),
        (1.292, 0.054, 0.104),
        (1.325, 0.058, 0.098),
    ]
    facing = pair(panel(figure, lapel, COAT + 0.007, 0.008).tint(0.85))
    flaps = pair(panel(figure, _strip(0.935, 0.962, 0.065, 0.125), COAT + 0.005).tint(0.85))
    return sew(
        open_bodice(figure, COAT, opening, hem=0.84),
        edging(figure, COAT, opening, 0.84, 0.008).tint(0.85),
        facing,
        flaps,
        buttons(figure, (0.99, 1.06), COAT + 0.002, x=-0.04, radius=0.008),
        long_sleeves(figure, COAT_SLEEVE, end=WRIST - 0.022, cuff=0.9),
    )


def cardigan(figure):
    opening = ((0.86, 0.004), (1.1, 0.004), (1.3, 0.056), (1.36, 0.066))
    return sew(
        open_bodice(figure, COAT, opening, ribbed=True),
        edging(figure, COAT, opening, 0.86, 0.014).tint(TRIM),
        pair(panel(figure, _strip(0.92, 0.99, 0.05, 0.11), COAT + 0.005).tint(0.88)),
        buttons(figure, (0.9, 0.96, 1.02, 1.08), COAT + 0.005, radius=0.008, shade=0.2),
        long_sleeves(figure, COAT_SLEEVE, end=WRIST - 0.016),
    )


def vest(figure):
    lift, hem = COAT - 0.004, 0.875
    opening = ((hem, 0.022), (0.94, 0.002), (1.14, 0.002), (1.3, 0.056), (1.36, 0.066))
    return sew(
        open_bodice(figure, lift, opening, hem),
        edging(figure, lift - 0.002, opening, hem, 0.007).tint(TRIM),
        pair(panel(figure, _strip(1.0, 1.014, 0.045, 0.1), lift + 0.004).tint(0.7)),
        buttons(figure, (0.96, 1.01, 1.06, 1.11), lift + 0.003, shade=0.2),
    )


def apron(figure):
    half_widths = {
        0.62: 0.125,
        0.7: 0.128,
        0.78: 0.13,
        0.86: 0.135,
        0.94: 0.128,
        1.03: 0.105,
        1.12: 0.088,
        1.19: 0.078,
        1.24: 0.075,
        1.262: 0.075,
    }
    heights = np.array(list(half_widths))
    lifts = COAT - 0.003 + 0.05 * smoothstep(0.92, 0.55, heights)
    cloth = panel(figure, [(y, -half, half) for y, half in half_widths.items()], lifts, columns=7)
    pocket = panel(figure, _strip(0.87, 0.97, -0.07, 0.07), COAT + 0.004, columns=5).tint(0.85)
    angles, heights = resample([(22, 1.25), (25, 1.3), (38, 1.345), (80, 1.362), (130, 1.364), (180, 1.364)], 9).T
    strap = tube(
        figure.torso_point(angles, heights, COAT - 0.007), 0.012, 0.002, 4, figure.torso_normal(angles, heights)
    )
    tied = mix(TOP + 0.003, COAT + 0.001, smoothstep(0, 0.5, cos(AROUND)))
    belt = loft([figure.torso_point(AROUND, y, tied) for y in (1.018, 1.042)])
    return sew(
        cloth, pocket, pair(strap).tint(0.7), belt.tint(0.7), pair(buttons(figure, [1.245], COAT, 0.058, shade=0.3))
    )


def scarf(figure):
    rows = ((1.34, 0.04), (1.356, 0.07), (1.385, 0.066), (1.395, 0.044), (1.406, 0.046), (1.42, 0.032), (1.424, 0))
    loops = neck_roll(figure, rows, sag=0.02).tint_rows([0.5, 0.9, 1, 0.6, 1, 1, 0.5])
    rows = _strip(1.1, 1.3, 0.012, 0.076) + [(1.335, 0.012, 0.056)]
    end = panel(figure, rows, [COAT + 0.02] * (len(rows) - 1) + [COAT + 0.006], 0.014)
    stripes = [panel(figure, _strip(y, y + 0.014, 0.012, 0.076), COAT + 0.022, 0.002).tint(0.5) for y in (1.12, 1.15)]
    return sew(loops, end, *stripes)


def tie(figure):
    half_widths = {1.0: 0.001, 1.03: 0.026, 1.12: 0.024, 1.21: 0.019, 1.25: 0.016, 1.285: 0.013, 1.33: 0.008}
    blade = panel(figure, [(y, -half, half) for y, half in half_widths.items()], TOP + 0.007)
    return sew(blade, ellipsoid(figure.torso_point(0, 1.343, TOP + 0.004), (0.015, 0.018, 0.011), 6, 4).tint(0.85))


def bow_tie(figure):
    knot = figure.torso_point(0, 1.348, TOP + 0.015)
    path = knot + X * np.array((0, 0.018, 0.042, 0.048))[:, None]
    wing = tube(path, (0.005, 0.015, 0.023, 0), (0.005, 0.009, 0.008, 0))
    return sew(pair(wing), ellipsoid(knot + Z * 0.003, (0.009, 0.012, 0.009), 6, 4).tint(0.75))


def necklace(figure):
    angles = np.array((0, 7, 15, 24, 36, 52, 75, 105, 140))
    heights = curve((0, 15, 36, 75, 140), (1.288, 1.301, 1.335, 1.36, 1.368), angles)
    angles, heights = np.r_[angles, 180, -angles[:0:-1]], np.r_[heights, heights[-1], heights[:0:-1]]
    path = figure.torso_point(angles, heights, TOP + 0.003)
    chain = tube(path, 0.0028, sides=4, up=figure.torso_normal(angles, heights), ring=True)
    return sew(chain, ellipsoid(figure.torso_point(0, 1.274, TOP + 0.006), (0.012, 0.015, 0.006), 8, 4)).tint(0.8)


def _trousers(figure, rows, shades):
    """Legs of (height, radius) that widen into one half of the hips each."""
    around = turn(10)
    half = np.interp(around, (0, 36, 144, 180, 360), (10, 48, 132, 170, 170))

    def hip(height, roundness):
        outline = figure.torso_point(half, height, WAIST)
        outline[around > 180, 0] = -0.004
        outline[around > 180, 2] = np.interp(around[around > 180], (216, 324), (outline[5, 2], outline[0, 2]))
        return mix(outline, vectors(LEG_X + sin(around) * 0.082, height, cos(around) * 0.088), roundness)

    rings = [hip(0.93, 0), hip(0.86, 0), hip(0.78, 0.7)]
    rings += [vectors(LEG_X + sin(around) * radius, y, cos(around) * radius * 1.1) for y, radius in rows]
    return pair(bind_leg(loft(rings).tint_rows([1, 1, 1, *shades])))


def jeans(figure):
    rows = (
        (0.66, 0.071),
        (KNEE_STEPS[0], 0.059),
        (KNEE_STEPS[1], 0.056),
        (0.3, 0.055),
        (0.14, 0.052),
        (0.138, 0.057),
        (0.098, 0.057),
        (0.098, 0.02),
    )
    return _trousers(figure, rows, [0.85, 0.95, 0.9, 0.8, 0.5, 1.2, 1.2, INSIDE]).tint(0.85)


def trousers(figure):
    rows = (
        (0.66, 0.075),
        (KNEE_STEPS[0], 0.066),
        (KNEE_STEPS[1], 0.063),
        (0.25, 0.059),
        (0.13, 0.057),
        (0.095, 0.058),
        (0.095, 0.03),
    )
    return _trousers(figure, rows, [1, 1, 1, 1, 0.95, TRIM, INSIDE])


def shorts(figure):
    rows = ((0.68, 0.077), (0.585, 0.073), (0.583, 0.077), (0.55, 0.076), (0.55, 0.04))
    return _trousers(figure, rows, [1, 0.9, TRIM, TRIM, INSIDE])


def skirt(figure):
    around = turn(24)
    pleats = np.arange(len(around)) % 2
    rows = ((0.94, 0), (0.86, 0.002), (0.78, 0.016), (0.66, 0.036), (0.54, 0.056), (0.51, 0.06), (0.53, -0.05))
    mesh = loft([figure.torso_point(around, y, WAIST + flare * (1 - 0.25 * pleats)) for y, flare in rows])
    mesh.tint_rows([1, 1, 1, 1, 1, TRIM, 0.1]).tint(
        0.75, np.tile(pleats, len(rows)) * smoothstep(0.9, 0.7, mesh.positions[:, 1])
    )
    return sew(mesh)


def _foot(rows):
    """Rows of (height, half width, heel, toe)."""
    x, z = superellipse(turn(12), 2.5)
    return loft(
        [vectors(LEG_X + x * half * (1 + 0.12 * z), y, mix(heel, toe, (z + 1) / 2)) for y, half, heel, toe in rows]
    )


def _shoe(figure, sole_height, sole_color, shaft, laces):
    """The upper takes the colour; the sole and laces are a second material that keeps its own."""
    upper = _foot(
        [
            (sole_height, 0.048, -0.058, 0.158),
            (0.054, 0.046, -0.058, 0.148),
            (0.074, 0.041, -0.054, 0.1),
            (0.098, 0.039, -0.048, 0.052),
            *shaft,
        ]
    )
    sole = _foot(
        [
            (0, 0.048, -0.058, 0.16),
            (0.006, 0.052, -0.063, 0.165),
            (sole_height, 0.052, -0.063, 0.165),
            (sole_height, 0.04, -0.05, 0.15),
        ]
    )
    ties = [
        tube([(LEG_X - 0.022, y - 0.006, z), (LEG_X, y, z), (LEG_X + 0.022, y - 0.006, z)], 0.0045, sides=4, up=Y)
        for y, z in ((0.076, 0.1), (0.085, 0.082), (0.095, 0.064))[:laces]
    ]
    mesh = join(upper.material("Garment"), join(sole, *ties).tint(color(sole_color)).material("Sole"))
    if figure.is_female:
        mesh.scale((0.97, 1, 0.94), (LEG_X, 0, 0))
    return pair(bind_leg(mesh))


def sneakers(figure):
    return _shoe(figure, 0.03, "#F4F1EA", [(0.112, 0.04, -0.048, 0.046), (0.11, 0.02, -0.02, 0.02)], laces=3)


def shoes(figure):
    return _shoe(figure, 0.016, "#3A2C26", [(0.11, 0.02, -0.02, 0.02)], laces=2)


def boots(figure):
    shaft = [(0.13, 0.037, -0.042, 0.042), (0.19, 0.041, -0.046, 0.046), (0.19, 0.02, -0.02, 0.02)]
    return _shoe(figure, 0.028, "#5A4232", shaft, laces=3)


def gloves(figure):
    hand = body.hand(figure)
    hand.move(hand.normals * 0.0015)
    cuff = body.arm(
        figure, [(WRIST - 0.03, -0.002), (WRIST - 0.028, 0.004), (WRIST + 0.006, 0.005), (WRIST + 0.01, -0.008)]
    )
    return pair(join(hand, cuff.tint(TRIM)))


def wardrobe(figure):
    """The garments of one body, by key."""
    makers = {
        "ChestTShirt": t_shirt,
        "ChestShirt": shirt,
        "ChestSweater": sweater,
        "ChestTurtleneck": turtleneck,
        "OuterwearJacket": jacket,
        "OuterwearCardigan": cardigan,
        "OuterwearVest": vest,
        "OuterwearApron": apron,
        "NeckScarf": scarf,
        "LegsJeans": jeans,
        "LegsTrousers": trousers,
        "LegsShorts": shorts,
        "FeetSneakers": sneakers,
        "FeetShoes": shoes,
        "FeetBoots": boots,
        "GlovesWool": gloves,
    }
    if figure.is_female:
        makers |= {"ChestBlouse": blouse, "NeckNecklace": necklace, "LegsSkirt": skirt}
    else:
        makers |= {"ChestPolo": polo, "NeckTie": tie, "NeckBowTie": bow_tie}
    return {key: make(figure) for key, make in makers.items()}
