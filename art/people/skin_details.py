"""Pictures that the app multiplies into the face: white leaves the skin as it is."""

import io

import numpy as np
from PIL import Image

from lib.maths import bell, length, mix, resample, smoothstep

from .head import FACE_SPAN, MOUTH_Y

SIZE = 256
_steps = ((np.arange(SIZE) + 0.5) / SIZE - 0.5) * FACE_SPAN
PLACES = np.stack(np.meshgrid(_steps, -_steps), axis=-1)
FOLDED = np.stack([abs(PLACES[..., 0]), PLACES[..., 1]], axis=-1)  # what is drawn on the left shows on both sides


def _png(color, coverage):
    pixels = mix(255, color, np.clip(coverage, 0, 1)[..., None])
    data = io.BytesIO()
    Image.fromarray(pixels.round().astype(np.uint8)).save(data, "PNG", optimize=True)
    return data.getvalue()


def _dot(centre, radius):
    return smoothstep(radius + 0.001, radius - 0.001, length(PLACES - centre))


def _crease(points, strength):
    path = resample(points, 40)
    fading = np.sin(np.linspace(0.1, np.pi - 0.1, len(path)))
    return np.max([bell(FOLDED, point, 0.0019) * fade for point, fade in zip(path, fading)], axis=0) * strength


def plain():
    return _png((255, 255, 255), np.zeros((SIZE, SIZE)))


def details():
    """PNG files by name."""
    random = np.random.default_rng(5)
    spots = [random.normal((side * 0.062, -0.05), (0.021, 0.008)) for side in (-1, 1) for _ in range(20)]
    freckles = sum(_dot(spot, random.uniform(0.0008, 0.0016)) * random.uniform(0.5, 1) for spot in spots)

    wrinkles = sum(
        _crease(points, strength)
        for points, strength in (
            (((-0.06, 0.062), (0, 0.066), (0.06, 0.062)), 0.6),
            (((-0.05, 0.078), (0, 0.081), (0.05, 0.078)), 0.5),
            (((0.036, -0.033), (0.06, -0.04), (0.085, -0.031)), 0.7),
            (((0.093, -0.008), (0.103, -0.005), (0.112, 0.001)), 0.8),
            (((0.093, -0.015), (0.103, -0.018), (0.111, -0.024)), 0.8),
            (((0.026, -0.058), (0.048, -0.078), (0.057, -0.11)), 0.9),
        )
    )

    x, y = FOLDED[..., 0], FOLDED[..., 1]
    beard_line = np.interp(x, (0, 0.03, 0.06, 0.1, 0.13), (-0.072, -0.074, -0.088, -0.075, -0.03))
    lips = smoothstep(1.25, 0.95, length((FOLDED - (0, MOUTH_Y)) / (0.04, 0.012)))
    stubble = smoothstep(0.006, -0.01, y - beard_line) * (1 - lips) * smoothstep(0.176, 0.168, length(PLACES))

    return {
        "Freckles": _png((196, 150, 118), freckles),
        "RosyCheeks": _png((255, 222, 220), bell(FOLDED, (0.074, -0.056), (0.034, 0.024))),
        "Mole": _png((110, 76, 60), _dot((0.052, -0.074), 0.0026)),
        "Wrinkles": _png((200, 170, 160), wrinkles),
        "Stubble": _png((186, 186, 192), stubble * random.uniform(0.75, 1, x.shape)),
    }
