"""The parts of a person. `make_people.py` puts them together."""
