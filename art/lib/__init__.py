"""Helpers shared by the modelling scripts.

Everything is in metres and in glTF's axes: +Y is up, a model faces +Z and its own left is +X. Angles are degrees and
colours are linear. A script builds meshes with `shapes`, darkens their creases with `occlusion` and writes them with
`gltf`. Scripts run inside Blender, for its ray tracing and triangulation: `blender -b --python art/make_robot.py`.
"""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
