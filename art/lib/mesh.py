"""The triangle mesh that all scripts pass around."""

import copy

import numpy as np

from .maths import mix, unit


def smooth_normals(positions, triangles):
    a, b, c = positions[triangles.T]
    normals = np.zeros_like(positions)
    for corner in triangles.T:
        np.add.at(normals, corner, np.cross(b - a, c - a))
    return unit(normals)


def other_side(name):
    return name.replace("Left", "Right") if "Left" in name else name.replace("Right", "Left")


class Mesh:
    """Methods change the mesh and return it, so that they chain; `copy` and `mirrored` make a new one."""

    def __init__(self, positions, triangles, normals=None):
        self.positions = np.array(positions, float).reshape(-1, 3)
        self.triangles = np.array(triangles, int).reshape(-1, 3)
        self.normals = smooth_normals(self.positions, self.triangles) if normals is None else normals
        self.colors = np.ones_like(self.positions)
        self.uvs = np.zeros((len(self.positions), 2))
        self.materials = np.full(len(self.triangles), "", object)  # a name for each triangle
        self.weights = {}  # joint name: a weight for each vertex
        self.shapes = {}  # blend shape name: an offset for each vertex

    def copy(self):
        return copy.deepcopy(self)

    def move(self, offset):
        self.positions = self.positions + offset
        return self

    def transform(self, matrix, pivot=(0, 0, 0)):
        self.positions = (self.positions - pivot) @ matrix.T + pivot
        self.normals = unit(self.normals @ np.linalg.inv(matrix))
        self.shapes = {name: offsets @ matrix.T for name, offsets in self.shapes.items()}
        if np.linalg.det(matrix) < 0:
            self.triangles = self.triangles[:, ::-1]
        return self

    def scale(self, factors, pivot=(0, 0, 0)):
        return self.transform(np.diag(np.ones(3) * factors), pivot)

    def mirrored(self):
        """The same on the other side, bound to that side's joints."""
        twin = self.copy().scale((-1, 1, 1))
        twin.weights = {other_side(joint): weights for joint, weights in twin.weights.items()}
        return twin

    def flip(self):
        self.triangles = self.triangles[:, ::-1]
        self.normals = -self.normals
        return self

    def faceted(self):
        """A copy with hard edges, without weights or shapes."""
        corners = self.triangles.ravel()
        result = Mesh(self.positions[corners], np.arange(len(corners)))
        result.colors, result.uvs, result.materials = self.colors[corners], self.uvs[corners], self.materials.copy()
        return result

    def material(self, name):
        self.materials[:] = name
        return self

    def tint(self, color, amount=1.0):
        """Multiplies by a colour or a grey, by one amount or by one for each vertex."""
        self.colors = self.colors * mix(1.0, color, np.reshape(amount, (-1, 1)))
        return self

    def tint_rows(self, colors):
        """Multiplies each row of a lofted mesh by its own colour or grey."""
        rows = np.array([np.ones(3) * color for color in colors])
        self.colors = self.colors * np.repeat(rows, len(self.positions) // len(rows), axis=0)
        return self

    def bind(self, joint):
        self.weights = {joint: np.ones(len(self.positions))}
        return self

    def blend_to(self, joint, amounts):
        """Hands a share of each vertex over to another joint."""
        self.weights = {name: weights * (1 - amounts) for name, weights in self.weights.items()}
        self.weights[joint] = self.weights.get(joint, 0) + amounts
        return self


def join(*meshes):
    starts = np.cumsum([0] + [len(mesh.positions) for mesh in meshes])

    def stacked(attribute):
        return np.concatenate([getattr(mesh, attribute) for mesh in meshes])

    def merged(attribute, *shape):
        tables = [getattr(mesh, attribute) for mesh in meshes]
        blanks = [np.zeros((len(mesh.positions), *shape)) for mesh in meshes]
        names = dict.fromkeys(name for table in tables for name in table)
        return {name: np.concatenate([t.get(name, blank) for t, blank in zip(tables, blanks)]) for name in names}

    triangles = np.concatenate([mesh.triangles + start for mesh, start in zip(meshes, starts)])
    result = Mesh(stacked("positions"), triangles, stacked("normals"))
    result.colors, result.uvs, result.materials = stacked("colors"), stacked("uvs"), stacked("materials")
    result.weights, result.shapes = merged("weights"), merged("shapes", 3)
    return result


def pair(mesh):
    """A left-hand mesh together with its mirror image."""
    return join(mesh, mesh.mirrored())
