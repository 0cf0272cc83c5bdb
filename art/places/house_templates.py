"""Writes assets/templates/town/houses/: each house of a kit with its windows, sign, chimney and snow wired up."""

from lib import ASSETS

from .buildings import GROUND_FLOOR, ROOMS, STOREY, STYLES

FOLDERS = {"kit/buildings": "generic", "kit/madrid": "madrid", "kit/new-york": "new-york", "kit/cairo": "cairo"}
WITHOUT_CHIMNEYS = {"kit/cairo"}
CHIMNEY_HEIGHT = 3.8


def override(name, content="", attributes=""):
    start = f'<Override name="{name}" tag="DoNotSimplifyMesh"{attributes}'
    return f"{start}>{content}</Override>" if content else f"{start}/>"


def lines_of(model, name, style):
    window = '<BuildingWindow glassRenderer="."/>'
    yield '<DynamicContent content="#Snow" onlyInSnowCoverages="Light Moderate Heavy"/>'
    yield from (override(f"Rooms{room}", window) for room in range(ROOMS))
    if style.goods:
        kind = "Cafe" if name == "CoffeeHouse" else "Shop"
        yield override(
            "Front", f'<BuildingWindow windowType="{kind}" glassRenderer="." windowShutterRenderer="#Shutter"/>'
        )
        yield override("Shutter", attributes=' active="false"')
        yield f'<Object name="Sign" template="town/signs/ShopSign" texts="signs/{name}" pos="0 3.33 0.28"/>'
    else:
        yield override("Front", window)
    if model not in WITHOUT_CHIMNEYS:
        height = GROUND_FLOOR + STOREY * style.storeys + CHIMNEY_HEIGHT
        yield f'<Object name="Chimney" pos="2.4 {height:g} -3.4"><BuildingChimney smokeSpawnPoint="."/></Object>'


def save(model, kit):
    folder = ASSETS / "templates/town/houses" / FOLDERS[model]
    folder.mkdir(parents=True, exist_ok=True)
    for name in STYLES:
        body = "".join(f"  {line}\n" for line in lines_of(model, name, kit[name].args[0]))
        root = f'<Object name="{name}" template="models/{model}#{name}">'
        (folder / f"{name}.xml").write_text(f"<!-- Written by art/make_places.py. -->\n{root}\n{body}</Object>\n")
