"""Makes the town's kit in assets/models/kit/, and the grounds and rooms of the levels in assets/models/places/.

Run: blender -b --python art/make_places.py [-- MODEL...]
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

from places import downtown, grocery, gym, hospital, office, restaurant, vehicles
from places import apartment, buildings, cafe, cities, grounds, house_templates, nature, parts, street

MODELS = {
    "kit/buildings": buildings.KIT,
    "kit/madrid": cities.MADRID,
    "kit/new-york": cities.NEW_YORK,
    "kit/cairo": cities.CAIRO,
    "kit/nature": nature.KIT,
    "kit/street": street.KIT,
    "kit/vehicles": vehicles.KIT,
    "places/square": {"Square": grounds.town_square},
    "places/park": {"Park": grounds.park, "Pond": grounds.pond},
    "places/cafe": {"Cafe": cafe.cafe},
    "places/apartment": {"Apartment": apartment.apartment},
    "places/downtown": downtown.KIT,
    "places/hospital": {"Hospital": hospital.hospital},
    "places/office": {"Office": office.office},
    "places/gym": {"Gym": gym.gym},
    "places/restaurant": {"Restaurant": restaurant.restaurant},
    "places/grocery": {"GroceryStore": grocery.grocery_store},
}

for name in sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else MODELS:
    parts.save(name, MODELS[name], nature.add_sway if name == "kit/nature" else None)
    if name in house_templates.FOLDERS:
        house_templates.save(name, MODELS[name])
