"""The bedroom. `General` and `InBed` are its two views; the bed and the lamp, under `Shared`, are in both."""

from kit import *

import _bedroom_furniture as furniture
import _bedroom_toys as toys
import _interior as interior
from _bedroom_furniture import MILK

BACK = 44
DADO = 15
BED = (15.4, BACK - furniture.BED_LENGTH - 0.8, 0)
BEDSIDE = (-2.2, BACK - 7.5, 0)
RUG = (-1.5, -2.5, 0.02)

model = Model()
general, in_bed, shared = (model.add(name) for name in ("General", "InBed", "Shared"))


def pattern(name, sprite):
    return Material(name, texture=f"rooms/bedroom_patterns/{sprite}")


def painted(name, sprite, **keys):
    return Material(name, texture=f"rooms/bedroom_pictures/{sprite}", **keys)


def wall(xs, top):
    heights = [*np.arange(DADO, 54, 2.6), top]
    return loft([[(x, BACK, z) for x in xs] for z in heights], closed=False).uv_planar("xz", tile=21)


def floor(xs, ys):
    return loft([[(x, y, 0) for x in xs] for y in ys], closed=False).uv_planar("xy", tile=26)


def panelling(left, right):
    return interior.wainscot(left, right, DADO + 0.8, "ffcfdd").move(y=BACK - interior.WALL_Y)


def day_window():
    woodwork, pane = interior.window(interior.arch(15, 19), 8.5)
    rows = [[(10.4 - width * (1 - t), -1.9 + 0.55 * math.cos(t * 5 * math.pi), z) for t in np.linspace(0, 1, 11)]
            for z, width in spline([(-2, 3.2), (2, 2.8), (5, 1.7), (10, 3.4), (16, 5.2), (21, 6)], 2)]
    curtain = loft(rows, closed=False).gradient("ffdc7a", "fff0b8") + ellipsoid((1.3, 1.1, 0.55), 8, 4).paint(PINK).move(9.6, -2, 5)
    rod = tube([(x, -2.2, 21) for x in (-11, -9, 9, 11)], 0.5, 6).paint(MILK) + furniture.knob(1, PINK).move(11.4, -2.2, 21).mirrored()
    return join(woodwork, (curtain.mirrored() + rod).move(y=-0.4), pane.material(painted("DayView", "view_day", unlit=True)))


def night_window():
    view = flat(circle(6.6, 28)).move(y=-0.15).material(painted("NightView", "view_night", unlit=True))
    return torus(6.9, 1.05, 28, 6).turn(x=90).move(y=-0.6).paint(MILK) + view


def glow_stars():
    """Stickers on the wall and their haloes, all unlit, so that they shine when the light is dimmed."""
    places = [(12.5, 33, 1.2), (17, 37.5, 1.8), (22.5, 33, 1.3), (27.5, 37, 1.6), (11.5, 42, 1.3), (22, 43, 1.1), (31.5, 30, 1.2),
              (-6, 25, 1.1), (-10, 31, 1.5), (-9, 41, 1.2), (35, 40, 1.4), (16, 48, 1.5), (28, 48, 1.2), (3, 47, 1.2), (37, 23, 1.3)]
    stars = [flat(star(size)).turn(y=x * 9).move(x, BACK - 0.3, z) for x, z, size in places]
    haloes = [plane(size * 5, size * 5).turn(x=90).move(x, BACK - 0.15, z) for x, z, size in places]
    return join(stars), join(haloes)


wallpaper, boards = pattern("Wall", "wall_clouds"), pattern("Floor", "floor_boards")
across = [-60, -52, *np.arange(-45, 46, 3), 52, 60]
room = [
    model.add("Wall", wall(across, 82), wallpaper, parent=general),
    model.add("Floor", floor(across, [-80, -50, *np.arange(-37, BACK + 1, 3)]), boards, parent=general),
    model.add("Comoda", furniture.wardrobe(), Material("Comoda"), (-19, BACK - 6.4, 0), parent=general),
    model.add("Osito", toys.teddy(), Material("Osito", outline=0.1, outlineColor="8a5648"), (-16.8, 5, 0.3), (0, 0, 14), parent=general),
    model.add("PencilCase", toys.pencil_case(), Material("PencilCase"), (-6, -30, 0), (0, 0, 10), parent=general),
    model.add("Clutter", [
        panelling(-60, 60),
        day_window().move(0, BACK, 28),
        [toys.star_garland(30, 4.5, 5).move(x, BACK - 1, 60) for x in (-30, 0, 30)],
        toys.bookcase().move(-37.5, BACK - 4.6, 0),
        toys.play_tent().turn(z=-20).move(42, 33, 0),
        toys.ring_tower().move(-27, 12, 0),
        toys.blocks().turn(z=10).move(-21, -19, 0),
        toys.train().turn(z=16).move(15, -15, 0),
    ], parent=general),
]
picture = model.add("Picture", furniture.picture(), painted("Picture", "picture_whale"), (19, BACK, 36.6), parent=general)
model.add("Drawing", plane(9, 9).turn(z=-14), painted("Drawing", "drawing"), (3.5, -33, 0.1), parent=general)

bed = model.add("Bed", [furniture.bed(), furniture.turned_down_sheet()], Material("Bed"), BED, parent=shared)
model.add("Quilt", furniture.quilt(), pattern("Quilt", "quilt_patchwork"), parent=bed)
bedside = model.add("Nightstand", [furniture.nightstand(), furniture.lamp_base().move(z=9.1)], at=BEDSIDE, parent=shared)
lamp = model.add("Lamp", furniture.lamp_shade(), Material("Lamp", unlit=True), np.add(BEDSIDE, (0, 0, 9.1)), parent=shared)

rugs = [polar(lambda a: 0.95 + 0.05 * abs(math.cos(a * 10)), 80), flower(1, 11, 0.14), heart(1, 48),
        rounded(star(1, inner=0.62), 2), flower(1, 8, 0.24, 8)]
model.add("Rug", furniture.rug(rugs[0]), painted("Rug", "rug_rings"), RUG, parent=general)
for number, outline in enumerate(rugs[1:], 2):
    model.mesh(f"Rug{number}", furniture.rug(outline), model["Rug"].shape.materials[0])

beside_bed = [-34, *np.arange(-19, 40, 2.4), 52]
close_up = [
    model.add("InBedWall", wall(beside_bed, 70), wallpaper, parent=in_bed),
    model.add("InBedFloor", floor(beside_bed, [-30, *np.arange(BACK - 48, BACK + 1, 2.4)]), boards, parent=in_bed),
    model.add("InBedClutter", [
        panelling(-36, 52),
        night_window().move(BEDSIDE[0], BACK, 34),
        toys.slippers().turn(z=-20).scale(1.3).move(-1.8, 19, 0),
        toys.books(3).turn(y=90).turn(z=20).move(-15, 28, 2.4),
        toys.blocks().turn(z=-15).move(33, 30, 0),
        toys.train().turn(z=-12).move(-6.3, 9, 0),
    ], parent=in_bed),
]
stars, haloes = glow_stars()
glow = painted("Glow", "glow", unlit=True, transparent=True)
stickers = model.add("GlowStars", stars, Material("GlowStars", "f4ffc0", unlit=True), (-3.8, 0, 0), parent=in_bed)
model.add("StarGlow", haloes, glow, parent=stickers)
model.add("LampGlow", plane(34, 34).turn(x=90), glow, (BEDSIDE[0], BACK - 1.8, 19), parent=in_bed)

# Things take a lighter shade than walls and floors, which keeps their small parts clean.
for view, hung in (room, [picture]), (close_up, []):
    surfaces, things = view[:2], view[2:] + [bed, bedside]
    bake(surfaces, against=things + hung, strength=0.9)
    soften(surfaces, passes=1)
    bake(things, against=surfaces, distance=5, strength=0.45)

model.camera("CameraRoom", (0, -146, 48), pitch=11.4)
model.camera("CameraDecoration", (0, -166, 70), pitch=18.6)
model.camera("CameraInBed", (9.8, -63, 90), pitch=33.6)
model.marker("Pelora", (-1.5, -1, 0.4))
model.marker("PeloraInBed", np.add(BED, (0, 9.6, 3.9)), (-43, 0, 0))
for name, place in dict(HandComoda=(-19, 31, 21), HandOsito=(-17, 1, 6), HandBed=(15.5, 15, 13), HandLamp=(BEDSIDE[0], 31, 18),
                        Zzz=(9, 26, 28), SheepBubble=(13.5, 36, 31)).items():
    model.marker(name, place)
model.save()
