"""Bakes ambient occlusion into vertex colours."""

import numpy as np
from mathutils.bvhtree import BVHTree

from .maths import direction
from .mesh import join

GOLDEN_ANGLE = 137.508


def _spread_directions(count):
    """Evenly spread over the sphere, from the top down."""
    steps = np.arange(count)
    return direction(steps * GOLDEN_ANGLE, np.degrees(np.arcsin(1 - (2 * steps + 1) / count)))


def occlusion(mesh, occluders, reach, rays=96, solid=False):
    """For each vertex, how much of its sky is hidden by faces within `reach`: 0 to 1.

    With `solid` a vertex inside another part is dark, which suits a floor under furniture.
    """
    scene = join(*occluders)
    tree = BVHTree.FromPolygons(scene.positions.tolist(), scene.triangles.tolist())
    directions = _spread_directions(rays)
    result = np.zeros(len(mesh.positions))
    for vertex, (position, normal) in enumerate(zip(mesh.positions, mesh.normals)):
        origin = (position + normal * reach * 0.03).tolist()
        facing = directions @ normal
        above = facing > 0.1
        for ray, share in zip(directions[above].tolist(), facing[above] / facing[above].sum()):
            _, face_normal, _, distance = tree.ray_cast(origin, ray, reach)
            # The back of a face is seen only from inside another part. Such a vertex stays light, or its darkness
            # would spread along the edges that leave that part.
            if distance is not None and (solid or face_normal.dot(ray) < 0):
                result[vertex] += share * (1 - (distance / reach) ** 2)
    return result


def bake(mesh, neighbours=(), reach=0.1, shade=0.35):
    """Darkens the mesh towards `shade`, a grey or a colour, where it or its neighbours hide it."""
    return mesh.tint(shade, occlusion(mesh, [mesh, *neighbours], reach))
