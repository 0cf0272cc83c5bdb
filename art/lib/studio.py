"""Photographs meshes in soft light against a transparent background, for pictures in the interface."""

import bpy
from mathutils import Vector

from .maths import direction


def _material(color=(1, 1, 1), roughness=0.9, emission=(0, 0, 0)):
    material = bpy.data.materials.new("")
    material.use_nodes = True
    nodes, links = material.node_tree.nodes, material.node_tree.links
    surface = nodes["Principled BSDF"]
    surface.inputs["Roughness"].default_value = roughness
    surface.inputs["Specular"].default_value = 0.15
    painted = nodes.new("ShaderNodeVertexColor")
    for socket, factor in (("Base Color", color), ("Emission", emission)):
        product = nodes.new("ShaderNodeVectorMath")
        product.operation = "MULTIPLY"
        product.inputs[1].default_value = factor
        links.new(painted.outputs["Color"], product.inputs[0])
        links.new(product.outputs[0], surface.inputs[socket])
    return material


def _place(data, towards=(0, 0, 1)):
    """Lights and cameras shine and look from `towards` at the origin."""
    item = bpy.data.objects.new("", data)
    item.rotation_euler = Vector(towards).to_track_quat("Z", "Y").to_euler()
    bpy.context.scene.collection.objects.link(item)
    return item


def _blender_mesh(mesh, materials):
    data = bpy.data.meshes.new("")
    data.from_pydata(mesh.positions.tolist(), [], mesh.triangles.tolist())
    for settings in materials.values():
        data.materials.append(_material(**settings))
    for face, name in zip(data.polygons, mesh.materials):
        face.material_index, face.use_smooth = list(materials).index(name), True
    for entry, color in zip(data.color_attributes.new("Color", "FLOAT_COLOR", "POINT").data, mesh.colors):
        entry.color = (*color, 1)
    return data


def photograph(mesh, materials, path, span, pixels=512):
    """A square front view, `span` metres wide. `materials` maps names to color, roughness and emission."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    _place(_blender_mesh(mesh, materials))

    sun = bpy.data.lights.new("", "SUN")
    sun.energy, sun.color, sun.angle = 1.75, (1, 0.94, 0.85), 0.8
    _place(sun, direction(-30, 28))
    scene.world = bpy.data.worlds.new("")
    scene.world.color = (0.42, 0.47, 0.56)

    camera = bpy.data.cameras.new("")
    camera.type, camera.ortho_scale = "ORTHO", span
    scene.camera = _place(camera)
    scene.camera.location = (0, 0, 5)

    scene.render.engine = "CYCLES"
    scene.cycles.samples, scene.cycles.max_bounces, scene.cycles.use_denoising = 96, 2, False
    scene.render.resolution_x = scene.render.resolution_y = pixels
    scene.render.film_transparent, scene.render.dither_intensity = True, 0
    scene.view_settings.view_transform = "Standard"
    for setting in dir(scene.render):
        if setting.startswith("use_stamp"):
            setattr(scene.render, setting, False)
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
