"""Pelora's features, laid on her head, with the bones that move them."""

from _pelora_body import *

LINE, BROW = "43223f", "b9683f"
EYE_X, EYE_Z, EYE_RADII = 4.0, 21.3, np.array((1.72, 2.05))
LIP = spline([(0, 18.75), (0.45, 18.3), (1.05, 18.22), (1.55, 18.52), (1.75, 18.95)], 2)
JAW_DROP = np.array((0, 0.4, -2.1))  # of the wide open mouth
EYES = Material("Eyes", texture="pelora/eye", unlit=True)


class Face:
    def __init__(self, model, skull):
        self.model, self.skull = model, skull

    def at(self, x, z, lift=0.0):
        return self.skull.hit((x + 1e-4, -20, z), (0, 1, 0))[0] - (0, lift, 0)

    def stroke(self, points, radii, color, lift=0.08, sign=1):
        return tube([self.at(sign * x, z, lift) for x, z in points], radii, 5).paint(color)

    def nose(self):
        button = pillow(rounded([(-1.2, 0.55), (1.2, 0.55), (0, -0.95)], 2), 1).move(self.at(0, 19.75, 0.1))
        glint = ellipsoid((0.28, 0.08, 0.12), 6).move(self.at(-0.2, 19.93, 0.68))
        return (painted(button, "7a3b52") + painted(glint, "ffe3ea")).bind("Head")

    def mouth(self):
        """The lower edge is folded up against the lip, until the jaw pulls it down."""
        head = self.model["Head"]
        self.model.bone("Jaw", self.at(0, 18.3), head)
        self.model.bone("Smile", self.at(0, 18.3), head)
        self.model.marker("Mouth", self.at(0, 17.6) - head.world().translation, parent=head)

        def corner(x):
            return min(abs(x) / LIP[-1, 0], 1) ** 2

        lips = join(self.stroke(LIP, [0.13, 0.15, 0.12], LINE, 0.12, sign) for sign in SIDES.values())
        lips = painted(lips + self.stroke([(0, 19.4), (0, 18.75)], 0.12, LINE, 0.12), "6b3048")
        lips = lips.bind(lambda p: {"Head": 1 - corner(p[0]), "Smile": corner(p[0])})

        half = 1.55
        xs = -half * np.cos(np.linspace(0, math.pi, 15))
        rows = [(1, "6b3048"), (0.9, WHITE), (0.45, WHITE), (0, WHITE)]
        points, pulls, colors, uvs = [], [], [], []
        for depth, color in rows:
            for x in xs:
                top = np.interp(abs(x), *LIP.T)
                drop = math.sqrt(max(1 - (x / half) ** 2, 0))
                points.append(self.at(x, top, 0.1))
                pulls.append(depth * (top - LIP[-3, 1] + 1.9 * drop) / -JAW_DROP[2] * (drop > 0))
                colors.append(rgb(color))
                uvs.append(atlas(576 + 30 * x, 268 + 110 * depth * drop))
        # Rows that coincide would be taken for a crease, so they lie a hair apart.
        inside = loft(np.reshape(points, (len(rows), -1, 3)) + np.arange(4)[:, None, None] * (0, 0, 0.002), False)
        pulls, corners = np.clip(pulls, 0, 1), np.array([corner(p[0]) for p in points])
        inside = inside.but(
            colors=np.array(colors),
            normals=np.tile((0, -0.8, 0.6), (len(points), 1)),
            uvs=np.array(uvs)[inside.triangles],
            weights={"Jaw": pulls, "Smile": (1 - pulls) * corners, "Head": (1 - pulls) * (1 - corners)},
        )
        return lips + inside

    def eye(self, side, sign):
        """Sockets and lids belong to the body's clips; what is in the socket, to the eye clips."""
        model, head = self.model, self.model["Head"]
        pivot = self.at(sign * EYE_X, EYE_Z - 0.5, 0.15)
        facing = (0, 0, sign * 27)
        socket = model.bone(f"Socket{side}", pivot, head, facing)
        model.bone(f"Lid{side}", pivot, head, facing, hidden=True)
        model.bone(f"Eye{side}", pivot, socket)
        model.bone(f"EyeHappy{side}", pivot, socket, hidden=True)
        model.bone(f"EyeShut{side}", pivot, socket, hidden=True)
        model.bone(f"Brow{side}", self.at(sign * 3.7, 24.4), head)
        model.bone(f"Tear{side}", self.at(sign * 5, 19.5, 0.3), head, hidden=True)

        def line(points, radii, color=LINE, lift=0.12):
            drawn = self.stroke(np.add(points, (EYE_X, EYE_Z)), radii, color, lift, sign)
            return drawn.uv(lambda _: (0.35, 0.7))  # the eye's highlight, which is white

        def lashes(*roots):
            return [
                line([(x, z), (x + dx * 0.6, z + dz * 0.35), (x + dx, z + dz)], [0.2, 0.07]) for x, z, dx, dz in roots
            ]

        rings = [(1, 0.03), (0.7, 0.28), (0, 0.38)]
        rim = circle(1, 24) * EYE_RADII
        ball = loft([[self.at(sign * EYE_X + x * r, EYE_Z + z * r, lift) for x, z in rim] for r, lift in rings])
        lash_line = line(
            [EYE_RADII * (math.cos(a), math.sin(a)) for a in np.radians(range(150, 0, -20))], [0.06, 0.2, 0.24, 0.14]
        )
        arch = spline([(-1.6, -0.9), (-0.9, 0.25), (0.1, 0.6), (1.05, 0.2), (1.7, -0.8)], 2)
        bow = spline([(-1.6, -0.2), (-0.8, -0.95), (0.1, -1.15), (1, -0.9), (1.7, -0.15)], 2)
        shut = join(line(bow, [0.14, 0.26, 0.18]), lashes((1.4, -0.55, 0.7, -0.4), (0.8, -1, 0.45, -0.65)))
        tear = lathe([(0, -0.65), (0.45, -0.45), (0.55, 0), (0.25, 0.55), (0, 1)], 8).gradient("8fd4ff", "e6f7ff")
        return [
            join(ball.uv_planar(), lash_line, lashes((1.25, 1.4, 0.85, 0.6), (1.6, 0.7, 0.85, 0.3))).bind(f"Eye{side}"),
            join(line(arch, [0.17, 0.32, 0.2]), lashes((1.2, 0.05, 0.85, 0.4))).bind(f"EyeHappy{side}"),
            shut.bind(f"EyeShut{side}"),
            shut.bind(f"Lid{side}"),
            line(spline([(-0.9, 3.3), (-0.15, 3.42), (0.6, 3.1)], 3), [0.15, 0.17, 0.09], BROW).bind(f"Brow{side}"),
            tear.uv(lambda _: (0.35, 0.7)).move(self.at(sign * 5, 19.2, 0.3)).bind(f"Tear{side}"),
        ]
