"""Trees, bushes and flowers. What changes with the seasons is nearly grey, and gets its colour from its template."""

import numpy as np

from lib.maths import color, cos, direction, euler, mix, sin, turn, unit, vectors
from lib.mesh import join

from .palette import LEAF, LIME, SOIL, STONE
from .parts import LEAVES, ball, box, bud, chance, graded, polygon, put, rod, shaded, snow_on, turned, two_sided
from .parts import varied

UNDERSIDE, SUNNY_SIDE = color("#C2D2DA"), color("#FFFFDC")


def crown(puffs, sides=9, rows=5):
    """From rows of (x, y, z, radius)."""
    mesh = join(*[ball(x, y, z, (r, r * 0.88, r), varied(0.92), sides, rows) for x, y, z, r in puffs])
    mesh.normals = unit(mesh.normals + 0.5 * unit(mesh.positions - mesh.positions.mean(axis=0)) + (0, 0.45, 0))
    return shaded(graded(mesh, UNDERSIDE, SUNNY_SIDE), 0.9).material(LEAVES)


def trunk(height, radius):
    return shaded(turned([(0, radius * 1.6), (0.3, radius), (height, radius * 0.7)], 1, 6))


def boughs(height):
    """They stay within a round crown, and show when it is bare."""
    limbs = [rod([(0, height - 0.3, 0), (0.05, height + 2.2, 0)], (0.12, 0.02), 1, 4)]
    for i, azimuth in enumerate(turn(5)):
        fork = direction(azimuth, 0) * 0.8 + (0, height + 0.3 + i % 2 * 0.4, 0)
        limbs.append(rod([(0, height - 0.9 + i * 0.2, 0), fork], (0.1, 0.06), 1, 4))
        limbs += [rod([fork, fork + direction(azimuth + a, up)], (0.06, 0.01), 1, 3) for a, up in ((-40, 40), (50, 65))]
    return join(*limbs)


def dotted(puffs, count, size):
    """Flowers or fruit on the outside of a crown."""
    dots = []
    for x, y, z, radius in puffs:
        for _ in range(count):
            out = direction(np.degrees(np.arctan2(x, z)) + chance.uniform(-75, 75), chance.uniform(-30, 50))
            dots.append(ball(*((x, y, z) + out * radius * (0.95, 0.85, 0.95)), size, 1, 4, 2))
    return join(*dots)


def round_tree():
    ring = [(sin(a) * 1.05, chance.uniform(3.1, 3.7), cos(a) * 1.05, chance.uniform(0.85, 1.1)) for a in turn(5)]
    puffs = [*ring, (0.1, 4.35, 0, 1.2)]
    leaves, limbs = crown(puffs), boughs(2.8)
    return join(trunk(2.8, 0.17), limbs), {
        "Crown": leaves,
        "Flowers": dotted(puffs, 4, 0.13),
        "Fruit": dotted(puffs, 3, 0.13),
        "CrownSnow": snow_on(leaves),
        "BoughSnow": snow_on(limbs.copy().move((0, 0.02, 0))),
    }


def slim_tree():
    leaves = crown([(0, 2.6, 0, 1.05), (0.2, 3.6, 0.1, 0.98), (-0.12, 4.5, 0, 0.8), (0.03, 5.25, 0, 0.52)], 8, 5)
    return trunk(1.9, 0.14), {"Crown": leaves, "CrownSnow": snow_on(leaves)}


def frond(azimuth, elevation):
    t = np.linspace(0, 1, 5)[:, None]
    spine = direction(0, elevation) * t * 2.5 - (0, 1.15, 0) * t * t
    edge = np.array([0.05, 0.3, 0.38, 0.28, 0.0])[:, None] * (1, -0.45, 0)
    half = join(
        *[polygon([spine[i], spine[i + 1], spine[i + 1] + edge[i + 1], spine[i] + edge[i]], 1) for i in range(4)]
    )
    blade = two_sided(join(half, half.mirrored()))
    blade.normals = unit(blade.normals * 0.5 + (0, 1, 0))
    return put(blade.tint(varied(0.9, 0.1)), yaw=azimuth)


def palm():
    top = 5.2
    rings = [
        turned([(y, 0.17 - y * 0.008), (y + top / 7, 0.23 - y * 0.012)], varied(0.92), 6)
        for y in np.arange(7) * top / 7
    ]
    fronds = join(*[frond(a, 18) for a in turn(6)], *[frond(a + 30, 55) for a in turn(5)])
    dates = [ball(sin(a) * 0.32, top - 0.25, cos(a) * 0.32, (0.17, 0.27, 0.17), 1, 4, 3) for a in turn(3)]
    return join(*rings), {
        "Crown": put(graded(fronds, UNDERSIDE, SUNNY_SIDE), y=top).material(LEAVES),
        "Fruit": join(*dates),
    }


def add_sway(model):
    """One clip for every tree: it rocks whatever grows on the boughs."""
    times = np.linspace(0, 8, 17)
    poses = [euler(sin(t * 45) * 0.9, 0, sin(t * 90) * 0.6) for t in times]
    model.add_clip("Sway", times, {(node, "rotation"): poses for node in ("Crown", "Flowers", "Fruit", "CrownSnow")})


def litter():
    """Leaves or petals on the ground around the origin, fewer where people walk."""
    fallen = []
    for _ in range(110):
        size, paint = chance.uniform(0.06, 0.11), mix((1, 0.55, 0.6), 1, chance.random())
        blade = polygon([(0, 0, size * 1.5), (size, 0, 0), (0, 0, -size * 1.2), (-size, 0, 0)], paint)
        x, _, z = direction(chance.uniform(0, 360), 0) * (1.2 + 5.5 * chance.random() ** 0.8)
        fallen.append(put(blade, x, chance.uniform(0.02, 0.03), z, chance.uniform(0, 360)))
    return join(*fallen)


def snowy(mesh):
    return mesh, {"Snow": snow_on(mesh)}


def grove():
    """A stretch of wood, 16 m wide, to close a view from afar."""
    puffs = []
    for x in range(-7, 8, 3):
        z, height = chance.uniform(-1.5, 1.5), chance.uniform(3.6, 6)
        puffs += [(x, height, z, chance.uniform(2, 2.6)), (x + 1.3, 1.3, z + 1, 2.2)]
    return snowy(crown(puffs, 8, 5))


def bush():
    return snowy(crown([(0, 0.45, 0, 0.62), (0.6, 0.3, 0.1, 0.45), (-0.55, 0.32, -0.05, 0.48)], 8, 4))


def logs():
    places = ((-0.36, 0.17), (0, 0.17), (0.36, 0.17), (-0.18, 0.47), (0.18, 0.47))
    log = join(turned([(-0.7, 0.18), (0.7, 0.18)], 0.45, 6), turned([(0.7, 0.18), (0.7, 0)], 1, 6)).transform(
        euler(90, 0, 0)
    )
    return snowy(shaded(join(*[put(log, x, y, chance.uniform(-0.1, 0.1)) for x, y in places]), 0.3))


def rocks():
    stones = [(0, 0, 0.55), (0.7, 0.25, 0.35), (-0.5, 0.4, 0.25)]
    return snowy(
        shaded(join(*[ball(x, r * 0.3, z, (r, r * 0.75, r), varied(0.9), 6, 4) for x, z, r in stones]).faceted())
    )


def reeds():
    tips = [direction(a, chance.uniform(75, 86)) * varied(1.15, 0.15) for a in turn(3)]
    stalks = [rod([(0, 0, 0), tip], 0.012, 1, 3) for tip in tips]
    return join(tuft(1, 1), *stalks), {"Tops": join(*[ball(*tip, (0.04, 0.13, 0.04), 1, 4, 2) for tip in tips])}


def cloud():
    """Lit all over as if from above, so that its puffs merge when it fades."""
    puffs = [(-15, 0, 6), (-7, 2, 9), (3, 3, 11), (13, 1, 7), (20, 0, 4)]
    mesh = join(*[ball(x, y, 0, (r * 1.2, r * 0.75, r), 1, 10, 6) for x, y, r in puffs])
    mesh.positions[:, 1] = mesh.positions[:, 1].clip(-1.5)
    mesh.normals[:] = (0, 1, 0)
    return graded(mesh, color("#DCE4F5"), 1)


def blossoms(width, depth, count, paints, size=0.06):
    """Low leaves with flowers on them."""
    clumps = max(round(width / 0.32), 1)
    xs = [(i + 0.5) / clumps * width - width / 2 for i in range(clumps)]
    leaves = [ball(x, 0.05, 0, (0.25, 0.18, depth * 0.62), varied(LEAF, 0.25), 6, 3) for x in xs]
    spots = [((i + chance.random()) / count - 0.5, chance.uniform(-0.5, 0.5)) for i in range(count)]
    heads = [bud(u * width, 0.23 - v * v * 0.3, v * depth, size, chance.choice(paints)) for u, v in spots]
    return join(*leaves, *heads)


def flowering(bed, leaves, heads):
    """`heads` are rows of (x, y, z, radius). Every third is in the second colour."""
    buds = [bud(*head, varied(0.92)) for head in heads]
    petals = [mesh for i, mesh in enumerate(buds) if i % 3]
    return shaded(bed, 0.3), {"Leaves": graded(leaves, 0.6, 1), "Petals": join(*petals), "Cores": join(*buds[::3])}


def planter():
    leaves = [ball(x, 0.49, 0, (0.25, 0.18, 0.3), varied(0.85, 0.15), 6, 3) for x in np.linspace(-0.49, 0.49, 4)]
    heads = [(x, 0.65, chance.uniform(-0.2, 0.2), 0.07) for x in np.linspace(-0.6, 0.6, 11)]
    return flowering(box(0, 0, 0, 1.5, 0.42, 0.6, STONE, 0.05), join(*leaves), heads)


def flower_bed():
    edge = turned([(0, 1.05), (0.12, 1.0), (0.12, 0.88)], STONE, 14)
    rings = ((0.74, 0.28, 14), (0.47, 0.42, 8), (0.18, 0.52, 3))
    heads = [
        (sin(a) * r, y + chance.uniform(-0.03, 0.03), cos(a) * r, 0.1) for r, y, count in rings for a in turn(count)
    ]
    return flowering(edge, turned([(0.1, 0.88), (0.3, 0.6), (0.42, 0)], 0.9, 10), heads)


def tuft(paint=LIME, height=0.3):
    """A few blades of grass or reed."""
    tips = [direction(a, chance.uniform(60, 80)) * varied(height, 0.3) for a in turn(4)]
    return join(*[rod([tip * (0.2, 0, 0.2), tip], (0.03, 0), paint, 3) for tip in tips])


def leaf(length, azimuth, elevation, paint):
    blade = ball(0, 0, length * 0.62, (length * 0.2, length * 0.03, length * 0.4), paint, 6, 2)
    blade.normals = vectors(blade.normals[:, 0] * 0.5, blade.normals[:, 1], blade.normals[:, 2] * 0.5)
    stalk = rod([(0, 0, 0), (0, 0, length * 0.3)], length * 0.012, paint, 3)
    return join(blade, stalk).transform(euler(-elevation, azimuth, 0))


def pot_plant(height, paint):
    radius = height * 0.15
    pot = turned([(0, radius * 0.7), (radius * 1.7, radius), (radius * 1.7, radius * 0.85)], paint)
    earth = turned([(radius * 1.6, radius * 0.9), (radius * 1.6, 0)], SOIL)
    leaves = [
        leaf(height * (0.42 + i * 0.025), i * 137.5, 28 + i * 4.2, varied(LIME if i % 3 == 0 else LEAF, 0.2))
        for i in range(14)
    ]
    return join(pot, earth, put(join(*leaves), y=radius * 1.6))


def trailing_plant(paint):
    """A small pot with shoots that hang below its foot."""
    pot = turned([(0, 0), (0, 0.08), (0.15, 0.12)], paint, 8)
    shoots = [
        bud(sin(a) * (0.13 + i * 0.008), 0.16 - i * 0.065, cos(a) * 0.14, 0.055 - i * 0.005, varied(LEAF, 0.35))
        for a in turn(5)
        for i in range(chance.randint(2, 6))
    ]
    return join(pot, ball(0, 0.2, 0, (0.14, 0.09, 0.14), LIME), *shoots)


KIT = {
    "RoundTree": round_tree,
    "SlimTree": slim_tree,
    "Palm": palm,
    "Litter": litter,
    "Logs": logs,
    "Rocks": rocks,
    "Reeds": reeds,
    "Grove": grove,
    "Bush": bush,
    "Cloud": cloud,
    "Planter": planter,
    "FlowerBed": flower_bed,
}
