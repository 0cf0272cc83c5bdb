"""Hair styles and beards, built round the origin like the head.

A style is a cap that follows the scalp, sometimes a curtain that hangs from it, and thick locks laid on top. Places on
the head are (azimuth, elevation, lift above the skin).
"""

import numpy as np

from lib import blobs
from lib.maths import X, Y, Z, cos, curve, direction, mix, resample, sin, smoothstep, turn, unit
from lib.mesh import join, pair
from lib.shapes import ellipsoid, loft, tube

from .head import MOUTH_Y

# The elevation at which hair ends, by azimuth: forehead, temple, sideburn, over the ear, nape.
AZIMUTHS = (0, 14, 28, 42, 54, 63, 70, 78, 84, 96, 108, 120, 138, 158, 180)
HAIRLINE = (37, 37, 36, 33, 24, 10, -13, -13, 3, 6, -10, -32, -44, -49, -50)
ROUND_HAIRLINE = (38, 37, 34, 29, 21, 12, 2, -3, 3, 5, -10, -30, -42, -47, -48)
ABOVE_EAR = 16
METRES_PER_DEGREE = 0.0027  # of hair that hangs below the widest part of the head
POINTED, BLUNT = (0.3, 0.9, 1, 0.75, 0.03), (0.3, 0.7, 0.9, 1, 1, 0.85, 0.1)  # a lock's width from root to tip
BAND = 0.18  # the shade of a hair tie


def _all_round(half):
    return np.concatenate([half, half[-2:0:-1]])


def _streaks(count, seed=1):
    """Alternating lighter and darker strands."""
    return np.arange(count) % 2 * 0.7 + np.random.default_rng(seed).uniform(0, 0.3, count)


def cap(head, side=0.012, top=0.018, hairline=HAIRLINE, start=90, grooves=0.003):
    azimuths = np.concatenate([AZIMUTHS, 360 - np.array(AZIMUTHS[-2:0:-1])])
    ends = _all_round(np.array(hairline))
    streaks = _streaks(len(azimuths))
    rows = []
    # Rows close enough that the outline of the head stays round.
    for share in (0, 0.08, 0.15, 0.22, 0.3, 0.38, 0.46, 0.54, 0.62, 0.7, 0.79, 0.87, 0.95):
        elevations = mix(np.maximum(start, ends + 4), ends, share)
        thickness = mix(side, top, smoothstep(10, 60, elevations)) * (0.75 if share > 0.9 else 1)
        rows.append(head.scalp(azimuths, elevations, thickness - grooves * streaks * min(share * 3, 1)))
    mesh = loft([*rows, head.scalp(azimuths, ends, -0.002)], inside=(0, 0, 0))
    shades = np.tile(streaks, len(rows) + 1)
    return mesh.tint(0.72, shades * smoothstep(0.18, 0.12, mesh.positions[:, 1]) * grooves / 0.003)


def _hanging(head, azimuths, elevations, lifts):
    """Like the scalp above the widest part of the head, and straight down below it."""
    return (
        head.scalp(azimuths, np.maximum(elevations, 0), lifts)
        + Y * np.minimum(elevations, 0)[..., None] * METRES_PER_DEGREE
    )


def strand(path, width, depth, up, profile=POINTED, sides=6):
    sizes = resample(profile, len(path))
    mesh = tube(path, sizes * width, sizes * depth, sides, up)
    ridge = np.tile(1 - np.maximum(cos(turn(sides)), 0), len(path))
    return mesh.tint(0.74, ridge).tint_rows(resample((0.85, 1.1, 1), len(path)))


def lock(head, places, width, depth=0.014, hangs=False, steps=8, profile=POINTED):
    azimuths, elevations, lifts = np.array(places, float).T
    if hangs:
        path = _hanging(head, *resample(places, steps).T)
        return strand(path, width, depth, unit(path * (1, 0, 1) + Y * np.maximum(path[:, 1:2], 0)), profile)
    rays = unit(resample(direction(azimuths, elevations), steps))
    path = blobs.surface(head.solid, (0, 0, 0), rays) + rays * resample(lifts, steps)[:, None]
    return strand(path, width, depth, rays, profile)


def curtain(head, side_end, back_end, opening=60, top=58, lift=0.03):
    """Hair that falls round the sides and the back, down to the given elevations, and curls under."""
    azimuths = np.linspace(opening, 360 - opening, 19)
    streaks = _streaks(len(azimuths), seed=2)
    ends = mix(side_end, back_end, smoothstep(85, 30, abs(azimuths - 180))) + streaks * 2
    fullness = 1 - 0.55 * smoothstep(100, 60, 180 - abs(azimuths - 180))
    rows = []
    for elevations, share in (
        (top, 0.42),
        (top * 0.8, 0.58),
        (top * 0.6, 0.72),
        (top * 0.4, 0.87),
        (top * 0.2, 1),
        (ends * 0.15, 1.08),
        (ends * 0.35, 1.12),
        (ends * 0.55, 1.07),
        (ends * 0.75, 1),
        (ends * 0.94, 0.5),
        (ends, -0.1),
    ):
        elevations = elevations * np.ones(len(azimuths))
        outer = _hanging(head, azimuths, elevations, lift * share * fullness - 0.006 * streaks)
        inner = _hanging(head, azimuths, elevations, mix(-0.004, -0.045, smoothstep(10, -50, elevations)))
        rows.append(np.vstack([outer, inner[::-3]]))
    seam = np.column_stack([np.interp(azimuths, azimuths[::3], axis) for axis in inner[::3].T])
    mesh = loft([*rows, np.vstack([seam, inner[::-3]])], inside=(0, -0.03, 0))
    shades = np.tile(np.concatenate([streaks, np.full(7, 1.6)]), len(rows) + 1)
    # The inner side is seen only past the neck, where its folds would catch highlights.
    mesh.normals[shades > 1] = Z
    return mesh.tint(0.68, shades)


def _side_fringe(head, drop=0):
    """Swept across the forehead from a parting on the left."""
    return [
        lock(head, [(32, 58, 0.012), (8, 43, 0.019), (-30, 28, 0.016), (-66, 6 - drop, 0.012)], 0.032),
        lock(head, [(36, 68, 0.014), (-8, 58, 0.026), (-48, 38, 0.024), (-78, 12 - drop, 0.016)], 0.036),
        lock(head, [(28, 58, 0.012), (42, 41, 0.02), (58, 22, 0.017), (70, 2 - drop, 0.012)], 0.027),
    ]


def _centre_parting(head, end, hangs=False):
    sweep = [(2, 56, 0.008), (22, 41, 0.018), (50, 23, 0.018), (68 if hangs else 84, end * 0.3, 0.016)]
    places = sweep + [(66, end, 0.006)] if hangs else sweep[:3] + [(84, end, 0.008)]
    return pair(lock(head, places, 0.03, hangs=hangs, steps=10 if hangs else 8))


def short(head):
    fringe = [
        lock(head, [(a * 1.2 + 14, 80, 0.018), (a + 6, 56, 0.026), (a, 38, 0.019), (a - 9, end, 0.008)], 0.03, steps=6)
        for a, end in ((-42, 22), (-18, 25), (6, 27), (28, 27), (50, 22))
    ]
    crown = [
        lock(head, [(180, 74, 0.012), (a, 62, 0.022), (a, 40, 0.017), (a, 24, 0.011)], 0.036, steps=5)
        for a in (85, 130, 180, 230, 275)
    ]
    return join(cap(head, top=0.026), *fringe, *crown)


def side_part(head):
    over = [
        lock(head, [(42, 42, 0.006), (14, 44, 0.026), (-26, 38, 0.024), (-62, 20, 0.008)], 0.03, 0.019),
        lock(head, [(56, 54, 0.008), (14, 64, 0.03), (-46, 54, 0.026), (-84, 26, 0.009)], 0.036, 0.017),
        lock(head, [(92, 58, 0.008), (110, 84, 0.026), (-90, 62, 0.022), (-108, 28, 0.009)], 0.038, 0.016),
        lock(head, [(128, 50, 0.008), (172, 62, 0.02), (-140, 48, 0.018), (-134, 20, 0.008)], 0.038),
    ]
    under = lock(head, [(42, 40, 0.006), (62, 33, 0.015), (90, 26, 0.014), (122, 14, 0.007)], 0.026, 0.011)
    return join(cap(head, top=0.014), *over, under)


def quiff(head):
    waves = [
        lock(
            head,
            [(a, 36, -0.008), (a - 3, 45, rise), (a * 1.7 - 24, 64, rise), (180 - a * 1.3, 66, 0.012)],
            0.034,
            0.019,
            steps=10,
            profile=(0.7, 1, 1, 0.7, 0.03),
        )
        for a, rise in ((-36, 0.024), (-18, 0.038), (0, 0.046), (18, 0.04), (36, 0.026))
    ]
    return join(cap(head, side=0.011, top=0.02), *waves)


def buzz(head):
    return cap(head, side=0.0085, top=0.009, grooves=0.0005).tint(0.85)


def receding(head):
    azimuths = np.linspace(66, 294, 17)
    from_front = 180 - abs(azimuths - 180)
    low = np.interp(from_front, AZIMUTHS, HAIRLINE)
    high = curve((66, 90, 130, 180), (16, 33, 34, 26), from_front)
    fullness = smoothstep(62, 90, from_front) * (0.017 - 0.005 * _streaks(17))
    rows = [
        head.scalp(azimuths, mix(high, low, t), fullness * full - 0.002)
        for t, full in ((0, 0), (0.12, 0.9), (0.4, 1.2), (0.7, 1), (0.92, 0.7), (1, 0))
    ]
    return loft(rows, closed=False, inside=(0, 0, 0)).tint(0.75, np.tile(_streaks(17), 6))


def curly(head):
    volume = 0.036 if head.is_female else 0.014
    random = np.random.default_rng(3)
    curls = []
    # Rings from the hairline to the crown: share of the way, number of curls, their radius and share of the volume.
    for share, count, radius, lift in (
        (0.07, 19, 0.034, 0.3),
        (0.3, 14, 0.048, 0.85),
        (0.56, 10, 0.05, 1),
        (0.83, 4, 0.05, 1),
    ):
        for azimuth in turn(count) + 60 * share:
            from_front = 180 - abs(azimuth % 360 - 180)
            elevation = mix(np.interp(from_front, AZIMUTHS, ROUND_HAIRLINE), 90, share) + random.uniform(-2, 2)
            if 78 < from_front < 118:
                elevation = max(elevation, ABOVE_EAR)
            centre = head.scalp(azimuth, elevation, volume * lift)
            curl = _curl(centre, radius * random.uniform(0.88, 1.08), sides=8 if from_front < 115 else 6)
            curls.append(curl.tint(random.uniform(0.8, 1)))
    return join(
        cap(head, volume * 0.3 + 0.008, volume, ROUND_HAIRLINE if head.is_female else HAIRLINE).tint(0.7), *curls
    )


def _curl(centre, radius, sides):
    outward = unit(centre)
    heights = np.array((-0.55, 0, 0.5, 0.72))
    curl = tube(
        centre + outward * heights[:, None] * radius, np.array((0.75, 1, 0.72, 0)) * radius, sides=sides, up=X + Z
    )
    curl.normals = unit(curl.normals + outward * 0.5)
    return curl


def _tie(centre, axis, radius):
    return tube(
        [centre + unit(axis) * step for step in (-0.009, 0, 0.009)], np.multiply((0.9, 1.1, 0.9), radius), sides=8, up=X
    ).tint(BAND)


def bun(head):
    size = 0.062 if head.is_female else 0.043
    root = head.scalp(180, 58, 0.02)
    steps = np.linspace(-70, 90, 6)
    knot = tube(root + unit(root) * (0.85 + sin(steps))[:, None] * size * 0.85, cos(steps) * size, sides=12, up=X)
    knot.tint(0.7, np.tile(_streaks(12), 6))
    if not head.is_female:
        return join(cap(head, grooves=0.004), knot, _tie(root, root, size * 0.6))
    wisps = pair(lock(head, [(60, 22, 0.008), (68, -2, 0.008), (66, -30, -0.002)], 0.009, 0.006, hangs=True, steps=5))
    return join(cap(head, hairline=ROUND_HAIRLINE), knot, _tie(root, root, size * 0.6), _centre_parting(head, 6), wisps)


def bob(head):
    fringe = [
        lock(
            head,
            [(a * 0.7, 72, 0.01), (a, 50, 0.022), (a * 1.05, 34, 0.018), (a * 1.05, 22 - abs(a) / 7, 0.005)],
            0.027,
            0.011,
            steps=7,
            profile=BLUNT,
        )
        for a in (-46, -27, -9, 9, 27, 46)
    ]
    return join(cap(head, top=0.02, hairline=ROUND_HAIRLINE), curtain(head, -54, -54, lift=0.036), *fringe)


def long(head):
    falls = curtain(head, -70, -120, opening=64, lift=0.034)
    return join(cap(head, top=0.02, hairline=ROUND_HAIRLINE), falls, _centre_parting(head, -64, hangs=True))


def ponytail(head):
    root = head.scalp(180, 42, 0.014)
    path = resample(
        root
        + np.array(
            [(0, -0.01, 0.01), (0.005, 0.04, -0.05), (0.03, -0.02, -0.1), (0.06, -0.15, -0.08), (0.085, -0.3, -0.06)]
        ),
        13,
    )
    tail = strand(path, 0.055, 0.048, X, profile=(0.35, 0.8, 1, 0.75, 0.03), sides=8).tint(
        0.75, np.tile(_streaks(8), 13)
    )
    return join(cap(head, hairline=ROUND_HAIRLINE), tail, _tie(path[1], path[2] - path[0], 0.03), *_side_fringe(head))


def pixie(head):
    sideburns = pair(lock(head, [(84, 40, 0.012), (76, 12, 0.014), (68, -18, 0.003)], 0.02, 0.01, steps=5))
    back = [
        lock(head, [(180, 70, 0.014), (a, 42, 0.024), (a, 5, 0.016), (a, end, 0.012)], 0.04, steps=6)
        for a, end in ((116, -14), (155, -34), (205, -34), (244, -14))
    ]
    return join(cap(head, 0.012, 0.022, ROUND_HAIRLINE), *_side_fringe(head), sideburns, *back)


def braid(head):
    """It comes forward over the left shoulder."""
    path = resample(
        [
            head.scalp(122, -22, 0.004),
            (0.125, -0.15, 0.0),
            (0.118, -0.22, 0.085),
            (0.105, -0.31, 0.14),
            (0.1, -0.38, 0.162),
        ],
        11,
    )
    plaits = [
        ellipsoid(
            point + X * (0.007 if i % 2 else -0.007), np.multiply((0.028, 0.042, 0.028), 1.15 - i * 0.045), 6, 4
        ).tint(0.82 if i % 2 else 1)
        for i, point in enumerate(path[:-1])
    ]
    tip = strand(path[-2] - Y * np.linspace(0.015, 0.1, 5)[:, None] + Z * 0.006, 0.02, 0.016, Z)
    return join(
        cap(head, 0.013, hairline=ROUND_HAIRLINE),
        *_side_fringe(head),
        *plaits,
        tip,
        _tie(path[-2] - Y * 0.024 + Z * 0.005, Y, 0.015)
    )


def under_hat(head):
    """What shows of any hair below the rim of a hat."""
    sides = cap(head, 0.011, 0.007, ROUND_HAIRLINE if head.is_female else HAIRLINE, start=36)
    return join(sides, curtain(head, -56, -62, top=10, lift=0.022)) if head.is_female else sides


def add_sheen(mesh):
    """A lighter band round the upper head and darker ends, which read as gloss under any light."""
    elevations = np.degrees(np.arcsin(unit(mesh.positions)[:, 1]))
    return mesh.tint(0.72, 1 - np.exp(-(((elevations - 42) / 20) ** 2)))


def styles(head):
    if head.is_female:
        own = {"Bob": bob, "Long": long, "Ponytail": ponytail, "Pixie": pixie, "Braid": braid}
    else:
        own = {"Short": short, "SidePart": side_part, "Quiff": quiff, "Buzz": buzz, "Receding": receding}
    return {"Hair" + name: add_sheen(style(head)) for name, style in {**own, "Curly": curly, "Bun": bun}.items()}


def _whiskers(head, azimuths, top, bottom, thickness):
    streaks = _streaks(len(azimuths))
    taper = np.minimum(np.arange(len(azimuths)), np.arange(len(azimuths))[::-1]) > 0
    rows = [
        head.scalp(azimuths, mix(top, bottom, share), (thickness - 0.002 * streaks) * full * taper - 0.001)
        for share, full in ((0, 0), (0.08, 0.55), (0.3, 0.9), (0.55, 1.2), (0.8, 1), (1, 0))
    ]
    return loft(rows, closed=False, inside=(0, 0, 0)).tint(0.75, np.tile(streaks, 6))


def beard(head):
    """Three material slots, which the beard styles show or hide: moustache, chin and jaw."""
    x, y = resample([(-0.002, 0.0195), (0.016, 0.019), (0.034, 0.016), (0.049, 0.004)], 6).T
    moustache = pair(strand(head.front(x, MOUTH_Y + y, 0.004), 0.0095, 0.007, Z, (0.6, 1, 0.95, 0.65, 0.1)))

    azimuths = np.linspace(-21, 21, 7)
    chin = _whiskers(head, azimuths, -42.5 - abs(azimuths) * 0.08, -66, 0.014)

    azimuths = np.linspace(-82, 82, 21)
    top = curve((0, 12, 23, 36, 55, 70, 82), (-43, -42, -31, -27, -24, -10, -8), abs(azimuths))
    bottom = curve((0, 45, 70, 82), (-76, -68, -52, -36), abs(azimuths))
    jaw = _whiskers(head, azimuths, top, bottom, mix(0.017, 0.009, smoothstep(10, 75, abs(azimuths))))
    mesh = join(moustache.material("Moustache"), chin.material("Goatee"), jaw.material("Whiskers"))
    return head.add_shapes(mesh, head.BEARD_SHAPES)
