"""Makes the town's kit in assets/models/kit/, and the grounds and rooms of the levels in assets/models/places/.

Run: blender -b --python art/make_places.py [-- MODEL...]
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

from places import apartment, buildings, cafe, grounds, nature, parts, street

MODELS = {
    "kit/buildings": buildings.KIT,
    "kit/nature": nature.KIT,
    "kit/street": street.KIT,
    "places/square": {"Square": grounds.town_square},
    "places/park": {"Park": grounds.park},
    "places/cafe": {"Cafe": cafe.cafe},
    "places/apartment": {"Apartment": apartment.apartment},
}

for name in sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else MODELS:
    parts.save(name, MODELS[name])
