"""The kitchen: the sink under its window, the oven, the table, and every hanger."""

from _kitchen_furniture import *
from _treats import apple, banana

COUNTER_HEIGHT, COUNTER_DEPTH = 15, 10
FRONT_Y = WALL_Y - COUNTER_DEPTH
SINK_AT, SINK_WIDTH = (-18.5, FRONT_Y, 0), 14
OVEN_AT, OVEN_WIDTH = (18.7, FRONT_Y, 0), 14
TABLE_AT, TABLE_HEIGHT, TABLE_RADIUS = (-15.4, -2, 0), 9, 5.6
WINDOW_AT = (-14.5, WALL_Y, 28.5)
CURTAINS_AT, CURTAINS_SIZE = (-14.5, WALL_Y - 2.8, 47), (10.8, 20)
HANGER_AT = (13, WALL_Y - 0.3, 39)
SHELF_HEIGHT = 45.5


# The units stand on z = 0 with their fronts on y = 0.


def carcass(width, color, top=WOOD):
    body = box((width, COUNTER_DEPTH, COUNTER_HEIGHT - 2), 0.6).gradient(color, lighter(color, 0.15))
    plinth = box((width, COUNTER_DEPTH - 2, 2), 0).paint(darker(color, 0.25))
    worktop = box((width + 0.5, COUNTER_DEPTH + 1.4, 1.6), 0.6).paint(top)
    parts = join(body.move(z=COUNTER_HEIGHT / 2 + 0.2), plinth.move(z=1), worktop.move(z=COUNTER_HEIGHT - 0.8))
    return parts.move(y=COUNTER_DEPTH / 2)


def panel(width, height, color):
    return relief(rounded_rect(width, height, 0.9, 2), 0.5).paint(lighter(color, 0.35))


def cupboards(left, right, count, color="ffe9d2"):
    """Pale, so that the sink, the oven and Pelora stand out."""
    width = (right - left) / count
    door = panel(width - 1.2, 7.4, color) + button(heart(1, 12), 0.4).move(0, -0.5, 1.2).paint(MINT)
    drawer = panel(width - 1.2, 2.6, color) + dot(0.6, MINT).move(y=-0.5)
    fronts = [(door.move(z=5.8) + drawer.move(z=11.5)).move(x=(i + 0.5 - count / 2) * width) for i in range(count)]
    return join(carcass(right - left, color), fronts).move((left + right) / 2, FRONT_Y, 0)


def splashback():
    tile = relief([(-1.8, -1.6), (1.8, -1.6), (1.8, 1.6), (-1.8, 1.6)], 0.3)
    tiles = [
        tile.move(3.7 * column, WALL_Y - 0.1, COUNTER_HEIGHT + 1.6 + 3.3 * row).paint(
            "ffd0dc" if (row + column) % 2 else SNOW
        )
        for column in range(-14, 8)
        for row in range(2)
    ]
    grout = moulding(-HALF_WIDTH, HALF_WIDTH, [(0.1, 0), (0.1, 21.5)], cell=60).paint("f3dfe2")
    rail = moulding(-HALF_WIDTH, HALF_WIDTH, [(0.1, 21.4), (0.9, 21.7), (0.9, 22.4), (0, 22.8)]).paint(SNOW)
    return join(tiles, grout, rail)


def plate(radius, color):
    """Stands on its edge."""
    return relief(circle(radius, 16), 0.3).paint(color) + flat(circle(radius * 0.66, 14)).move(y=-0.33).paint(SNOW)


def sink():
    color = "8fb4ff"
    doors = (panel(5.8, 7.4, color) + dot(0.65, SUN).move(-1.7, -0.5, 1.8)).move(3.3, 0, 5.8).mirrored()
    outline = rounded_rect(12.4, 9.6, 2.2)
    section = [(0.9, 10.4), (0.98, 11.2), (1, 16), (0.96, 16.7), (0.87, 16.7), (0.83, 15.6)]
    basin = loft([[(x * k, y * k + 2.8, z) for x, y in outline] for k, z in section]).paint(WHITE)
    water = flat(outline * 0.86).turn(x=-90).move(0, 2.8, 16.1).paint("7fd6f5")
    drop = (
        button(rounded([(0, 2), (-1.4, -0.4), (-0.7, -1.3), (0.7, -1.3), (1.4, -0.4)]), 0.3)
        .move(0, -2, 13.4)
        .paint("6fcdf5")
    )
    spout = tube(upright([(0, 15), (0, 19), *(arc(2, 180, -10, 8) + (2, 22))]), 0.72, 8).turn(z=-35).paint(GOLD)
    taps = [
        (cylinder(0.5, 2.6, 0.1, 6).paint(GOLD) + bead((1.1, 1.1, 0.8), c).move(z=3)).move(x, 0, 15)
        for x, c in ((-2.8, RED), (2.8, SKY))
    ]
    drip = bead((0.45, 0.45, 0.7), "6fcdf5").move(3.25, -2.3, 19.6)
    foam = [
        bead(r, "f2fbff").move(x, y, z)
        for r, x, y, z in (
            (1.3, -3.6, 0.6, 16.8),
            (1, -2, -0.2, 16.7),
            (0.9, 4.2, 0, 16.8),
            (0.6, -0.7, 0.4, 16.6),
            (0.55, -4.8, 1, 19.6),
        )
    ]
    plates = [plate(2.6, PINK).turn(x=-12).move(-2.6, 3.6, 17.4), plate(2.1, MINT).turn(x=-12).move(3, 2.4, 16.6)]
    return join(
        carcass(SINK_WIDTH, color), doors, basin, water, drop, join(spout, taps, drip).move(-0.6, 8.4, 0), foam, plates
    )


def oven():
    color = "ff8aa3"
    door = panel(12, 8.6, "ffd9e0").move(z=6.3)
    glow = button(rounded_rect(9.4, 5.6, 1.6), 0.2).paint(
        lambda p: mix("fff0a8", "f59a5b", math.hypot(p[0] / 5, p[2] / 3))
    )
    tier = relief(rounded_rect(5, 2.2, 0.5, 2), 0.3).move(z=-1.1).paint("b9744f")
    icing = [dot(0.85, SNOW).move(x, -0.25, -0.1) for x in np.linspace(-1.8, 1.8, 4)]
    baking = join(tier, icing, dot(0.6, RED).move(0, -0.4, 1.1)).move(y=-0.2)
    handle = tube([(-4.2, 0, 0), (-4, -1.2, 0), (4, -1.2, 0), (4.2, 0, 0)], 0.42, 6).move(0, -0.4, 9.7).paint(GOLD)
    dials = [dot(0.85, c, 10).move(x, 0, 12.1) for x, c in zip(np.linspace(-4.5, 4.5, 4), (SNOW, SUN, MINT, SNOW))]
    rings = [cylinder(2.5, 0.5, 0.2, 14).move(x, 4, COUNTER_HEIGHT).paint("8a7096") for x in (-3.4, 3.4)]
    return join(
        carcass(OVEN_WIDTH, color, top=SNOW),
        door,
        (glow + baking).move(0, -0.52, 5.6),
        handle,
        dials,
        rings,
        stockpot().move(-3.3, 4, COUNTER_HEIGHT + 0.5),
        teapot(SUN).move(3.5, 4, COUNTER_HEIGHT + 0.5),
    )


def stockpot():
    pot = lathe([(2.2, 0), (2.7, 0.6), (2.7, 3.8)], 14).paint(MINT)
    lid = lathe([(2.7, 3.7), (3, 4), (2, 4.8), (0, 5.1)], 14).paint(lighter(MINT))
    ears = tube([(2.6, -0.7, 2.8), (3.4, 0, 2.9), (2.6, 0.7, 2.8)], 0.3, 5).paint(SNOW).mirrored()
    spots = [
        stuck_on(pot, flat(circle(0.42, 8)), (x, -9, z), (0, 1, 0), 0.05)
        for x, z in ((-1.6, 2.6), (0, 2.7), (1.6, 2.6), (-0.8, 1.3), (0.8, 1.3))
    ]
    return join(pot, lid, ears, spots, bead(0.65, CORAL).move(z=5.5))


def teapot(color):
    belly = lathe([(1.5, 0), (2.3, 0.9), (2.3, 2.3), (1.4, 3.5), (0, 3.9)], 12).gradient(color, lighter(color))
    spout = tube(upright([(1.8, 1.2), (2.8, 1.9), (3.3, 3.2)]), (0.7, 0.35), 6).paint(color)
    handle = tube(upright(arc(1.8, -10, 190, 8) + (0, 3.8)), 0.28, 5).paint(CORAL)
    return join(belly, spout, handle, bead(0.5, CORAL, 6).move(z=4.1), blossom(0.9, SNOW, CORAL).move(0, -2.35, 1.6))


def fridge():
    color, width = "c3b0fb", 16
    body = box((width, 11, 33), 2, steps=4).move(0, 5, 17).gradient(color, lighter(color, 0.15))
    doors = [
        relief(rounded_rect(width - 2.4, height, 1.6), 0.7).move(0, -0.4, z).paint(lighter(color))
        for height, z in ((19, 11.6), (10, 26.8))
    ]
    handles = [tube([(-5.2, -1.7, z), (-5.2, -1.7, z + 4)], 0.5, 6).paint(SNOW) for z in (15, 23.5)]
    magnets = [
        button(star(1.5), 0.5).move(-1.5, -1.1, 28.5).paint(SUN),
        button(heart(1.4, 16), 0.5).move(-1.2, -1.1, 16).paint(CORAL),
        blossom(1.5, MINT).move(2.5, -1.1, 11),
    ]
    return join(body, doors, handles, magnets, potted_plant(2, CORAL, 5).move(-2.5, 4, 33.5))


def jar(color, lid, height):
    glass = lathe([(1.4, 0), (1.8, 0.5), (1.8, height - 0.8), (1.3, height)], 10).gradient(color, lighter(color))
    label = button(circle(0.95, 10), 0.2, 1).paint(SNOW) + flat(heart(0.55, 12)).move(y=-0.22).paint(color)
    return join(glass, cylinder(1.65, 0.9, 0.3, 10).move(z=height - 0.1).paint(lid), label.move(0, -1.8, height * 0.48))


def shelf():
    board = box((23, 4.6, 1.1), 0.45).move(z=-0.55).paint(WOOD)
    lace = [dot(1.15, SNOW).scale(1, 0.3, 1).move(x, -1.8, -1) for x in np.linspace(-10, 10, 10)]
    goods = [jar(RED, SNOW, 4.2).move(x=-8.5), jar(APRICOT, MINT, 5.4).move(x=-4.2), jar(LILAC, SUN, 3.6)]
    return join(
        board, lace, goods, plate(2.7, SKY).turn(x=-10).move(4.6, 1.2, 2.6), potted_plant(1.6, PINK, 5).move(x=9)
    )


def pegboard():
    """Calm ground for whatever hangs there, however busy the wallpaper."""
    outline = rounded_rect(23.5, 16.5, 2.5)
    holes = [
        flat(circle(0.25, 6)).move(x, -0.25, z).paint("f0d3b8")
        for x in np.linspace(-10.4, 10.4, 9)
        for z in (-6, -3, 0, 3)
    ]
    rim = tube(upright(outline, -0.2), 0.55, 5, closed=True).paint(WOOD)
    return join(flat(outline).move(y=-0.2).gradient("fffaf0", "ffe9d6"), holes, rim)


def pendant(color, bulb):
    """Hangs from far above its rim."""
    shade = lathe([(4, 0), (3.6, 1.8), (2.2, 3.4), (0.7, 4), (0.6, 5.2)], 32, flutes=8, depth=0, scallop=0.5)
    flex = tube([(0, 0, 5), (0, 0, 30)], 0.2, 4).paint(WOOD)
    return join(shade.gradient(color, lighter(color)), flex, bead(1.4, "fff3a8").move(z=-0.5).material(bulb))


def clock():
    marks = [dot(0.32, pastel(i), 6).move(x, -0.7, z) for i, (x, z) in enumerate(arc(2.4, 0, 330, 12))]
    hands = tube([(-1.1, -0.8, 0.8), (0, -0.8, 0)], 0.2, 4) + tube([(0, -0.8, 0), (1.3, -0.8, 1.3)], 0.2, 4)
    return join(
        relief(flower(4.6, 10, 0.2, 4), 0.3).paint(CORAL),
        relief(circle(3.1), 0.4).move(y=-0.3).paint(SNOW),
        marks,
        hands.paint(INK),
    )


def table_setting():
    """A bowl of fruit and a mug, low enough to leave the sink in view."""
    bowl = lathe([(1.2, 0), (1.3, 0.3), (2.6, 1.2), (2.9, 1.9), (2.6, 1.9), (0, 1.2)], 14).gradient(
        SKY, lighter(SKY, 0.6)
    )
    fruit = [
        join(apple()).scale(0.45).move(-1, -0.7, 2.4),
        join(banana()).scale(0.62).turn(y=15).move(0.6, 0.6, 2.8),
        bead(1.1, "ffa04d", 10).move(1.1, -1, 2.1),
    ]
    return join(bowl, fruit).move(-1.2, 0.4, 0) + mug(SUN).scale(0.7).move(3, -1.6, 0)


model = Model()

wall_node = model.add("Wall", wall(21, tile=12), Material("Wall", texture="rooms/kitchen_patterns/wall_cherries"))
floor_node = model.add("Floor", floor(), Material("Floor", texture="rooms/kitchen_patterns/floor_checks"))
drapes = Material("Curtains", texture="rooms/kitchen_patterns/curtains_gingham", doubleSided=True)
curtains_node = model.add("Curtains", curtains(*CURTAINS_SIZE), drapes, at=CURTAINS_AT)
hangers = add_variants(model, "Hanger", [make() for make in HANGERS], Material("Hanger", gloss=0.3), at=HANGER_AT)

sink_node = model.add("Sink", sink(), Material("Sink", gloss=0.4), at=SINK_AT)
oven_node = model.add("Furnace", oven(), Material("Furnace", gloss=0.4), at=OVEN_AT)
table = model.add(
    "Table",
    pedestal(TABLE_HEIGHT - 1, 3).paint(WOOD) + table_setting().move(z=TABLE_HEIGHT),
    Material("Table", gloss=0.3),
    at=TABLE_AT,
)
linen = Material("Tablecloth", texture="rooms/kitchen_patterns/cloth_dots", doubleSided=True)
model.add("Tablecloth", round_cloth(TABLE_RADIUS, 3.2, 10), linen, at=(0, 0, TABLE_HEIGHT), parent=table)

woodwork, pane = window(rounded_rect(17, 17, 1.5) + (0, 8.5), 8)
fittings = model.add(
    "Fittings",
    [
        cupboards(-HALF_WIDTH, SINK_AT[0] - SINK_WIDTH / 2 - 0.2, 4),
        cupboards(SINK_AT[0] + SINK_WIDTH / 2 + 0.2, OVEN_AT[0] - OVEN_WIDTH / 2 - 0.2, 3),
        fridge().move(35, FRONT_Y - 1, 0),
        wainscot(42, HALF_WIDTH, 21.4, "a3e8d9"),
        woodwork.move(WINDOW_AT),
        curtain_rod(*CURTAINS_SIZE).move(CURTAINS_AT),
        shelf().move(HANGER_AT[0], WALL_Y - 2.3, SHELF_HEIGHT),
        jar(SUN, CORAL, 5).scale(1.2).move(-30.5, FRONT_Y + 6, COUNTER_HEIGHT),
        jar(PINK, SNOW, 3.6).scale(1.2).move(-35.5, FRONT_Y + 5, COUNTER_HEIGHT),
        potted_plant(2, LILAC, 5).move(-5, FRONT_Y + 5, COUNTER_HEIGHT),
        [mug(color).move(x, FRONT_Y + 4, COUNTER_HEIGHT) for x, color in ((1.5, PINK), (6.5, SKY))],
        clock().move(-33, WALL_Y, 37),
    ],
)
tiles = model.add("Splashback", splashback())
bulb = Material("Bulb", unlit=True)
model.add(
    "Lamps",
    [pendant(color, bulb).move(x, 14, z) for x, z, color in ((-15, 54, MINT), (-1.5, 52, CORAL), (12, 55.5, SKY))],
)
board = model.add("Pegboard", pegboard().move(HANGER_AT[0], WALL_Y, HANGER_AT[2] - 5.6))
model.add("Views", pane.move(WINDOW_AT), Material("WindowView", texture="rooms/views/after_rain", unlit=True))

standing = [fittings, sink_node, oven_node, table]
bake(wall_node, against=[*standing, curtains_node, tiles, board], distance=8, strength=0.6, rays=96)
bake(floor_node, against=standing, distance=11, strength=0.85, rays=96)
shade(tiles, standing, distance=5, strength=0.35)
bake(standing, against=[floor_node], distance=2.5, strength=0.25)
bake(curtains_node, distance=2.5, strength=0.4)

model.camera("CameraRoom", (0, -130, 43), pitch=10.8)
model.camera("CameraDecoration", (0, -162, 62), pitch=15.6)
for name, at in {
    "Pelora": (0, 0, 0),
    "HandSink": (SINK_AT[0], FRONT_Y - 2, COUNTER_HEIGHT + 2),
    "HandFurnace": (OVEN_AT[0], FRONT_Y - 1, 8),
    "HandTable": (TABLE_AT[0], TABLE_AT[1] - TABLE_RADIUS, TABLE_HEIGHT - 1),
    "FoodStart": (0, -22, 8),
    "FoodMouth": (0, -11, 15.2),
    "FoodBite1": (0, -10.4, 15.8),
    "FoodBite2": (0, -9.8, 16.5),
    "FoodBite3": (0, -9.2, 17.2),
    "Crumbs": (0, -10, 17),
}.items():
    model.marker(name, at)

model.save()
