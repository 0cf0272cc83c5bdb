"""The head with its eyes, brows and blend shapes, built round the origin.

The skin is one surface. Rings of vertices circle the eyes and the mouth, so that these open and close cleanly, and a
triangulation of evenly spread points fills the rest.
"""

import numpy as np
from mathutils.geometry import delaunay_2d_cdt

from lib import blobs, occlusion
from lib.blobs import blob, melt
from lib.maths import X, Y, Z, bell, color, cos, curve, direction, euler, length, mix, resample
from lib.maths import sin, smoothstep, turn, unit, vectors
from lib.mesh import Mesh, join, pair, smooth_normals
from lib.shapes import disc, ellipsoid, grid_triangles, loft, tube

MIRROR = np.array([-1, 1, 1])
EYE_X, EYE_Y, EYEBALL = 0.058, -0.010, 0.058
EYE_ANGLES, MOUTH_ANGLES = turn(18), turn(20)
LID_THICKNESS = 0.003
MOUTH_Y, MOUTH_WIDTH = -0.095, 0.036
NOSE_Y = -0.048
EAR = np.array([0.134, -0.026, -0.004])
FACE_SPAN = 0.36  # the width and height that the face texture covers

SKIN_SHADE = (0.50, 0.30, 0.27)
BLUSH = (1.0, 0.66, 0.64)
LASH = (0.025, 0.02, 0.025)


def mouth_line(x):
    """The corners are a little raised even at rest."""
    return MOUTH_Y + 0.0095 * np.minimum(abs(x) / MOUTH_WIDTH, 1.15) ** 2


def face_uvs(points):
    """A front view. The back of the head is pushed out to the blank rim of the texture."""
    flat = points[:, :2] * (1, -1) / FACE_SPAN
    return 0.5 + mix(flat, unit(flat + 1e-6) * 0.49, smoothstep(0.02, -0.03, points[:, 2:]))


class Head:
    def __init__(self, is_female):
        self.is_female = is_female
        cranium = blob((0, 0.028, -0.008), (0.134, 0.138, 0.143), 2.15)
        if is_female:
            cheeks = blob((0, -0.046, 0.030), (0.115, 0.098, 0.105), 2.25)
            jaw = blob((0, -0.114, 0.076), (0.048, 0.042, 0.050))
        else:
            cheeks = blob((0, -0.048, 0.028), (0.111, 0.098, 0.107), 2.3)
            jaw = blob((0, -0.116, 0.068), (0.060, 0.044, 0.060), 2.4)
        self.solid = melt(0.022, cranium, cheeks, jaw)

        spot = self.front(EYE_X, EYE_Y)
        ahead = unit(blobs.normals(self.solid, spot) * (1, 0, 1))
        self.eye_axes = np.array([np.cross(Y, ahead), Y, ahead])
        self.eye_centre = spot - ahead * (EYEBALL + 0.001)
        self.nose_tip = self.front(0, NOSE_Y, 0.005 if is_female else 0.008)

    def front(self, x, y, lift=0.0):
        """The point of the face that is seen at (x, y) from the front."""
        return blobs.surface(self.solid, vectors(x, y, 0.04), Z) + vectors(0, 0, lift)

    def scalp(self, azimuth, elevation, lift=0.0):
        points = blobs.surface(self.solid, (0, 0, 0), direction(azimuth, elevation))
        return points + blobs.normals(self.solid, points) * np.asarray(lift)[..., None]

    def mesh(self):
        """The skin and the inside of the mouth, with every blend shape."""
        skin = join(self._skin(), self._nose(), pair(self._ear()))
        occlusion.bake(skin, [self.eyes()], reach=0.035, shade=SKIN_SHADE)
        both_sides = abs(skin.positions * X) + skin.positions * (0, 1, 1)
        skin.tint(BLUSH, bell(both_sides, self.front(0.078, -0.062), 0.034) * (0.8 if self.is_female else 0.5))
        skin.tint(BLUSH, bell(both_sides, self.nose_tip + Z * 0.015, 0.016) * 0.45)
        lashes = self._lash()
        for name, state in (("Blink", {"blink": 1}), ("Smile", {"smile": 1}), ("Brows_Up", {"wide": 1})):
            lashes.shapes[name] = self._lash(**state).positions - lashes.positions
        skin = join(skin, pair(lashes)).material("Head")
        skin.uvs = face_uvs(skin.positions)
        return join(self.add_shapes(skin, self.SKIN_SHAPES), self._mouth_inside().material("Mouth"))

    # Skin

    def _rings(self, **state):
        eye = self._eye_rings(**state)
        return [eye, eye * MIRROR, self._mouth_rings()]

    def _skin(self):
        features = self._rings()
        filler = self._filler([rings[-1] for rings in features])
        positions = np.vstack([rings.reshape(-1, 3) for rings in features] + [filler])
        starts = np.cumsum([0] + [rings.size // 3 for rings in features])
        tables = [start + np.arange(r.size // 3).reshape(r.shape[:2]) for start, r in zip(starts, features)]

        patches = [grid_triangles(table, True)[:, ::turning] for table, turning in zip(tables, (-1, 1, -1))]
        between = _triangulate(positions, [table[-1] for table in tables], np.arange(starts[-1], len(positions)))
        skin = Mesh(positions, np.vstack([*patches, between]))

        # The solid's own normals shade evenly whatever the triangles; the relief of lids and lips is added to them.
        relief = skin.normals - smooth_normals(blobs.surface(self.solid, (0, 0, 0), positions), skin.triangles)
        relief[starts[-1] :] = 0
        for table in tables:
            relief[table[-1]] = 0
            relief[table[:2]] = relief[table[2]]
        skin.normals = unit(blobs.normals(self.solid, positions, 0.01) + relief * 0.7)

        self._paint(skin, tables[:2], tables[2])
        for name, state in (("Blink", {"blink": 1}), ("Smile", {"smile": 1}), ("Brows_Up", {"wide": 1})):
            moved = np.vstack([rings.reshape(-1, 3) for rings in self._rings(**state)] + [filler])
            skin.shapes[name] = moved - positions
        return skin

    def _paint(self, skin, eyes, mouth):
        lid = (0.86, 0.72, 0.74) if self.is_female else (0.92, 0.82, 0.8)
        for eye in eyes:
            skin.colors[eye[0]] = (0.4, 0.22, 0.2)
            skin.colors[eye[1]] = (0.78, 0.58, 0.55)
            skin.colors[eye[2]] = mix(1.0, lid, smoothstep(-0.4, 0.4, sin(EYE_ANGLES))[:, None])
        lip = np.array((0.88, 0.36, 0.44) if self.is_female else (0.90, 0.60, 0.58))
        skin.colors[mouth[0]] = (0.16, 0.04, 0.04)
        skin.colors[mouth[1]] = lip * mix(0.2, 0.7, abs(sin(MOUTH_ANGLES)) ** 0.5)[:, None]
        skin.colors[mouth[2]] = lip * mix(1.08, 0.92, sin(MOUTH_ANGLES) > 0)[:, None]
        skin.colors[mouth[3]] = lip

    def _filler(self, outlines):
        """Points in circles round the nose, closer on the face than behind, ending with the back of the head."""
        rays = [Z[None]]
        for angle in (10, 20, 30, 40, 50, 60, 70, 81, 93, 108, 125, 143, 161):
            around = turn(2 * round(180 * sin(angle) / (9.5 if angle < 100 else 17)))
            rays.append(vectors(sin(around) * sin(angle), cos(around) * sin(angle), cos(angle)))
        points = blobs.surface(self.solid, (0, 0, 0), np.vstack([*rays, -Z]))
        for outline in outlines:
            low, high = outline[:, :2].min(axis=0) - 0.007, outline[:, :2].max(axis=0) + 0.007
            is_covered = length((points[:, :2] - (low + high) / 2) / ((high - low) / 2)) < 1
            points = points[~(is_covered & (points[:, 2] > 0.06))]
        return points

    def _nose(self):
        size = 0.82 if self.is_female else 1.0
        wings = [blob(self.nose_tip + np.multiply((side, -0.3, -0.5), 0.015 * size), 0.0105 * size) for side in (-1, 1)]
        bridge = blob(self.front(0, NOSE_Y + 0.010, -0.006), np.multiply((0.015, 0.032, 0.018), size))
        solid = melt(0.008, blob(self.nose_tip, np.multiply((0.0165, 0.0145, 0.017), size)), bridge, *wings)
        around = turn(14)
        rays = [vectors(sin(around) * sin(a), cos(around) * sin(a), cos(a)) for a in (0, 22, 42, 58, 72, 86, 108)]
        nose = loft(blobs.surface(solid, self.nose_tip - Z * 0.006, rays, reach=0.1), inside=self.nose_tip - Z * 0.02)
        standing_out = smoothstep(0, 0.012, self.solid(nose.positions))[:, None]
        nose.normals = unit(
            mix(blobs.normals(self.solid, nose.positions), blobs.normals(solid, nose.positions), standing_out)
        )
        return nose.tint((0.72, 0.54, 0.5), smoothstep(-0.1, -0.9, nose.normals[:, 1]) * standing_out[:, 0])

    def _ear(self):
        around = turn(12)
        height, width = cos(around) * 0.033, sin(around) * 0.022 * (1 + 0.18 * cos(around))
        rows = ((0.6, -0.016), (1, -0.005), (0.94, 0.004), (0.7, 0.006), (0.5, -0.001), (0, -0.003))
        ear = loft([vectors(out, height * size, width * size) for size, out in rows], inside=-X * 0.006)
        ear.tint_rows([1, 1, (1, 0.9, 0.88), (1, 0.86, 0.84), (0.85, 0.6, 0.56), (0.75, 0.5, 0.46)])
        return ear.scale(0.9 if self.is_female else 1).transform(euler(-8, -38, -8)).move(EAR)

    # Eyes

    def _eye_opening(self, blink=0, smile=0, wide=0):
        """The edge of the left eye's lids, across and up from its middle, starting at the outer corner."""
        across, up = cos(EYE_ANGLES), sin(EYE_ANGLES)
        width, top, bottom, slant = (0.030, 0.0200, 0.0172, 0.002) if self.is_female else (0.028, 0.0182, 0.0158, 0)
        arch = abs(up) ** 1.1
        height = np.where(up > 0, top + 0.003 * wide - 0.001 * smile, -bottom + 0.0075 * smile) * arch
        height = mix(height, -0.009 * arch, blink)
        return np.stack([across * width, height + slant * across - 0.002 * (1 - arch)], axis=-1)

    def _on_eyeball(self, flat, lift):
        depth = np.sqrt(np.maximum(EYEBALL**2 - length(flat) ** 2, 0)) + lift
        return self.eye_centre + vectors(flat[..., 0], flat[..., 1], depth) @ self.eye_axes

    def _eye_rings(self, **state):
        opening = self._eye_opening(**state)
        up = sin(EYE_ANGLES)
        outline = np.stack([cos(EYE_ANGLES) * 0.042, up * np.where(up > 0, 0.037, 0.031)], axis=-1)
        rings = [self._on_eyeball(opening * 0.98, -0.001), self._on_eyeball(opening, LID_THICKNESS)]
        for share, settled in ((0.33, 0.45), (0.62, 0.85), (1, 1)):
            flat = mix(opening, outline, share)
            lid = self._on_eyeball(flat, LID_THICKNESS + 0.0008)
            skin = blobs.surface(self.solid, self._on_eyeball(flat, -0.03), self.eye_axes[2])
            is_sunk = (skin - lid) @ self.eye_axes[2] > 0
            rings.append(mix(lid, skin, 1 if share == 1 else (is_sunk * settled)[:, None]))
        return np.array(rings)

    def _lash(self, **state):
        """A dark line on the upper lid, thickest towards the outer corner."""
        edge = self._eye_opening(**state)[: len(EYE_ANGLES) // 2 + 1]
        flick, thickness = ((0.008, 0.005), 0.0031) if self.is_female else ((0.003, -0.001), 0.0019)
        path = self._on_eyeball(np.vstack([edge[0] + flick, edge]), LID_THICKNESS + 0.001)
        path[0] += self.eye_axes[2] * 0.008 * self.is_female
        widths = curve((0, 0.12, 0.35, 0.8, 1), (0.05, 0.9, 1, 0.6, 0.15), np.linspace(0, 1, len(path))) * thickness
        return tube(path, widths, widths * 0.7, sides=4, up=self.eye_axes[2]).tint(LASH)

    def _eye_disc(self, radii, centre, lift=0.0, sides=16):
        mesh = disc(radii, sides)
        mesh.positions = self._on_eyeball(mesh.positions[:, :2] + centre, lift)
        mesh.normals = unit(unit(mesh.positions - self.eye_centre) + Z * 1.5)
        return mesh

    def eyes(self):
        radius = 0.0188 if self.is_female else 0.0172
        centre = np.array([-0.003, 0.0016])
        white = self._eye_disc((radius, 0.028, 0.04, 0.051), centre).tint_rows([1, 0.95, 0.75, 0.6])
        white.tint((0.55, 0.55, 0.62), smoothstep(0.002, 0.024, white.positions[:, 1] - EYE_Y))
        pupil = self._eye_disc((0, radius * 0.52), centre).tint(0.004)
        iris = self._eye_disc(np.multiply((0.52, 0.6, 0.84, 1), radius), centre).tint_rows([0.45, 1, 0.9, 0.12])
        iris.tint(0.25, smoothstep(-0.008, 0.014, iris.positions[:, 1] - EYE_Y))

        def glints(side):
            """Both eyes catch the light on the same side."""
            large = self._eye_disc((0, 0.0040), centre + (0.0062 * side, 0.0066), 0.0006, sides=10)
            small = self._eye_disc((0, 0.0018), centre - (0.0066 * side, 0.0068), 0.0006, sides=6)
            return join(large, small).bind("EyeLeft").material("Sclera")

        ball = join(join(white, pupil).material("Sclera"), iris.material("Iris")).bind("EyeLeft")
        return join(pair(ball), glints(1), glints(-1).mirrored())

    def eyebrows(self):
        def brow(thickness=1.0, raised=0.0):
            arch = (0.036, 0.043, 0.042, 0.030) if self.is_female else (0.034, 0.040, 0.039, 0.029)
            x, y = resample(list(zip((0.025, 0.046, 0.072, 0.095), arch)), 7).T
            x[1], x[-2] = x[0] + 0.003, x[-1] - 0.007
            widths = np.array((0.1, 0.85, 1, 1, 0.9, 0.55, 0.05)) * thickness * (0.0044 if self.is_female else 0.007)
            path = self.front(x, y + raised * (1.3 - 6 * x), 0.0012)
            return tube(path, widths, np.minimum(widths, 0.0035), sides=6, up=blobs.normals(self.solid, path))

        mesh = brow()
        shapes = {"Eyebrow_Big": brow(thickness=1.6), "Brows_Up": brow(raised=0.015), "Smile": brow(raised=0.004)}
        mesh.shapes = {name: shape.positions - mesh.positions for name, shape in shapes.items()}
        return pair(mesh).tint(0.6).material("Eyebrows")

    # Mouth

    def _mouth_rings(self):
        across, up = cos(MOUTH_ANGLES), sin(MOUTH_ANGLES)
        upper, lower, pout = (0.0068, 0.0105, 0.004) if self.is_female else (0.0052, 0.0085, 0.003)
        bow = 1 - 0.2 * np.exp(-((across / 0.2) ** 2))
        lips = np.where(up > 0, upper * bow, -lower) * abs(up) ** 1.5
        rows = (  # extra width, height above the line between the lips, lift
            (0, up * 0.00002, -0.0018),
            (0.0012, up * 0.0016, pout * abs(up) * 0.4 - 0.0006),
            (0.0012, lips * 0.55 + up * 0.0008, pout * abs(up) - 0.0005),
            (0.0016, lips + up * 0.0008, pout * abs(up) * 0.5),
            (0.0032, lips + up * 0.0026, pout * abs(up) * 0.25),
        )
        line = mouth_line(across * MOUTH_WIDTH)
        rings = [self.front(across * (MOUTH_WIDTH + extra), line + height, lift) for extra, height, lift in rows]
        outline = self.front(across * (MOUTH_WIDTH + 0.018), MOUTH_Y + 0.002 + up * np.where(up > 0, 0.02, 0.027))
        return np.array([*rings, outline])

    def _mouth_inside(self):
        lips = self._mouth_rings()[0]
        middle = self.front(0, MOUTH_Y)
        hollow = lips + vectors(0, sin(MOUTH_ANGLES) * 0.012, -0.02)
        back = np.tile(middle - Z * 0.06, (len(lips), 1))
        cavity = loft([lips, hollow, back]).flip().tint_rows([color("#6B2429"), color("#451419"), 0.005])
        self.add_shapes(cavity, (*self.BEARD_SHAPES, "SHAPE_Lips_Small"))

        x = np.linspace(-1, 1, 9) * MOUTH_WIDTH * 1.02
        edge = mouth_line(x) * 0.7 + MOUTH_Y * 0.3
        rows = [self.front(x, edge + up, -0.008) for up in (0.012, 0.0, -0.0056)]
        teeth = loft(rows, closed=False, inside=middle - Z).tint_rows([0.6, 0.95, 0.9])
        teeth.tint(0.3, smoothstep(0.018, 0.04, abs(teeth.positions[:, 0])))
        teeth.normals[:] = Z
        teeth.shapes["Smile"] = teeth.positions * X * 0.1 + Y * abs(teeth.positions[:, :1]) ** 2 * 3

        tongue = ellipsoid(middle + (0, -0.003, -0.03), (0.021, 0.008, 0.017), 8, 4).tint(color("#D9666B"))
        tongue.shapes["Mouth_Open"] = np.tile((0, -0.019, -0.001), (len(tongue.positions), 1))
        return join(cavity, teeth, tongue)

    # Blend shapes: offsets as functions of the place, so that a beard moves as the skin beneath it does

    def _parting(self, points):
        """1 on the lower lip and the jaw, -1 on the upper lip and above, 0 level with the corners of the mouth."""
        x, y, z = points.T
        below = mouth_line(x) - y
        between_corners = np.maximum(1 - (x / MOUTH_WIDTH) ** 2, 0) ** 0.42
        return np.sign(below) * np.maximum(between_corners, smoothstep(0, 0.04, abs(below)))

    def _mouth_open(self, points):
        x, y, z = points.T
        parting = self._parting(points)
        near_lips = bell(points, self.front(0, MOUTH_Y), (0.055, 0.035, 0.08))
        jaw = np.where(parting > 0, mix(0.2, 1, parting), 0.2 * (1 + parting))
        jaw *= smoothstep(-0.02, 0.09, z) * smoothstep(0.17, 0.03, abs(x))
        upper_lip = np.maximum(-parting, 0) * bell(points, self.front(0, MOUTH_Y), (0.05, 0.018, 0.08))
        return vectors(-x * near_lips * 0.12, upper_lip * 0.003 - jaw * (0.013 + 0.01 * near_lips), -jaw * 0.005)

    def _smile(self, points):
        x = points[:, 0]
        near_lips = bell(points, self.front(0, MOUTH_Y), (0.085, 0.03, 0.09))
        corners = near_lips * np.minimum(abs(x) / MOUTH_WIDTH, 1.2) ** 2
        grin = self._parting(points) * bell(points, self.front(0, MOUTH_Y), (0.06, 0.026, 0.08))
        lift = corners * 0.011 - np.where(grin > 0, 0.0075, 0.0015) * grin
        return vectors(x * near_lips * 0.26, lift, -corners * 0.005) + self._cheeks(
            points, -0.058, (0.004, 0.005, 0.004)
        )

    def _cheeks(self, points, height, offset, radius=0.03):
        left = bell(points, self.front(0.085, height), radius)[:, None] * offset
        right = bell(points * MIRROR, self.front(0.085, height), radius)[:, None] * offset
        return left + right * MIRROR

    def _on_nose(self, points):
        return (smoothstep(0, 0.006, self.solid(points)) * (length(points - self.nose_tip) < 0.045))[:, None]

    def _shape_offsets(self, points):
        nose = self._on_nose(points)
        from_nose = (points - self.front(0, NOSE_Y)) * nose
        ears = (smoothstep(0, 0.004, self.solid(points)) * (abs(points[:, 0]) > 0.11))[:, None]
        ear_roots = vectors(np.sign(points[:, 0]) * (EAR[0] - 0.006), EAR[1], EAR[2] + 0.012)
        lips = bell(points, self.front(0, MOUTH_Y), (0.06, 0.02, 0.05))[:, None]
        from_lip_line = vectors(points[:, 0] * 0.1, (points[:, 1] - mouth_line(points[:, 0])) * 0.5, 0.001)
        jowls = self._cheeks(points, -0.105, (0.004, -0.007, 0), (0.04, 0.04, 0.07))
        return {
            "Mouth_Open": self._mouth_open(points),
            "Smile": self._smile(points),
            "SHAPE_Nose_Big": from_nose * (0.42, 0.25, 0.3),
            "SHAPE_Nose_Small": from_nose * (-0.1, -0.12, -0.25),
            "SHAPE_Nose_Point": nose * bell(points, self.nose_tip + Z * 0.018, 0.014)[:, None] * (0, 0.002, 0.011),
            "SHAPE_Cheek_Big": self._cheeks(points, -0.088, (0.018, -0.006, 0.003), (0.05, 0.05, 0.09)),
            "SHAPE_Cheek_Small": self._cheeks(points, -0.088, (-0.008, 0.002, -0.001), (0.05, 0.05, 0.09)),
            "SHAPE_Chin_Big": bell(points, (0, -0.17, 0.09), (0.06, 0.032, 0.06))[:, None] * (0, -0.022, 0.018),
            "SHAPE_Ear_Big": (points - ear_roots) * ears * 0.32,
            "SHAPE_Lips_Small": -from_lip_line * lips,
            "SHAPE_Elder": jowls + self._cheeks(points, -0.06, (-0.003, -0.002, -0.003), 0.022) + from_nose * 0.1,
        }

    BEARD_SHAPES = ("Mouth_Open", "Smile", "SHAPE_Cheek_Big", "SHAPE_Cheek_Small", "SHAPE_Chin_Big", "SHAPE_Elder")
    SKIN_SHAPES = (
        *BEARD_SHAPES,
        *("SHAPE_Nose_Big", "SHAPE_Nose_Small", "SHAPE_Nose_Point", "SHAPE_Ear_Big", "SHAPE_Lips_Small"),
    )

    def add_shapes(self, mesh, names):
        offsets = self._shape_offsets(mesh.positions)
        for name in names:
            mesh.shapes[name] = mesh.shapes.get(name, 0) + offsets[name]
        return mesh


def _triangulate(positions, holes, filler):
    """Triangles between the outlines of the holes and the filler points, of which the last is the back pole."""
    indices = np.concatenate([*holes, filler[:-1]])
    rays = unit(positions[indices])
    stereographic = rays[:, :2] / (1 + rays[:, 2:])
    local = {index: place for place, index in enumerate(indices)}
    edges = [(local[a], local[b]) for hole in holes for a, b in zip(hole, np.roll(hole, 1))]
    _, _, faces, sources, _, _ = delaunay_2d_cdt(stereographic.tolist(), edges, [], 0, 1e-7)
    triangles = [[indices[sources[corner][0]] for corner in face] for face in faces]

    sides = {(a, b) for triangle in triangles for a, b in zip(triangle, np.roll(triangle, -1))}
    back = [[b, a, filler[-1]] for a, b in sorted(sides) if (b, a) not in sides]
    return [triangle for triangle in triangles if not any(set(triangle) <= set(hole) for hole in holes)] + back
