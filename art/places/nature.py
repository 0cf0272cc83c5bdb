"""Trees, bushes and flowers. Crowns are nearly grey: their material gives the colour, so that a season can change it."""

from lib.maths import color, cos, direction, euler, sin, turn, unit, vectors
from lib.mesh import join

from .palette import FLOWERS, LEAF, LIME, SOIL, STONE, WALNUT, WHITE
from .parts import LEAVES, ball, box, bud, chance, graded, put, rod, shaded, turned, varied

UNDERSIDE, SUNNY_SIDE = color("#C2D2DA"), color("#FFFFDC")


def crown(puffs, sides=9, rows=5):
    """From rows of (x, y, z, radius)."""
    mesh = join(*[ball(x, y, z, (r, r * 0.88, r), varied(0.92), sides, rows) for x, y, z, r in puffs])
    mesh.normals = unit(mesh.normals + 0.5 * unit(mesh.positions - mesh.positions.mean(axis=0)) + (0, 0.45, 0))
    return shaded(graded(mesh, UNDERSIDE, SUNNY_SIDE), 0.9).material(LEAVES)


def trunk(height, radius):
    stem = turned([(0, radius * 1.6), (0.3, radius), (height, radius * 0.7)], WALNUT, 7)
    boughs = [rod([(0, height * 0.6, 0), direction(a, 0) * 0.8 + (0, height + 0.3, 0)], 0.07, WALNUT) for a in turn(3)]
    return shaded(join(stem, *boughs))


def round_tree():
    ring = [(sin(a) * 1.05, chance.uniform(3.1, 3.7), cos(a) * 1.05, chance.uniform(0.85, 1.1)) for a in turn(5)]
    return trunk(2.8, 0.17), {"Crown": crown([*ring, (0.1, 4.35, 0, 1.2)])}


def slim_tree():
    puffs = [(0, 2.6, 0, 1.05), (0.2, 3.6, 0.1, 0.98), (-0.12, 4.5, 0, 0.8), (0.03, 5.25, 0, 0.52)]
    return trunk(1.9, 0.14), {"Crown": crown(puffs, 8, 5)}


def grove():
    """A stretch of wood, 16 m wide, to close a view from afar."""
    puffs = []
    for x in range(-7, 8, 3):
        z, height = chance.uniform(-1.5, 1.5), chance.uniform(3.6, 6)
        puffs += [(x, height, z, chance.uniform(2, 2.6)), (x + 1.3, 1.3, z + 1, 2.2)]
    return crown(puffs, 8, 5)


def bush():
    return crown([(0, 0.45, 0, 0.62), (0.6, 0.3, 0.1, 0.45), (-0.55, 0.32, -0.05, 0.48)], 8, 4)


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


def planter():
    trough = box(0, 0, 0, 1.5, 0.42, 0.6, STONE, 0.05)
    return shaded(join(trough, put(blossoms(1.3, 0.48, 12, FLOWERS[:4], 0.07), y=0.44)), 0.3)


def flower_bed():
    edge = turned([(0, 1.05), (0.12, 1.0), (0.12, 0.88)], STONE, 14)
    earth = turned([(0.1, 0.88), (0.3, 0.6), (0.42, 0)], LEAF * 0.8, 10)
    heads = []
    for radius, y, count, paint in ((0.74, 0.28, 15, FLOWERS[0]), (0.47, 0.42, 10, WHITE), (0.18, 0.52, 5, FLOWERS[2])):
        heads += [
            bud(sin(a) * radius, y + chance.uniform(-0.03, 0.03), cos(a) * radius, 0.1, paint) for a in turn(count)
        ]
    return shaded(join(edge, earth, *heads), 0.25)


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
    "Grove": grove,
    "Bush": bush,
    "Cloud": cloud,
    "Planter": planter,
    "FlowerBed": flower_bed,
}
