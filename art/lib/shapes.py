"""Meshes from rows of points, and the usual solids made that way."""

import numpy as np

from .maths import Z, cos, sin, turn, unit, vectors
from .mesh import Mesh, smooth_normals


def grid_triangles(indices, closed):
    """Two triangles for each cell of a table of vertex indices."""
    if closed:
        indices = np.hstack([indices, indices[:, :1]])
    a, b, c, d = indices[:-1, :-1], indices[:-1, 1:], indices[1:, 1:], indices[1:, :-1]
    return np.stack([a, b, c, a, c, d], axis=-1).reshape(-1, 3)


def loft(rows, closed=True, inside=None):
    """Skins rows of equally many points. A row whose points coincide closes an end.

    The faces look away from `inside`, or without it from the middle of their own row.
    """
    rows = np.asarray(rows, float)
    positions = rows.reshape(-1, 3)
    _, first, same = np.unique(positions.round(6) + 0.0, axis=0, return_index=True, return_inverse=True)
    welded = first[same]
    triangles = welded[grid_triangles(np.arange(len(positions)).reshape(rows.shape[:2]), closed)]
    triangles = triangles[(triangles != np.roll(triangles, 1, axis=1)).all(axis=1)]

    outward = (rows - (rows.mean(axis=1, keepdims=True) if inside is None else inside)).reshape(-1, 3)
    a, b, c = positions[triangles.T]
    if np.sum(np.cross(b - a, c - a) * outward[triangles].sum(axis=1)) < 0:
        triangles = triangles[:, ::-1]
    return Mesh(positions, triangles, smooth_normals(positions, triangles)[welded])


def superellipse(angles, power=2):
    """The two coordinates of a unit circle, which a higher power makes squarer."""
    across, along = sin(angles), cos(angles)
    radius = (abs(across) ** power + abs(along) ** power) ** (-1 / power)
    return across * radius, along * radius


def lathe(profile, sides=12, power=2):
    """Turns rows of (height, radius) round the Y axis."""
    x, z = superellipse(turn(sides), power)
    return loft([vectors(x * radius, height, z * radius) for height, radius in profile])


def ellipsoid(centre, radii, sides=10, rows=6):
    profile = [(sin(latitude), cos(latitude)) for latitude in np.linspace(-90, 90, rows + 1)]
    return lathe(profile, sides).scale(radii).move(centre)


def rounded_box(centre, size, bevel):
    """A box whose faces shade flat and whose bevelled edges shade round."""
    half = np.asarray(size) / 2 - bevel
    corners = np.repeat([(1, 0, 1), (1, 0, -1), (-1, 0, -1), (-1, 0, 1)], 2, axis=0)
    sideways = np.roll(np.repeat([(1, 0, 0), (0, 0, -1), (-1, 0, 0), (0, 0, 1)], 2, axis=0), 1, axis=0)
    up = np.tile((0, 1, 0), (8, 1))
    cores = np.array([-up, corners - up, corners - up, corners + up, corners + up, up]) * half
    normals = np.array([-up, -up, sideways, sideways, up, up], float)
    box = loft(cores + normals * bevel)
    box.normals = normals.reshape(-1, 3)
    return box.move(centre)


def tube(path, widths, depths=None, sides=6, up=Z, ring=False):
    """Sweeps an ellipse along a path. Its depth lies towards `up`; sizes and `up` may vary from point to point."""
    path = np.asarray(path, float)
    tangents = unit(np.roll(path, -1, axis=0) - np.roll(path, 1, axis=0) if ring else np.gradient(path, axis=0))
    across = unit(np.cross(tangents, up))
    deep = np.cross(across, tangents) * np.reshape(widths if depths is None else depths, (-1, 1))
    across = across * np.reshape(widths, (-1, 1))
    angles = turn(sides)[:, None]
    rows = path[:, None] + across[:, None] * sin(angles) + deep[:, None] * cos(angles)
    return loft(np.concatenate([rows, rows[:1]]) if ring else rows)


def disc(radii, sides=16):
    """Concentric rings in the XY plane that face +Z."""
    angles = turn(sides)
    return loft([vectors(cos(angles) * radius, sin(angles) * radius, 0) for radius in radii], inside=-Z)
