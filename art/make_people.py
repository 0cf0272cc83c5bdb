"""Makes the two bodies and the facial details in assets/models/people/.

Run: blender -b --python art/make_people.py

A body holds every hair style and garment as a skinned node named after its key. Skin, hair and cloth are white, with
their shading in the vertex colours, so that the app can give each any colour.
"""

import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).parent))

from lib import ASSETS, gltf, occlusion
from lib.maths import color, smoothstep
from lib.mesh import join, pair
from people import body, clips, clothes, hair, headwear, skin_details
from people.figure import FEMALE, HEAD_CENTRE, MALE
from people.head import SKIN_SHADE, Head

FOLDER = ASSETS / "models" / "people"


def add_materials(model):
    skin, brown = color("#E0A97E"), color("#6B4428")
    model.add_material("Skin", skin, roughness=0.75)
    model.add_material("Head", skin, roughness=0.75, png=skin_details.plain())
    model.add_material("Iris", (0.03, 0.03, 0.03), emission=brown)
    for name in ("Eyebrows", "Hair", "Moustache", "Goatee", "Whiskers"):
        model.add_material(name, brown)
    for name in ("Sclera", "Mouth", "Garment", "Sole"):
        model.add_material(name)


def head_parts(head):
    skin = head.mesh()
    parts = {"Head": skin, "Eyebrows": head.eyebrows()}
    for key, style in hair.styles(head).items():
        parts[key] = occlusion.bake(style.material("Hair"), [skin], reach=0.05)
    if not head.is_female:
        parts["Beard"] = hair.beard(head)
    for key, hat in headwear.hats(head).items():
        parts[key] = occlusion.bake(join(hat.material("Garment"), hair.under_hat(head).material("Hair")), [skin], 0.05)
    for key, frame in headwear.glasses(head).items():
        parts[key] = frame.material("Garment")

    for key, part in parts.items():
        part.bind("Head")
        if key.startswith("Hair"):
            part.blend_to("Chest", smoothstep(-0.1, -0.22, part.positions[:, 1]))
    return {key: part.move(HEAD_CENTRE) for key, part in (parts | {"Eyes": head.eyes()}).items()}


def body_parts(figure, head_skin):
    skin = {
        "Skin": body.neck(figure),
        "SkinHands": pair(body.hand(figure)),
        "SkinArms": body.arms(figure),
        "SkinLegs": body.legs(figure),
    }
    garments = clothes.wardrobe(figure)
    for part in skin.values():
        occlusion.bake(part.material("Skin"), [head_skin], reach=0.07, shade=SKIN_SHADE)
    for key, garment in garments.items():
        garment.materials[garment.materials == ""] = "Garment"
        occlusion.bake(garment, [head_skin], reach=0.05, shade=0.5)
    return skin | garments


def make_body(figure):
    head = Head(figure.is_female)
    joints = figure.joints(head.eye_centre)
    parts = head_parts(head)
    parts |= body_parts(figure, parts["Head"])

    model = gltf.Model()
    add_materials(model)
    model.add_skeleton({name: (parent, place * figure.scale) for name, (parent, place) in joints.items()})
    for key, part in parts.items():
        model.add_node("Face" if key == "Head" else key, part.scale(figure.scale))
    for name, clip in clips.CLIPS.items():
        times, tracks = clip.bake(figure, joints)
        for track in tracks.keys() & {("Hips", "translation")}:
            tracks[track] = np.multiply(tracks[track], figure.scale)
        model.add_clip(name, times, tracks)
    model.save(FOLDER / f"{figure.name}.glb")


for each in (FEMALE, MALE):
    make_body(each)
for detail, png in skin_details.details().items():
    (FOLDER / f"Detail{detail}.png").write_bytes(png)
