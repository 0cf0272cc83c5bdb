"""Soft solids as functions of points: negative inside, positive outside, and roughly the distance near the surface."""

import numpy as np

from .maths import unit


def blob(centre, radii, power=2):
    """An ellipsoid, which a higher power makes boxier."""
    radii = np.ones(3) * radii
    return lambda points: (np.linalg.norm((points - np.asarray(centre)) / radii, power, axis=-1) - 1) * radii.min()


def melt(softness, *solids):
    """The union of solids, with fillets of about `softness` where they meet."""

    def distance(points):
        result = solids[0](points)
        for solid in solids[1:]:
            other = solid(points)
            overlap = np.maximum(softness - abs(result - other), 0)
            result = np.minimum(result, other) - overlap**2 / (4 * softness)
        return result

    return distance


def surface(solid, origins, directions, reach=0.4):
    """Where rays that start inside the solid leave it."""
    origins, directions = np.broadcast_arrays(np.asarray(origins, float), unit(directions))
    travelled = np.full(origins.shape[:-1], reach / 2)
    for halving in range(2, 22):
        is_inside = solid(origins + directions * travelled[..., None]) < 0
        travelled = travelled + np.where(is_inside, reach, -reach) / 2**halving
    return origins + directions * travelled[..., None]


def normals(solid, points, step=0.002):
    return unit(np.stack([solid(points + offset) - solid(points - offset) for offset in np.eye(3) * step], axis=-1))
