"""The entrance: the front door, the cupcake table and the mystery box, with every door, wreath and rug."""

from _entrance_furniture import *

DOOR_X = -14.5
HINGE = (DOOR_X - DOOR_WIDTH / 2, WALL_Y - 0.2, 0.3)
WREATH_ON_DOOR = (DOOR_WIDTH / 2, -1.8, WREATH_HEIGHT)
FRAME_WIDTH = 2.7
RAIL_HEIGHT = 15
BOX_AT, BOX_SIDE, BOX_HEIGHT = (-15.6, 4, 0.1), 8.4, 7.6
TABLE_AT, TABLE_HEIGHT = (16.8, 17, 0), 11.5
WINDOW_AT = (15.5, WALL_Y, 27.5)


def wall_with_doorway():
    """The grid is cut roughly, and its ragged edge pulled in behind the frame."""

    def from_middle(p):
        return p - (DOOR_X, WALL_Y, min(p[2], WREATH_HEIGHT))

    def cleared(p):
        offset, clearance = from_middle(p), DOOR_WIDTH / 2 + 1
        reach = np.linalg.norm(offset)
        return p + offset * (max(clearance / reach, 1) - 1)

    cut = wall(RAIL_HEIGHT - 1).keep(lambda p: np.linalg.norm(from_middle(p)) > DOOR_WIDTH / 2 + 0.6)
    return cut.deform(cleared).uv_planar("xz", WALL_TILE)


def door_frame():
    def edge(outward, y):
        path = arch(DOOR_WIDTH + 2 * outward, DOOR_HEIGHT + 0.3 + outward, 17)
        posts = np.linspace(path[0], path[1], 5)[:-1]
        return upright([*posts, *path[1:-1], *(posts[::-1] * (-1, 1))], y)

    section = [(FRAME_WIDTH, 0), (FRAME_WIDTH, -1.3), (FRAME_WIDTH - 0.6, -1.9), (0.6, -1.9), (0, -1.3), (0, 1.5)]
    keystone = button(heart(2.1, 16), 0.9).move(0, -1.9, DOOR_HEIGHT + 1.7).paint(PINK)
    threshold = box((DOOR_WIDTH + 1, 4, 0.6), 0.25, steps=1)
    casing = loft([edge(*point) for point in section], closed=False)
    return ((casing + threshold).paint(SNOW) + keystone).move(DOOR_X, WALL_Y, 0)


def outside():
    ground = plane(60, 32, cell=16).move(DOOR_X - 4, WALL_Y + 17, 0).paint("a0e29b")
    path = [
        cylinder(radius, 0.1, 0.05, 12).move(DOOR_X - 0.12 * y, WALL_Y + y, 0)
        for radius, y in ((8, 5), (6, 19), (4, 28))
    ]
    view = plane(48, 48).turn(x=90).move(DOOR_X - 3, WALL_Y + 32, 24)
    return [
        (ground + join(path).paint("ffecc7")).material(Material("Lawn", unlit=True)),
        view.material(Material("FrontGarden", texture="rooms/views/front_garden", unlit=True)),
    ]


def window_box():
    trough = box((15, 3.6, 3.4), 0.8).gradient(SKY, lighter(SKY))
    hearts = [button(heart(0.9, 12), 0.3, 1).move(x, -1.8, -0.2) for x in (-4.5, 0, 4.5)]
    leaves = [
        front(foliage(4)).turn(y=35 * (-1) ** i).move(x, -0.4, 1.2) for i, x in enumerate(np.linspace(-5, 5, 8)[::-1])
    ]
    blooms = [
        blossom(1.6, color, APRICOT).move(x, -1.3, 3 + 0.9 * (i % 2))
        for i, (x, color) in enumerate(zip(np.linspace(-5.6, 5.6, 5), (CORAL, SUN, SNOW, LILAC, PINK)))
    ]
    return join(trough, hearts, leaves, blooms)


def wall_lamp():
    shade = lathe([(2.7, 0), (2.3, 1.8), (1.3, 3.4), (0, 3.8)], 24, flutes=6, scallop=0.6).gradient("fff3b8", SUN)
    arm = tube(spline([(0, 0, 3), (0, -1.2, 5.2), (0, -3, 5.2), (0, -3.2, 3.6)], 2), 0.3, 5).paint(SNOW)
    return join((shade + bead(1.1, WHITE).move(z=-0.3)).move(y=-3.2), arm, dot(1.5, SNOW, 10).move(z=3.4))


def coat_corner():
    """A sun hat on its peg, over an umbrella in its stand."""
    hat = lathe([(4, 0), (3.8, 0.5), (2.3, 0.8), (2.1, 2.2), (1.3, 3), (0, 3.2)], 14).paint("ffe3a1")
    hat = join(hat, torus(2.3, 0.4, 14, 4).move(z=1.1).paint(CORAL)).turn(x=80) + bow(1.7, CORAL).move(0, -2, -2.4)
    stand = flowerpot(2.6, LILAC).scale(1, 1, 2.2)
    canopy = lathe([(0.4, 4), (1.9, 13), (0.3, 14)], 12).paint_faces(
        lambda p: (CORAL, SNOW)[int(math.atan2(p[0], p[1]) // (math.pi / 3)) % 2]
    )
    crook = tube(upright([(0, 13), *(arc(1.1, 180, -20, 6) + (1.1, 17.5))]), 0.36, 5).paint(SUN)
    return hat.move(0, WALL_Y - 0.8, 30) + (stand + (canopy + crook).turn(y=-5)).move(y=WALL_Y - 5)


def cupcake(icing, case):
    paper = lathe([(1.1, 0), (1.65, 1.7)], 20).paint_faces(
        lambda p: lighter(case, 0.4 * (math.atan2(p[0], p[1]) // (math.pi / 10) % 2))
    )
    swirl = [(1.5, 1.6), (2, 2.1), (1.85, 2.6), (1.4, 2.8), (1.5, 3.2), (0.85, 3.7), (0.85, 4), (0, 4.5)]
    top = lathe(swirl, 10).gradient(icing, lighter(icing, 0.35))
    return join(paper, top, bead(0.6, RED, 6).move(z=4.8))


def cupcake_table():
    cloth = round_cloth(6.2, 2.8, 10).gradient(CORAL, "ffb0c6")
    lace = lathe([(6.35, -3.6), (6, -2)], 40, flutes=10, depth=0, scallop=0.7).turn(z=18).paint(SNOW)
    stand = lathe([(1.8, 0), (0.5, 0.7), (0.5, 4.6), (3.3, 5.1), (3.4, 5.6), (2.8, 5.4), (0, 5.4)], 14).paint(SNOW)
    cakes = [
        cupcake(PINK, MINT).scale(1.25).move(0, 1.6, 5.4),
        cupcake(SNOW, SKY).move(-3.9, -1.4, 0),
        cupcake(MINT, SUN).move(0, -3.6, 0),
        cupcake(COCOA, LILAC).move(3.9, -1.4, 0),
    ]
    return pedestal(TABLE_HEIGHT - 1, 3.8) + join(cloth, lace, stand.move(y=1.6), cakes).move(z=TABLE_HEIGHT)


def box_body():
    half = BOX_SIDE / 2
    crate = box((BOX_SIDE, BOX_SIDE, BOX_HEIGHT), 0.7, cell=3).gradient("ffc44d", "ffe27d").move(z=BOX_HEIGHT / 2)
    hollow = (
        flat(rounded_rect(BOX_SIDE - 1.4, BOX_SIDE - 1.4, 0.6)).turn(x=-90).move(z=BOX_HEIGHT + 0.04).paint("8a5a9e")
    )
    ribbon = relief(rounded_rect(1.8, BOX_HEIGHT - 0.6, 0.2, 1), 0.18).move(z=BOX_HEIGHT / 2).paint(RED)
    stars = [
        flat(star(0.95)).turn(y=20 * z).move(x, -0.04, z) for x, z in ((-2.3, 1.9), (2.3, 2.4), (-2.3, 4.9), (2.3, 5.2))
    ]
    return join(crate, hollow, join(ribbon, stars).move(y=-half).ring(4))


def box_lid():
    """About its hinge, on the box's back edge."""
    side = BOX_SIDE + 1.1
    lid = box((side, side, 2.3), 0.7).gradient("5ccfc0", "9aece0")
    ribbon = box((2.4, side + 0.4, 2.7), 0.7).paint(RED)
    loop = tube(
        spline([(0, 0, 0), (1.6, 0, 2.4), (3.5, 0, 2.7), (3.4, 0, 0.9), (0, 0, 0)], 3), (0.35, 0.6, 0.35), 6
    ).scale(1, 2, 1)
    knot = loop.gradient(RED, PINK).mirrored() + bead(1.1, RED).move(z=0.5)
    return join(lid, ribbon, ribbon.turn(z=90), knot.turn(z=-18).move(z=1.3)).move(0, -BOX_SIDE / 2, 0.4)


model = Model()

wall_node = model.add("Wall", wall_with_doorway(), Material("Wall", texture="rooms/entrance_patterns/wall_blossoms"))
floor_node = model.add("Floor", floor(), Material("Floor", texture="rooms/entrance_patterns/floor_planks"))
doors = add_variants(model, "Door", [door(design) for design in DOORS], Material("Door", gloss=0.2), at=HINGE)
wreaths = add_variants(
    model, "Wreath", [make() for make in WREATHS], Material("Wreath"), at=WREATH_ON_DOOR, parent=doors[0]
)
rugs = add_variants(
    model, "Rug", [rug(o) for o in RUG_OUTLINES], Material("Rug", texture="rooms/entrance_rugs/doily"), at=(0, -3, 0)
)

woodwork, pane = window(rounded(arch(16, 19, 9), amount=0.12), 9)
picture_frame = tube(upright(rounded_rect(8, 8, 1, 2), -0.4), 0.65, 6, closed=True).paint(SUN)
picture_at = (33, WALL_Y, 36)
fittings = model.add(
    "Fittings",
    [
        door_frame(),
        (woodwork + window_box().move(0, -3.6, -2)).move(WINDOW_AT),
        wall_lamp().move(2.4, WALL_Y, 36),
        picture_frame.move(picture_at),
        coat_corner().move(x=-33.5),
        potted_plant(3.2, APRICOT, height=3.4).move(34, 23, 0),
    ],
)
boards = model.add(
    "Wainscot",
    [
        wainscot(-HALF_WIDTH, DOOR_X - DOOR_WIDTH / 2 - 1, RAIL_HEIGHT, "a3e8d9"),
        wainscot(DOOR_X + DOOR_WIDTH / 2 + 1, HALF_WIDTH, RAIL_HEIGHT, "a3e8d9"),
    ],
)
model.add("Bunting", [bunting(-44, 0, 58, 6, 8), bunting(0, 44, 58, 6, 8, first_color=2)])
model.add(
    "Views",
    [
        pane.move(WINDOW_AT).material(Material("WindowView", texture="rooms/views/sunny", unlit=True)),
        flat(rounded_rect(8, 8, 1, 2))
        .move(picture_at)
        .move(y=-0.2)
        .material(Material("Picture", texture="rooms/views/boat")),
    ],
)
model.add("Outside", outside())

table = model.add("CupcakesTable", cupcake_table(), Material("CupcakesTable", gloss=0.3), at=TABLE_AT)

# The root stays still, since what the box throws hangs below it.
box_material = Material("MisteryBox", gloss=0.3)
box_root = model.add("MisteryBox", at=BOX_AT)
body = model.add("MisteryBoxBody", box_body(), box_material, turn=(0, 0, 18), parent=box_root)
lid = model.add("MisteryBoxLid", box_lid(), box_material, at=(0, BOX_SIDE / 2, BOX_HEIGHT), parent=body)

bake(wall_node, against=[fittings, boards, table, doors[0]], distance=8, strength=0.6, rays=96)
bake(floor_node, against=[fittings, boards, table, box_root, doors[0]], distance=11, strength=0.85, rays=96)
shade(boards, [fittings, table, floor_node], distance=9, strength=0.4)
bake([fittings, table], against=[wall_node, floor_node], distance=2.5, strength=0.3)
bake(body, against=[floor_node], distance=2.5, strength=0.2)
for node in rugs:
    shade(node, [table, box_root], distance=9, strength=0.8)
for node in wreaths:
    bake(node, distance=1.5, strength=0.25)

model.camera("CameraRoom", (0, -122, 42), pitch=11)
model.camera("CameraDecoration", (-1.5, -160, 62), pitch=16.5)
model.camera("CameraDoor", (DOOR_X, -72, 42), pitch=13.5)
for name, at in {
    "Pelora": (0, 0, 0),
    "PeloraOutside": (DOOR_X, WALL_Y + 10, 0),
    "PeloraInside": (DOOR_X + 2, WALL_Y - 10, 0),
    "PeloraAtBox": (-3, 3, 0),
    "HandDoor": (DOOR_X, WALL_Y - 2, 17),
    "HandMisteryBox": (BOX_AT[0], BOX_AT[1] - 5, 5),
    "HandCupcakesTable": (TABLE_AT[0], TABLE_AT[1] - 6, TABLE_HEIGHT + 1),
    "LeftDownCorner": (-15, -18, 3),
    "RightUpCorner": (15, -10, 40),
    "BoxMouth": (BOX_AT[0], BOX_AT[1], BOX_HEIGHT + 1),
}.items():
    model.marker(name, at)

DOOR_OPEN, LID_OPEN = (0, 0, -98), (-112, 0, 0)
model.clip("Door_Open", 0.8).turn(doors[0], [(0, 0), (0.55, (0, 0, -104)), (0.8, DOOR_OPEN)])
model.clip("Door_Close", 0.7).turn(doors[0], [(0, DOOR_OPEN), (0.5, 0), (0.58, (0, 0, -3)), (0.7, 0)])
knock = model.clip("Door_Knock", 0.7)
knock.turn(wreaths[0], [(0, 0), (0.08, (0, 7, 0)), (0.22, (0, -4, 0)), (0.33, (0, 8, 0)), (0.5, (0, -4, 0)), (0.7, 0)])
knock.turn(doors[0], [(0, 0), (0.05, (0, 0, -2)), (0.18, 0), (0.25, 0), (0.3, (0, 0, -2)), (0.43, 0)])

model.clip("Box_Idle", 1, loop=True).turn(body, [(0, 0)]).scale(body, [(0, 1)]).turn(lid, [(0, 0)])
opening = model.clip("Box_Open", 1.5).event(0.95, "ThrowThings")
opening.turn(body, [(0, 0), (0.12, (0, 7, 0)), (0.26, (0, -8, 0)), (0.4, (0, 9, 0)), (0.54, (0, -7, 0)), (0.66, 0)])
opening.scale(
    body, [(0.55, 1), (0.8, (1.16, 1.16, 0.74)), (0.95, (0.9, 0.9, 1.25)), (1.15, (1.05, 1.05, 0.94)), (1.35, 1)]
)
opening.turn(lid, [(0.82, 0), (1.02, (-128, 0, 0)), (1.22, (-102, 0, 0)), (1.5, LID_OPEN)])
closing = model.clip("Box_Close", 0.7).turn(body, [(0, 0)])
closing.turn(lid, [(0, LID_OPEN), (0.3, 0), (0.42, (-12, 0, 0)), (0.54, 0)])
closing.scale(body, [(0.26, 1), (0.36, (1.08, 1.08, 0.88)), (0.55, (0.98, 0.98, 1.04)), (0.7, 1)])

model.save()
