"""The solids that everything in the town is put together from, their shading, and the export of a model."""

import random

import numpy as np

from lib import ASSETS, gltf, occlusion, shapes
from lib.maths import X, Y, Z, color, cos, mix, rotation, sin, turn, unit, vectors
from lib.mesh import Mesh, join

# Each is a file in assets/materials/, which all models share.
PAINT, PAVING, GRASS, LEAVES = "TownPaint", "TownPaving", "TownGrass", "TownLeaves"
GLASS, WATER, GLOW, ROOM = "TownGlass", "TownWater", "TownGlow", "RoomPaint"
# A screen that a level may show one of several pictures on.
SCREEN = "OfficeScreen"

SNOW = color("#F4F7FF")
OUTDOOR_SHADE, INDOOR_SHADE = color("#77708C"), color("#6E5652")
RAYS = 64

chance = random.Random()


def painted(mesh, paint):
    return mesh.tint(paint).material(PAINT)


def varied(paint, amount=0.08):
    return paint * chance.uniform(1 - amount, 1 + amount)


def put(mesh, x=0, y=0, z=0, yaw=0, scale=1):
    """A copy, as an object with this position, rotation and scale would show it."""
    return mesh.copy().scale(scale).transform(rotation(Y, yaw)).move((x, y, z))


def upright(mesh):
    """Tips a part over, so that what pointed up points forwards."""
    return mesh.transform(rotation(X, 90))


def polygon(corners, paint):
    """A flat convex face. Its corners run from +X towards +Y when it faces +Z."""
    return painted(Mesh(corners, [(0, i, i + 1) for i in range(1, len(corners) - 1)]), paint)


def plate(x, y, z, width, height, paint):
    """An upright rectangle that faces forwards, by the middle of its lower edge."""
    left, right = x - width / 2, x + width / 2
    return polygon([(left, y, z), (right, y, z), (right, y + height, z), (left, y + height, z)], paint)


def patch(left, near, right, far, y, paint):
    """A level rectangle that faces up."""
    return polygon([(left, y, near), (left, y, far), (right, y, far), (right, y, near)], paint)


def two_sided(mesh):
    return join(mesh, mesh.copy().flip())


def front_of(mesh):
    """Without the faces that look backwards, for things on a wall."""
    a, b, c = mesh.positions[mesh.triangles.T]
    return only(mesh, unit(np.cross(b - a, c - a))[:, 2] > -0.5)


def only(mesh, kept):
    """A copy with some of the triangles."""
    part = mesh.copy()
    part.triangles, part.materials = mesh.triangles[kept], mesh.materials[kept]
    return part


def snow_on(mesh, depth=0.04, least_area=0.0):
    """A white copy of the faces that look up, lifted a little."""
    a, b, c = mesh.positions[mesh.triangles.T]
    facing = np.cross(b - a, c - a)
    snow = only(mesh, (unit(facing)[:, 1] > 0.55) & (np.linalg.norm(facing, axis=1) > 2 * least_area))
    snow.colors[:] = SNOW
    return snow.move((0, depth, 0)).material(PAINT)


def box(x, y, z, width, height, depth, paint, bevel=0):
    """By the middle of its underside. It has 12 triangles, and 60 with a bevel."""
    if bevel:
        return painted(shapes.rounded_box((x, y + height / 2, z), (width, height, depth), bevel), paint)
    face = plate(0, -0.5, 0.5, 1, 1, paint)
    turns = [rotation(Y, yaw) for yaw in turn(4)] + [rotation(X, 90), rotation(X, -90)]
    cube = join(*[face.copy().transform(matrix) for matrix in turns])
    return cube.scale((width, height, depth)).move((x, y + height / 2, z))


def turned(profile, paint, sides=10):
    """Rows of (height, radius) round the Y axis, smooth around and crisp between the rows."""
    bands = []
    for (low, inner), (high, outer) in zip(profile, profile[1:]):
        band = shapes.lathe([(low, inner), (high, outer)], sides)
        angles = np.tile(turn(sides), 2)
        band.normals = unit(vectors(sin(angles) * (high - low), inner - outer, cos(angles) * (high - low)))
        a, b, c = band.positions[band.triangles[0]]
        if np.cross(b - a, c - a) @ band.normals[band.triangles[0, 0]] < 0:
            band.triangles = band.triangles[:, ::-1]
        bands.append(band)
    return painted(join(*bands), paint)


def drum(x, y, z, radius, height, paint, sides=10):
    return turned([(0, 0), (0, radius), (height, radius), (height, 0)], paint, sides).move((x, y, z))


def disc(x, y, z, radius, paint, sides=14):
    """An upright circle that faces forwards."""
    return polygon(vectors(x + cos(turn(sides)) * radius, y + sin(turn(sides)) * radius, z), paint)


def ball(x, y, z, radii, paint, sides=7, rows=4):
    return painted(shapes.ellipsoid((x, y, z), radii, sides, rows), paint)


def bud(x, y, z, radius, paint):
    """The cheapest round thing."""
    return ball(x, y, z, radius, paint, 5, 3)


def rod(points, radius, paint, sides=5):
    return painted(shapes.tube(points, radius, sides=sides, up=unit((0.3, 0.1, 0.9))), paint)


def sag(start, end, drop, count):
    """Points along a hanging line."""
    t = np.linspace(0, 1, count)[:, None]
    return mix(start, end, t) - Y * drop * 4 * t * (1 - t)


def panel(left, bottom, right, top, paint, cell=0.4):
    """An upright rectangle that faces forwards, with vertices enough to carry soft shade."""
    xs = np.linspace(left, right, max(round((right - left) / cell), 1) + 1)
    ys = np.linspace(bottom, top, max(round((top - bottom) / cell), 1) + 1)
    return painted(shapes.loft([vectors(xs, y, 0) for y in ys], closed=False, inside=-Z), paint)


def tiles(left, near, right, far, width, depth, paint_of, stagger=0.0, grain=0.1):
    """A paved rectangle. `paint_of` takes a tile's column and row, and `stagger` shifts every other row.

    Each tile darkens by `grain` towards one corner, which draws the joints without any triangles.
    """
    laid = []
    for row, z in enumerate(np.arange(near, far - 1e-6, depth)):
        for column, x in enumerate(np.arange(left - row % 2 * stagger * width, right - 1e-6, width)):
            tile = patch(max(x, left), z, min(x + width, right), min(z + depth, far), 0, paint_of(column, row))
            laid.append(tile.tint(1 - grain, (0, 0.5, 1, 0.5)))
    return join(*laid)


def graded(mesh, low, high):
    """Multiplies by one colour or grey at the mesh's foot and by another at its top."""
    heights = mesh.positions[:, 1]
    share = (heights - heights.min()) / np.ptp(heights)
    return mesh.tint(low, 1 - share).tint(high, share)


def shaded(mesh, reach=0.6, neighbours=()):
    """Bakes the shade of a part that stands on open ground."""
    ground = patch(-99, -99, 99, 99, -0.02, 1)
    return mesh.tint(OUTDOOR_SHADE, occlusion.occlusion(mesh, [mesh, ground, *neighbours], reach, RAYS))


def furnished(floor, shell, woodwork, furniture):
    """Bakes a room together with what stands in it. Woodwork is too thin to shade the coarse walls evenly."""
    room = [floor, shell, furniture]
    floor.tint(INDOOR_SHADE, occlusion.occlusion(floor, room, 0.9, 3 * RAYS, solid=True))
    # A vertex in a corner lies in the plane of the next wall, and would not see it.
    inset = shell.copy().scale(0.99, shell.positions.mean(axis=0))
    shell.tint(INDOOR_SHADE, 0.8 * occlusion.occlusion(inset, room, 1.2, 3 * RAYS))
    furniture.tint(INDOOR_SHADE, occlusion.occlusion(furniture, room, 0.3, RAYS))
    whole = join(*room, woodwork)
    whole.materials[whole.materials == PAINT] = ROOM
    return in_sections(whole)


def in_sections(mesh, size=2.5):
    """Cuts a room into children, so that a camera draws only those in its view. The largest faces stay with the root."""
    corners = mesh.positions[mesh.triangles][:, :, ::2]
    is_small = np.ptp(corners, axis=1).max(axis=1) < size / 2
    _, cells = np.unique(np.round(corners.mean(axis=1) / size), axis=0, return_inverse=True)
    sections = {f"Section{cell}": only(mesh, is_small & (cells == cell)) for cell in np.unique(cells[is_small])}
    return only(mesh, ~is_small), sections


def with_screens(room):
    """Makes the screens of a furnished room its child "Screens", one mesh whose picture the level chooses."""
    root, sections = room
    screens = join(*[only(part, part.materials == SCREEN) for part in (root, *sections.values())])
    sections = {name: only(part, part.materials != SCREEN) for name, part in sections.items()}
    return only(root, root.materials != SCREEN), sections | {"Screens": screens}


def with_counter(room, low, high):
    """Makes what lies between two corners of a furnished room its child "Counter", to be drawn in front of people."""
    root, sections = room
    whole = join(root, *sections.values())
    corners = whole.positions[whole.triangles]
    is_inside = ((corners >= low) & (corners <= high)).all(axis=(1, 2)) & (corners[:, :, 1].max(axis=1) > 0.05)
    root, sections = in_sections(only(whole, ~is_inside))
    return root, sections | {"Counter": only(whole, is_inside)}


def save(name, makers, animate=None):
    """Writes assets/models/NAME.glb with a node for each maker, which gives a mesh, or a mesh and its named children."""
    model = gltf.Model()
    for material in (PAINT, PAVING, GRASS, LEAVES, GLASS, WATER, GLOW, ROOM, SCREEN):
        model.add_material(material)
    for node, make in makers.items():
        chance.seed(node)
        made = make()
        mesh, children = made if isinstance(made, tuple) else (made, {})
        model.add_node(node, mesh.scale((-1, 1, 1)))
        for child, part in children.items():
            model.add_node(child, part.scale((-1, 1, 1)), parent=node)
        print(f"{name}#{node}: {sum(len(part.triangles) for part in [mesh, *children.values()])} triangles")
    if animate:
        animate(model)
    model.save(ASSETS / "models" / f"{name}.glb")
