"""Pelora's fur: head, ears, limbs and tail."""

from _pelora_rig import *

FUR, PALE, PAD = "ffbd80", "fff3e0", "ff9fb0"
COAT = Material("Fur", texture="pelora/fur", outline=0.15, outlineColor="a85a4c")
DETAIL = Material("Detail", texture="pelora/fur")


def atlas(x, y):
    """The UV of a pixel of pelora/fur."""
    return x / 768, 1 - y / 512


def painted(shape, color):
    return shape.paint(color).uv(lambda _: atlas(704, 448))


def printed_in_front(shape, pixel_at):
    """Projects a part of the picture on the front, and leaves the back plain."""
    shape = shape.uv(lambda p: atlas(*pixel_at(p)))
    behind = shape.points[shape.triangles].mean(1)[:, 1] > 0
    return shape.but(uvs=np.where(behind[:, None, None], atlas(16, 16), shape.uvs))


def skull():
    profile = [
        (0, 14.5),
        (4.2, 14.75),
        (7.2, 16),
        (8.8, 18.3),
        (8.75, 20.8),
        (8, 23.4),
        (6.2, 25.8),
        (3.4, 27.2),
        (0, 27.6),
    ]
    angles = np.arange(36) * math.tau / 36
    angles += 0.35 * np.sin(angles)  # closer together over the face

    def point(radius, z, angle):
        x, y = -radius * math.sin(angle), 0.82 * radius * math.cos(angle)
        muzzle = 1.15 * math.exp(-((x / 2.7) ** 2) - ((z - 18.7) / 2.0) ** 2)
        return x, y - muzzle * (y < 0), z

    return loft([[point(radius, z, a) for a in angles] for radius, z in spline(profile, 3)])


def head(shape):
    def weights(p):
        puff = smoothstep(5, 8.5, abs(p[0])) * smoothstep(23.5, 18, p[2])
        return {"Head": 1 - puff, "Cheeks": puff}

    # The face takes the light as if it were tipped up, which keeps the muzzle out of the shade.
    front = smoothstep(0.25, 0.8, -shape.normals[:, 1:2])
    normals = shape.normals + front * (-0.1, -0.5, 0.35)
    shape = shape.but(normals=normals / np.linalg.norm(normals, axis=1, keepdims=True))
    return printed_in_front(shape, lambda p: (256 + 25.6 * p[0], 25.6 * (31 - p[2]))).bind(weights)


def ears():
    def cupped(p):
        hollow = 1.25 * math.exp(-((math.hypot(p[0], p[2] + 0.3) / 1.9) ** 3))
        return p + (0, hollow * (p[1] < 0), 0)

    ear = ellipsoid((3, 3.05, 1.5), 24, 8).turn(x=90).deform(cupped)
    ear = printed_in_front(ear, lambda p: (640 + 40 * p[0], 128 - 40 * p[2]))
    return both_sides(ear.move(z=1.9).turn(y=32, z=8).move(EAR), "Ear*")


def tufts():
    def lock(path, radii):
        return painted(tube(spline(path, 2), radii, 7), FUR)

    curl = lock([(-0.2, -1.5, 26.8), (-0.3, -1.7, 28.3), (0.5, -1.8, 29.3), (1.5, -1.8, 29.3)], [0.9, 0.85, 0.5, 0.16])
    wisp = lock([(-0.6, -1.4, 26.8), (-1.2, -1.5, 28), (-2.1, -1.5, 28.5)], [0.8, 0.6, 0.16])
    return (curl + wisp).bind(lambda p: chain(p[2], (27, "Head"), (28.6, "Tuft")))


def arms():
    length = UPPER_ARM + FOREARM
    shaft = [(0, 0.6), (1.05, 0.8), (1.15, 2), (1.2, 2.8), (1.25, 3.6), (1.32, 4.5), (1.46, 5.3)]
    paw = [(1.52 * math.cos(a), length + 1.45 * math.sin(a)) for a in np.radians([0, 28, 58, 90])]
    arm = painted(lathe(shaft + paw, 14), lambda p: mix(FUR, PALE, smoothstep(4.7, 5.5, p[2])))
    beans = [(0, length - 0.25, 0.6), (-0.68, length + 0.5, 0.27), (0, length + 0.78, 0.27), (0.68, length + 0.5, 0.27)]
    pads = []
    for x, z, radius in beans:
        point, normal = arm.hit((x + 0.001, -9, z), (0, 1, 0))
        pads.append(lathe([(radius, -0.03), (0, 0.14)], 9).aim(normal).move(point + normal * 0.04))

    def weights(p):
        return chain((p - SHOULDER) @ REACH, (1.9, "Arm*"), (3.5, "Forearm*"), (5.3, "Paw*"))

    return both_sides((arm + painted(join(pads), PAD).material(DETAIL)).aim(REACH).move(SHOULDER), weights)


def legs():
    profile = [
        (0, 0),
        (1.3, 0.03),
        (1.85, 0.45),
        (1.95, 1.1),
        (1.78, 1.8),
        (1.6, 2.5),
        (1.62, 3.5),
        (1.7, 5),
        (1.2, 6.4),
    ]

    def toed(p):
        return p + (0, min(p[1], 0) * 0.55 * smoothstep(2.6, 0.9, p[2]), 0)

    leg = painted(lathe(profile, 14).deform(toed), lambda p: mix(PALE, FUR, smoothstep(1.5, 2.6, p[2])))
    toes = [
        painted(tube([leg.hit((x, -9, z), (0, 1, 0))[0] - (0, 0.05, 0) for z in (0.45, 0.8, 1.15)], 0.075, 4), "d9987a")
        for x in (-0.55, 0.55)
    ]
    leg = join(leg, join(toes).material(DETAIL)).turn(z=10).move(FOOT)
    return both_sides(leg, lambda p: chain(p[2], (1.4, "Foot*"), (6, "Hips")))


def tail():
    brush = tube(spline(TAIL, 3), [0.8, 0.9, 1.2, 1.65, 2.05, 2.25, 2.1, 1.6, 0.8], 12)
    brush = painted(brush, lambda p: mix(FUR, PALE, smoothstep(12, 12.9, p[2])))
    return brush.bind(lambda p: chain(p[1] + p[2], (11, "Hips"), (14, "Tail"), (23, "TailTip")))
