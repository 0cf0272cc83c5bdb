"""Makes what the globe needs: its traffic models, the Earth's two pictures and the template of its places.

Run: blender -b --python art/make_globe.py

The pictures are repainted from NASA's Visible Earth imagery in Debian's xplanet-images.
"""

import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageFilter

sys.path.insert(0, str(Path(__file__).parent))

from lib import ASSETS, gltf
from lib.maths import X, Y, color, cos, mix, rotation, sin, smoothstep
from lib.mesh import join, pair
from lib.shapes import ellipsoid, lathe, rounded_box

SOURCES = Path("/usr/share/xplanet/images")
PICTURE_SIZE = (3072, 1536)
DEEP_SEA, SHALLOWS = np.array([24, 88, 176]) / 255, np.array([62, 178, 214]) / 255
WHITE, TEAL, AMBER, CORAL = color("#FBFAF6"), color("#14A098"), color("#F2A93B"), color("#E8604C")
PANEL = color("#3558B8")
RADIUS = 0.37

# Latitude and longitude, by the backend's key of the city: its name is in the learner's language.
CITIES = {"madrid": (40.4168, -3.7038), "new-york": (40.7128, -74.0060), "cairo": (30.0444, 31.2357)}
AIRPORTS = {
    "London": (51.5, -0.1),
    "Rome": (41.9, 12.5),
    "Dubai": (25.2, 55.3),
    "Lagos": (6.5, 3.4),
    "Toronto": (43.7, -79.4),
    "Miami": (25.8, -80.2),
    "Rio": (-22.9, -43.2),
    "Vancouver": (49.3, -123.1),
    "Tokyo": (35.7, 139.7),
    "Singapore": (1.4, 103.8),
}
PORTS = {
    "Boston": (41, -68),
    "Lisbon": (38.5, -11),
    "Dakar": (14.5, -19),
    "Recife": (-8, -33),
    "SanJuan": (20, -65),
    "CapeTown": (-34, 16),
    "Mombasa": (-4, 42),
    "Mumbai": (18, 71),
    "Perth": (-32, 113),
    "Yokohama": (34, 142),
    "Oakland": (37, -125),
}
SEA_WAYPOINTS = {
    "GrandBanks": (39, -50),
    "Azores": (35, -30),
    "Sargasso": (23, -42),
    "Equator": (2, -25),
    "SaintHelena": (-18, -5),
    "Maldives": (2, 62),
    "Cocos": (-16, 90),
    "Midway": (33, 175),
    "Hawaii": (31, -152),
}
# Sailed in both directions.
SEA_LANES = (
    ("Boston", "GrandBanks", "Azores", "Lisbon"),
    ("SanJuan", "Sargasso", "Azores"),
    ("GrandBanks", "Sargasso", "Equator", "SaintHelena", "CapeTown"),
    ("Recife", "Equator", "Dakar"),
    ("Mombasa", "Maldives", "Mumbai"),
    ("Maldives", "Cocos", "Perth"),
    ("Yokohama", "Midway", "Hawaii", "Oakland"),
)


def plane():
    body = ellipsoid((0, 0, 0), (0.1, 0.5, 0.1), sides=8).transform(rotation(X, 90)).tint(WHITE)
    wing = rounded_box((0.27, 0, 0.03), (0.52, 0.04, 0.19), 0.018).transform(rotation(Y, 24)).tint(WHITE)
    stabiliser = rounded_box((0.1, 0.02, 0), (0.2, 0.03, 0.1), 0.012).transform(rotation(Y, 28)).move((0, 0, -0.37))
    fin = rounded_box((0, 0.13, -0.39), (0.035, 0.22, 0.14), 0.015)
    return join(body, pair(wing), pair(stabiliser.tint(CORAL)), fin.tint(CORAL))


def ship():
    hull = lathe([(-0.05, 0), (-0.05, 0.8), (0.12, 1), (0.121, 0.9), (0.122, 0)], sides=10).scale((0.19, 1, 0.5))
    cabin = rounded_box((0, 0.18, -0.06), (0.22, 0.14, 0.5), 0.03)
    funnel = lathe([(0.24, 0.065), (0.38, 0.06), (0.381, 0)], sides=8).move((0, 0, -0.1))
    return join(hull.tint(CORAL), cabin.tint(WHITE), funnel.tint(AMBER))


def satellite():
    body = rounded_box((0, 0, 0), (0.22, 0.26, 0.24), 0.04).tint(AMBER)
    boom = rounded_box((0, 0, 0), (0.9, 0.03, 0.03), 0.01).tint(WHITE)
    panels = join(*(rounded_box((x, 0, 0), (0.16, 0.3, 0.04), 0.012) for x in (0.25, 0.43))).tint(PANEL)
    dish = lathe([(0.13, 0), (0.15, 0.06), (0.23, 0.12), (0.18, 0)], sides=8).tint(WHITE)
    return join(body, boom, pair(panels), dish)


def make_models():
    model = gltf.Model()
    model.add_material("Traffic")
    for name, mesh in {"Plane": plane(), "Ship": ship(), "Satellite": satellite()}.items():
        model.add_node(name, mesh.material("Traffic"))
    model.save(ASSETS / "models" / "traffic.glb")


def blurred(values, radius):
    picture = Image.fromarray((values * 255).astype("uint8"))
    return np.asarray(picture.filter(ImageFilter.GaussianBlur(radius))) / 255


def make_pictures():
    """A lighter sea with bright shallows, crisp coasts and warmer land, to sit beside the toy towns."""
    photo = np.asarray(Image.open(SOURCES / "earth.jpg").resize(PICTURE_SIZE, Image.LANCZOS)) / 255
    red, green, blue = photo.transpose(2, 0, 1)
    is_land = (blue < np.maximum(red, green) + 0.03) | (red > 0.45)
    coast = smoothstep(0.36, 0.64, blurred(is_land, 1.3))[..., None]
    shelf = np.clip(blurred(is_land, 7) * 0.9 + blurred(is_land, 36) * 0.5, 0, 1)[..., None]

    land = photo**0.62
    land[..., 2] = np.minimum(land[..., 2], land[..., 1])
    grey = land.mean(axis=2, keepdims=True)
    land = grey + (land - grey) * 1.15
    land[..., 1] += 0.1 * smoothstep(0.6, 0.3, grey[..., 0])
    earth = mix(mix(DEEP_SEA, SHALLOWS, shelf), np.clip(land, 0, 1), coast)

    folder = ASSETS / "images" / "globe"
    folder.mkdir(parents=True, exist_ok=True)
    Image.fromarray((earth * 255).astype("uint8")).save(folder / "Day.jpg", quality=86)
    Image.open(SOURCES / "night.jpg").resize((1024, 512), Image.LANCZOS).save(folder / "Night.jpg", quality=86)


def place(name, coordinates, component=""):
    """In the engine's axes, where the picture's middle faces -Z."""
    latitude, longitude = coordinates
    direction = (sin(longitude) * cos(latitude), sin(latitude), -cos(longitude) * cos(latitude))
    position = " ".join(f"{RADIUS * part:.4f}" for part in direction)
    return f'  <Object name="{name}" pos="{position}"' + (f">{component}</Object>" if component else "/>")


def sea_waypoint(name, kind):
    legs = [leg for lane in SEA_LANES for leg in zip(lane, lane[1:])]
    neighbours = " ".join(f"#{end if start == name else start}" for start, end in legs if name in (start, end))
    return f'<EarthWaypoint waypointType="{kind}" connectedWaypoints="{neighbours}"/>'


def make_places():
    lines = ["<!-- Written by art/make_globe.py. -->", '<Object name="Places">']
    lines += [place(name, at) for name, at in CITIES.items()]
    lines += [place(f"{name}Airport", at, '<EarthWaypoint waypointType="AirPort"/>') for name, at in AIRPORTS.items()]
    lines += [place(name, at, sea_waypoint(name, "SeaPort")) for name, at in PORTS.items()]
    lines += [place(name, at, sea_waypoint(name, "SeaWaypoint")) for name, at in SEA_WAYPOINTS.items()]
    (ASSETS / "templates" / "globe" / "Places.xml").write_text("\n".join([*lines, "</Object>\n"]))


make_models()
make_pictures()
make_places()
