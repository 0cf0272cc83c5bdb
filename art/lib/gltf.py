"""Writes meshes, a skeleton and clips as a binary glTF file.

Arrays that repeat are stored once and a clip holds only the tracks it is given, which keeps a model with dozens of
parts and clips small.
"""

import json
import struct

import numpy as np
from mathutils import Matrix

from .mesh import smooth_normals

COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
JOINTS_PER_VERTEX = 4


def quaternions(matrices):
    """Rotation matrices as (x, y, z, w) rows, each on the same side as the one before."""
    rows = np.roll([Matrix(matrix.tolist()).to_quaternion() for matrix in matrices], -1, axis=1)
    for previous, row in zip(rows, rows[1:]):
        if previous @ row < 0:
            row *= -1
    return rows


def _padded(data, filler):
    return data + filler * (-len(data) % 4)


class Model:
    """Add materials and joints first, then the nodes that use them, then clips; names tie them together."""

    def __init__(self):
        self._document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self._buffer = b""
        self._accessors = {}
        self._materials = {}
        self._nodes = {}
        self._joints = {}

    def add_material(self, name, color=(1, 1, 1), alpha=1.0, roughness=0.9, emission=None, png=None):
        surface = {"baseColorFactor": [*map(float, color), alpha], "metallicFactor": 0, "roughnessFactor": roughness}
        material = {"name": name, "pbrMetallicRoughness": surface}
        if alpha < 1:
            material["alphaMode"] = "BLEND"
        if emission is not None:
            material["emissiveFactor"] = list(map(float, emission))
        if png is not None:
            image = self._add("images", {"mimeType": "image/png", "bufferView": self._view(png)})
            surface["baseColorTexture"] = {"index": self._add("textures", {"source": image})}
        self._materials[name] = self._add("materials", material)

    def add_node(self, name, mesh=None, parent=None, position=None, rotation=None):
        """`position` and the matrix `rotation` are relative to the parent. A mesh with weights is skinned."""
        node = {"name": name}
        if position is not None:
            node["translation"] = list(map(float, position))
        if rotation is not None:
            node["rotation"] = quaternions([rotation])[0].tolist()
        if mesh is not None:
            node["mesh"] = self._mesh(name, mesh)
            if mesh.weights:
                node["skin"] = 0
        self._nodes[name] = self._add("nodes", node)
        if parent is None:
            self._document["scenes"][0]["nodes"].append(self._nodes[name])
        else:
            self._document["nodes"][self._nodes[parent]].setdefault("children", []).append(self._nodes[name])

    def add_skeleton(self, joints):
        """`joints` maps each name to (parent, place in the model), parents first. No joint is turned at rest."""
        inverse_binds = np.tile(np.eye(4), (len(joints), 1, 1))
        for index, (name, (parent, place)) in enumerate(joints.items()):
            self.add_node(name, parent=parent, position=place - (joints[parent][1] if parent else 0))
            self._joints[name] = index
            inverse_binds[index, 3, :3] = -place
        matrices = self._accessor(inverse_binds.reshape(-1, 16))
        self._add("skins", {"joints": [self._nodes[name] for name in joints], "inverseBindMatrices": matrices})

    def add_clip(self, name, times, tracks):
        """`tracks` maps (node, "translation" or "rotation" or "scale") to a vector or matrix for each time."""
        clip = {"name": name, "samplers": [], "channels": []}
        for (node, path), values in tracks.items():
            values = quaternions(values) if path == "rotation" else np.array(values)
            keys = [0, -1] if np.ptp(values, axis=0).max() < 1e-4 else slice(None)
            target = {"node": self._nodes[node], "path": path}
            clip["channels"].append({"sampler": len(clip["samplers"]), "target": target})
            clip["samplers"].append(
                {"input": self._accessor(times[keys], bounds=True), "output": self._accessor(values[keys])}
            )
        self._add("animations", clip)

    def save(self, path):
        self._document["buffers"] = [{"byteLength": len(self._buffer)}]
        text = _padded(json.dumps(self._document, separators=(",", ":")).encode(), b" ")
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._buffer), b"BIN\0") + self._buffer
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    def _add(self, kind, entry):
        self._document.setdefault(kind, []).append(entry)
        return len(self._document[kind]) - 1

    def _view(self, data):
        view = {"buffer": 0, "byteOffset": len(self._buffer), "byteLength": len(data)}
        self._buffer += _padded(data, b"\0")
        return self._add("bufferViews", view)

    def _accessor(self, values, dtype="float32", normalized=False, bounds=False):
        values = np.round(values * np.iinfo(dtype).max) if normalized else values
        values = np.ascontiguousarray(values, dtype).reshape(len(values), -1)
        key = (values.tobytes(), values.shape, dtype, normalized, bounds)
        if key not in self._accessors:
            accessor = {
                "bufferView": self._view(values.tobytes()),
                "componentType": COMPONENT_TYPES[dtype],
                "count": len(values),
                "type": ELEMENT_TYPES[values.shape[1]],
            }
            if normalized:
                accessor["normalized"] = True
            if bounds:
                accessor.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
            self._accessors[key] = self._add("accessors", accessor)
        return self._accessors[key]

    def _mesh(self, name, mesh):
        """One primitive, and so one material slot, for each material in the order of first use."""
        entry = {"name": name, "primitives": [self._primitive(mesh, m) for m in dict.fromkeys(mesh.materials)]}
        if mesh.shapes:
            entry.update(weights=[0] * len(mesh.shapes), extras={"targetNames": list(mesh.shapes)})
        return self._add("meshes", entry)

    def _primitive(self, mesh, material):
        used, indices = np.unique(mesh.triangles[mesh.materials == material], return_inverse=True)
        colors = np.hstack([np.clip(mesh.colors[used], 0, 1), np.ones((len(used), 1))])
        attributes = {
            "POSITION": self._accessor(mesh.positions[used], bounds=True),
            "NORMAL": self._accessor(mesh.normals[used]),
            "COLOR_0": self._accessor(colors, "uint16", normalized=True),
        }
        if mesh.uvs[used].any():
            attributes["TEXCOORD_0"] = self._accessor(mesh.uvs[used])
        if mesh.weights:
            attributes.update(self._skinning(mesh, used))
        primitive = {
            "attributes": attributes,
            "indices": self._accessor(indices, "uint16" if len(used) < 0xFFFF else "uint32"),
            "material": self._materials[material],
        }
        if mesh.shapes:
            primitive["targets"] = [self._target(mesh, offsets, used) for offsets in mesh.shapes.values()]
        return primitive

    def _skinning(self, mesh, used):
        table = np.zeros((len(used), len(self._joints)))
        for joint, weights in mesh.weights.items():
            table[:, self._joints[joint]] = weights[used]
        joints = np.argsort(-table, axis=1)[:, :JOINTS_PER_VERTEX]
        weights = np.take_along_axis(table, joints, axis=1)
        steps = np.round(weights / weights.sum(axis=1, keepdims=True) * 255)
        steps[:, 0] += 255 - steps.sum(axis=1)
        return {
            "JOINTS_0": self._accessor(joints * (steps > 0), "uint8"),
            "WEIGHTS_0": self._accessor(steps / 255, "uint8", normalized=True),
        }

    def _target(self, mesh, offsets, used):
        turned = smooth_normals(mesh.positions + offsets, mesh.triangles)
        turned -= smooth_normals(mesh.positions, mesh.triangles)
        return {"POSITION": self._accessor(offsets[used], bounds=True), "NORMAL": self._accessor(turned[used])}
