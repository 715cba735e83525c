"""The cake on its plate, the tools that make it, and the clips of cutting, filling and pouring."""

from _layers import *
from _sweets import *

TOP = HEIGHT + ICING
LAYER_STEP = SPONGE + FILLING
HOVER = 2.6  # how much higher than its place each opened layer floats above the one below

model = Model()
dough = Material("Sponge", texture="cake/sponges/vanilla")
whipped = Material("Cream", gloss=0.4)
glaze = Material("Icing", gloss=1)
china = Material("China", gloss=0.6)
tool = Material("Tool", gloss=0.6, outline=0.09, outlineColor="9a6288")


def plate():
    dish = lathe(
        [(9, -1.3), (14.3, -0.9), (14.9, -0.3), (14.6, 0.1), (14, -0.05), (0, -0.05)], 80, flutes=20, depth=0.035
    )
    return dish.gradient("58c9bb", "a4f0e2")


def knife():
    """Round at the tip, and held by its right end."""
    blade = extrude(rounded([(0, -0.8), (-15, -0.8), (-17, 1.6), (-16, 2), (0, 2)], 2), 0.35, 0.12).gradient(
        "e6efff", "9fb6ee"
    )
    handle = tube([(0, 0, 1), (3, 0, 1), (6, 0, 0.9)], (0.9, 1.15, 1.1), 10).paint(CORAL)
    return join(blade, handle, button(heart(0.7, 12), 0.25).move(3.5, -1.05, 1)).turn(x=-25)


def piping_bag():
    """(bag, the clear part that shows the cream), with the nozzle at the origin."""
    nozzle = lathe([(0, 0), (0.5, 0), (1.15, 2), (0, 2)], 12).paint(GOLD)
    profile = spline([(1, 1.9), (2.4, 5), (3.1, 8), (2, 10), (0.6, 10.8)], 2)
    filled = lathe(profile[:3], 16).uv_cylinder(2, 0.4)
    sleeve = lathe(profile[2:], 16).paint_faces(lambda p: (SKY, SNOW)[int(math.atan2(p[1], p[0]) // (math.pi / 4)) % 2])
    frill = lathe([(0.5, 10.6), (1.7, 12.4), (0, 12)], 20, flutes=5, depth=0.3).paint(SNOW)
    return join(nozzle, sleeve, frill, bow(1.5, CORAL).move(0, -0.9, 10.7)), filled


def jug():
    """Its lip is at the origin, and it pours to the left."""
    profile = [(0, 0), (2.4, 0), (3.4, 1.6), (3.3, 3.8), (2.5, 5.8), (2.9, 7), (2.6, 7), (2.2, 5.8), (0, 5.6)]
    body = lathe(profile, 20).deform(lambda p: p - (1.3 * smoothstep(5.8, 7, p[2]) * smoothstep(1.9, 2.9, -p[0]), 0, 0))
    handle = tube(upright(arc(2, -85, 100, 8) + (3.1, 3.9)), 0.48, 8).paint(CORAL)
    badge = stuck_on(body, button(heart(1.3, 16), 0.4), (0, -9, 2.9), (0, 1, 0), 0)
    return join(body.gradient("ffb52e", "ffe07a"), handle, badge).move(4.1, 0, -7)


def add_pair(name, pieces, material, parent):
    model.add(name, pieces[0], material, parent=parent)
    model.add(f"{name}Slice", pieces[1], material, parent=parent)


def add_tool(name, shape, parent, **placement):
    node = model.add(name, shape, tool, parent=parent, **placement)
    node.hidden = True
    return node


root = model.add("Cake")
model.add("Plate", plate(), china, parent=root)
lace = Material("Doily", texture="cake/factory/doily", transparent=True)
model.add("Doily", flat(circle(13.7, 24)).turn(x=-90).move(z=0.02), lace, parent=root)
model.add("Box", box((30, 30, 24), 0.6).move(z=11).uv_box(TILE), Material("Box"), parent=root)

baking = model.add("Baking", parent=root)
shadow = model.shadow("Shadow", 29, 29, at=(0, 0, 0.12), parent=baking)
stack = model.add("Stack", parent=baking)
layers = [model.add(f"Layer{i + 1}", at=(0, 0, i * LAYER_STEP), parent=stack) for i in range(3)]
fillings = [model.add(f"Filling{i + 1}", at=(0, 0, SPONGE), parent=layers[i]) for i in range(2)]
for i, layer in enumerate(layers):
    add_pair(f"Sponge{i + 1}", sponge(), dough, layer)
for i, node in enumerate(fillings):
    add_pair(f"Cream{i + 1}", filling(), whipped, node)
add_pair("Icing", icing(), glaze, stack)

# These face the child when the cake is at rest.
model.marker("Toppings", (0, 0, TOP), parent=root)
model.marker("Decoration", (-0.3, 0.7, TOP), (0, 0, -REST_TURN), parent=root)
tools = model.add("Tools", turn=(0, 0, -REST_TURN), parent=baking)
blade = add_tool("Knife", knife(), tools)
bag, filled = piping_bag()
piping = add_tool("Piping", bag, tools, turn=(0, 48, 0))
model.add("Bag", filled, whipped, parent=piping)

POUR_HEIGHT = 6
pouring = model.add("Pouring", at=(0, 0, TOP))
pitcher = add_tool("Jug", jug().scale(0.85).material(china), pouring, at=(0.1, 0, POUR_HEIGHT))
fall = lathe([(2, -1), (0.95, -0.93), (0.62, -0.75), (0.6, -0.3), (0.8, -0.05), (0, 0.03)], 12).scale(1, 1, POUR_HEIGHT)
stream = model.add("Stream", fall.uv(lambda p: (0.5, 0.5 - p[2] / 60)), glaze, at=(0, 0, POUR_HEIGHT), parent=pouring)
stream.hidden = True


def up(keys):
    return [(time, (0, 0, z)) for time, z in keys]


def squash(*times):
    """A wobble at each time."""
    shapes = ((0, 1), (0.09, (1.07, 1.07, 0.84)), (0.22, (0.97, 0.97, 1.07)), (0.36, 1))
    return [(0, 1)] + [(time + after, size) for time in times for after, size in shapes]


def shown(start, end):
    return [(start, 0), (start + 0.15, 1), (end - 0.15, 1), (end, 0)]


# The sponge drops onto the plate, and the knife takes two layers off it, which stay afloat.
opening = model.clip("OpeningCake", 2.9)
opening.move(stack, lambda t: (0, 0, 26 * max(1 - (t / 0.35) ** 2, 0))).scale(stack, squash(0.35))
opening.scale(shadow, [(0, 0.2), (0.35, 1)])
CUTS = ((0.85, 2), (1.75, 1))
sawing = []
for start, index in CUTS:
    closed, lifted, z = -index * FILLING, index * HOVER, index * SPONGE
    opening.move(layers[index], up([(start + 0.55, closed), (start + 0.9, lifted + 0.7), (start + 1.15, lifted)]))
    opening.event(start, "PlayCutCakeSound")
    strokes = ((0, 13, -12), (0.18, 5, -9.5), (0.36, 11, -6), (0.55, 5, -2), (0.72, 24, -6))
    sawing += [(start + after, (x, y, z)) for after, x, y in strokes]
opening.move(blade, sawing).scale(blade, shown(0.65, 2.55))
for node in fillings:
    opening.scale(node, [(0, 0), (1, 0)])

# The bag fills each gap, and the layer above it drops.
fill = model.clip("CreamFill", 3.1)
FILLS = (0.25, 1.55)
squeezing = []
for start, node, z in zip(FILLS, fillings, (SPONGE, SPONGE + LAYER_STEP)):
    fill.scale(node, [(start, 0), (start + 0.2, (0.45, 0.45, 1.1)), (start + 0.8, 1)]).event(
        start, "PlayCakeCreamSound"
    )
    fill.turn(node, [(start, (0, 0, -200)), (start + 0.85, 0)])
    squeezing += [(start, (1, -6, z + 1.2)), (start + 0.75, (6, -8, z + 1.6)), (start + 0.95, (11, -10, z + 3))]
fill.move(piping, squeezing).scale(piping, shown(0, 2.65))
fill.move(layers[1], up([(0, HOVER), (0.25, HOVER + 1.5), (1.05, HOVER + 1.5), (1.25, 0)]))
fill.move(
    layers[2],
    up(
        [
            (0, 2 * HOVER),
            (0.25, 2 * HOVER + 1.5),
            (1.1, 2 * HOVER + 1.5),
            (1.4, HOVER + 1.5),
            (2.4, HOVER + 1.5),
            (2.6, 0),
        ]
    ),
)
fill.scale(stack, squash(1.22, 2.57))

pour = model.clip("Pour", 4.5)
pour.scale(pitcher, [(0, 0), (0.2, 1)]).turn(pitcher, [(0, 0), (0.45, (0, -48, 0)), (4.5, (0, -70, 0))])
pour.scale(stream, lambda t: np.array((1 + 0.1 * math.sin(9 * t),) * 2 + (smoothstep(0.3, 0.55, t),)) * (t > 0.3))
away = model.clip("PutAway", 0.5)
away.scale(pitcher, [(0.25, 1), (0.5, 0)]).turn(pitcher, [(0, (0, -70, 0)), (0.35, 0)])
away.scale(stream, [(0, 1), (0.22, (0.3, 0.3, 0))]).move(stream, up([(0, 0), (0.22, -POUR_HEIGHT - 0.3)]))

model.save()
