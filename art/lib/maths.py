"""Small vector, curve and colour functions. All of them take single values or arrays."""

import numpy as np

X, Y, Z = np.eye(3)


def vectors(x, y, z):
    return np.stack(np.broadcast_arrays(x, y, z), axis=-1).astype(float)


def length(v):
    return np.linalg.norm(v, axis=-1)


def unit(v):
    v = np.asarray(v, float)
    return v / np.maximum(length(v), 1e-12)[..., None]


def sin(degrees):
    return np.sin(np.radians(degrees))


def cos(degrees):
    return np.cos(np.radians(degrees))


def mix(a, b, t):
    return np.asarray(a) + (np.asarray(b) - np.asarray(a)) * t


def smoothstep(start, end, x):
    """Rises from 0 at `start` to 1 at `end`, which may lie on either side of it."""
    t = np.clip((np.asarray(x, float) - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def bell(points, centre, radii):
    """1 at the centre, about a third at the radii and nothing at twice that."""
    return np.exp(-length((points - np.asarray(centre)) / radii) ** 2)


def turn(count):
    """The angles of `count` equal steps round a circle."""
    return np.arange(count) * 360 / count


def direction(azimuth, elevation):
    """Azimuth 0 is the front and 90 the model's left."""
    return vectors(sin(azimuth) * cos(elevation), sin(elevation), cos(azimuth) * cos(elevation))


def rotation(axis, degrees):
    cross = np.cross(np.eye(3), unit(axis))
    return np.eye(3) + sin(degrees) * cross + (1 - cos(degrees)) * cross @ cross


def euler(pitch, yaw, roll):
    """Positive angles bow forwards, turn to the left and lean to the right."""
    return rotation(Y, yaw) @ rotation(X, pitch) @ rotation(Z, roll)


def curve(keys, values, at, level_ends=False):
    """A smooth curve through `values` at the rising `keys`. It never overshoots, so equal neighbours make a hold."""
    keys = np.asarray(keys, float)
    columns = np.asarray(values, float).reshape(len(keys), -1)
    spans = np.diff(keys)[:, None]
    slopes = np.diff(columns, axis=0) / spans
    before, after = slopes[:-1], slopes[1:]
    inner = 2 * np.maximum(before * after, 0) / np.where(before * after > 0, before + after, 1)
    end = 0 if level_ends else 1
    tangents = np.vstack([slopes[:1] * end, inner, slopes[-1:] * end])

    flat = np.clip(np.ravel(at), keys[0], keys[-1])
    i = np.clip(np.searchsorted(keys, flat) - 1, 0, len(keys) - 2)
    t = (flat - keys[i])[:, None] / spans[i]
    result = mix(columns[i], columns[i + 1], t * t * (3 - 2 * t))
    result += spans[i] * t * (1 - t) * ((1 - t) * tangents[i] - t * tangents[i + 1])
    return result.reshape(np.shape(at) + np.shape(values)[1:])


def resample(points, count):
    """`count` points on a smooth curve through the given ones."""
    return curve(np.linspace(0, 1, len(points)), points, np.linspace(0, 1, count))


def color(text):
    """The linear colour of "#RRGGBB"."""
    encoded = np.array(list(bytes.fromhex(text[1:]))) / 255
    return np.where(encoded <= 0.04045, encoded / 12.92, ((encoded + 0.055) / 1.055) ** 2.4)
