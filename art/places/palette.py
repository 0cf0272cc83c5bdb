"""The town's colours."""

from lib.maths import color

WHITE, CREAM, SAND, STONE = color("#FBF7EE"), color("#F6E7C8"), color("#E6CFA5"), color("#D2C3AE")
BUTTER, AMBER, PEACH, ROSE = color("#F6D27C"), color("#F2A93B"), color("#F4B48C"), color("#EE9F9C")
CORAL, BRICK, TILE, RED = color("#E8785C"), color("#C4674B"), color("#CB6A45"), color("#D0483A")
MINT, SAGE, TEAL, PINE = color("#A9D6BC"), color("#8FB58C"), color("#1E948C"), color("#2C6657")
SKY, BLUE, NAVY, LILAC = color("#A6CBE3"), color("#4F8AC0"), color("#33496E"), color("#B79BD8")
OAK, WOOD, WALNUT, SOIL = color("#DDAE74"), color("#B97F4E"), color("#7C5137"), color("#6B4A38")
STEEL, SLATE, IRON, ASPHALT = color("#C3CAD2"), color("#6C7891"), color("#36414F"), color("#85868F")
LEAF, LIME, PINK = color("#56A04E"), color("#8CC45A"), color("#F583A8")

FLOWERS = (PINK, RED, BUTTER, WHITE, LILAC, CORAL)
BRIGHTS = (CORAL, TEAL, AMBER, BLUE, CREAM, ROSE, SAGE, NAVY)
