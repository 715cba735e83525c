"""What toppings, decorations and the factory's shelves have in common."""

from _trinkets import *

RAINBOW = ("ff6b81", "ffa04d", "ffdd55", "7ddc82", "62b8ff", "b08cff")
CHOCOLATE = "8a5340"
BLOT = Material("Blot", "5b355055", "models/shadow", unlit=True, transparent=True)


def swirl(radius, height, color=SNOW, ribs=6, rows=7):
    """Piped cream, standing on z = 0."""
    width = curve([(0, 0.8), (0.2, 1), (0.55, 0.68), (0.8, 0.28), (1, 0)])
    angles = np.arange(ribs * 4) * math.tau / (ribs * 4)
    ridge = 0.8 + 0.2 * np.abs(np.cos(angles * ribs / 2))
    rings = [
        np.stack([np.cos(angles + 1.5 * t), np.sin(angles + 1.5 * t), angles * 0], 1)
        * (ridge * width(t) * radius)[:, None]
        + (0, 0, t * height)
        for t in np.linspace(0, 1, rows)
    ]
    cream = loft(rings)
    shades = np.append(np.tile((1 - ridge) * 2.2, rows - 1), 0)
    return cream.but(colors=np.array([mix(color, darker(color, 0.22), amount) for amount in shades]))


def two_sided(face):
    """For garnish on something flat that is seen from behind as the cake turns."""
    return face + face.turn(z=180)


def blot(width):
    return plane(width, width).move(z=0.06).material(BLOT)


def pinwheel(radius, colors, depth=0.7):
    """A round sweet with curved stripes, facing the viewer."""
    stripes, steps = 6, 3
    lens = pillow(circle(radius, stripes * steps), depth, 3)
    sector = 360 / stripes
    lens = lens.paint_faces(lambda p: colors[int((math.degrees(math.atan2(p[0], p[2])) % 360) // sector) % len(colors)])

    def twisted(p):
        return np.array(rotation((0, 110 * math.hypot(p[0], p[2]) / radius, 0)).to_matrix()) @ p

    return lens.but(points=np.array([twisted(p) for p in lens.points]))


def cupcake(case, cream):
    """Stands on z = 0, about 5 tall."""
    paper = lathe([(1.3, 0), (1.9, 2), (0, 2)], 16, flutes=8, depth=0.1).gradient(darker(case, 0.1), lighter(case))
    return join(paper, swirl(2.2, 2.9, cream, 5, 5).move(z=1.8), bead(0.55, RED, 6).move(z=4.7))
