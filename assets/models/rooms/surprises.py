"""What the mystery box throws. Each root is left to the game; the clips move the body below it.

Balloons, bubble and star look the same from behind, so it does not matter which side faces the camera.
"""

from _trinkets import *

BUTTERFLY_COLORS = [
    (PINK, SUN),
    (SKY, SNOW),
    (SUN, CORAL),
    (LILAC, MINT),
    (MINT, SNOW),
    (APRICOT, LILAC),
    (CORAL, SNOW),
]
SWARM_SECONDS = 12


def two_faced(shape):
    return shape + shape.turn(z=180)


def tied(skin, color, marks=()):
    """Gives a skin its colour, gleam, knot and string."""
    bottom = skin.hit((0, 0.01, -20), (0, 0, 1))[0][2]
    gleam = stuck_on(skin, flat(circle(0.24, 8) * (1, 1.9)).turn(y=35), (-1.1, -9, 0.9), (0, 1, 0), 0.1)
    knot = lathe([(0, -0.5), (0.42, -0.5), (0.12, 0.1)], 6).paint(color)
    string = tube([(0.3 * math.sin(1.6 * t), 0, -0.5 - t) for t in np.linspace(0, 4, 7)], 0.07, 3)
    return join(
        skin.gradient(darker(color, 0.05), lighter(color, 0.25)),
        two_faced(join(gleam, marks)),
        (knot + string).move(z=bottom),
    )


def pear():
    return ellipsoid((2.1, 2.1, 2.5), 12, 14).deform(lambda p: p * (1 + 0.06 * p[2], 1 + 0.06 * p[2], 1))


def spotted(color):
    skin = pear()
    places = (0.2, 1.4), (1.2, 0.3), (-0.2, -0.1), (-1.2, -0.7), (0.5, -1.3)
    return tied(skin, color, [stuck_on(skin, flat(circle(0.36, 8)), (x, -9, z), (0, 1, 0), 0.08) for x, z in places])


def bunny(color):
    ear = ellipsoid((0.65, 0.55, 1.5), 8).move(z=2.9).turn(y=20)
    return tied(ellipsoid((2.2, 1.7, 2), 10, 11) + ear.mirrored(), color, [smile(1.3).move(0, -1.72, -0.2)])


def balloons():
    return [
        tied(pear(), RED),
        spotted(SKY),
        tied(pillow(heart(2.5, 20), 2.6), PINK),
        tied(pillow(rounded(star(3, inner=0.6)), 2.2, 2), MINT),
        bunny(LILAC),
        tied(pillow(flower(2.6, 6, 0.3, 4), 2), APRICOT, [dot(0.9, SNOW, 10).move(y=-0.85)]),
    ]


def coin_star():
    points = pillow(star(2.3, inner=0.58), 1.7).paint(lambda p: mix("ffec8a", "ffbe33", math.hypot(p[0], p[2]) / 2.3))
    return [
        points.material(Material("Star", gloss=0.6, outline=0.1, outlineColor="e08a2b")),
        two_faced(smile(1.05).move(y=-0.88)),
    ]


def wing(color, spots):
    """The right one, about the body's axis."""
    upper = pillow(circle(1.15, 12) * (1, 1.3), 0.3, 1).turn(y=35).move(1.3, 0, 0.95)
    lower = pillow(circle(0.8, 10) * (1, 1.25), 0.26, 1).turn(y=-35).move(0.95, 0, -0.85)
    marks = flat(circle(0.5, 8)).move(1.55, -0.17, 1.25) + flat(circle(0.3, 8)).move(1.1, -0.15, -1)
    return (upper + lower).gradient(lighter(color, 0.15), darker(color, 0.1), "x") + marks.paint(spots).mirrored("y")


def butterfly_body():
    feeler = tube([(0.1, 0, 1.4), (0.3, 0, 2), (0.7, 0, 2.3)], 0.06, 3) + ellipsoid(0.15, 5).move(0.7, 0, 2.3)
    return join(ellipsoid((0.3, 0.3, 1.1), 6), ellipsoid(0.42, 8).move(z=1.15), feeler.mirrored()).paint("8a5a86")


def flight(index):
    """Out of the box, round the room in loops and away through the top: a place for each moment."""
    phase, pace = index * 2.4, 0.75 + 0.07 * index
    out = curve([(0.2 * index, 0), (0.2 * index + 2, 1)])
    away = curve([(9.4 + 0.1 * index, 0), (SWARM_SECONDS, 70)])

    def at(t):
        loops = (
            15.6 + 16 * math.sin(pace * t + phase),
            -20 + 4 * math.cos(t + phase),
            19 + 13 * math.sin(0.6 * pace * t + 1.7 * phase),
        )
        return np.array(loops) * (out(t) ** 2, out(t) ** 2, out(t)) + (0, 0, away(t) + 0.5 * math.sin(7 * t + phase))

    return at


def add_flyer(name, shape, material):
    return model.add(f"{name}Body", shape, material, parent=model.add(name))


model = Model()
rubber = Material("Balloon", gloss=0.7)
film = Material("Bubble", texture="rooms/bubble", unlit=True, transparent=True, doubleSided=True)

skins = [add_flyer(f"Balloon{n}", shape, rubber) for n, shape in enumerate(balloons(), 1)]
bubble = add_flyer("Bubble", plane(3.6, 3.6).turn(x=90), film)
coin = add_flyer("Star", coin_star(), None)

appear = model.clip("Appear", 0.4)
for body in (*skins, bubble, coin):
    appear.scale(body, [(0, 0.001), (0.25, 1.15), (0.4, 1)]).move(body, [(0, 0)]).turn(body, [(0, 0)])
burst = model.clip("BalloonExplode", 0.2)
for body in skins:
    burst.scale(body, [(0, 1), (0.05, (1.3, 1.3, 0.9)), (0.13, 1.55), (0.17, 0.001)])
model.clip("BubbleExplode", 0.2).scale(bubble, [(0, 1), (0.12, 1.5), (0.17, 0.001)])
collect = model.clip("Collect", 0.7).scale(coin, [(0, 1), (0.2, 1.6), (0.45, 1.3), (0.7, 0.001)])
collect.turn(coin, [(0, 0), (0.7, (0, 0, 720))]).move(coin, [(0, 0), (0.7, (0, 0, 6))])

bright = Material("Wing", unlit=True)
swarm = model.add("Butterflies")
fly = model.clip("Butterflies_Fly", SWARM_SECONDS)
flap = model.clip("Butterflies_Flap", 1 / 3, loop=True)
for index, colors in enumerate(BUTTERFLY_COLORS):
    butterfly = model.add(f"Butterfly{index + 1}", butterfly_body(), size=1.15, parent=swarm)
    at = flight(index)
    fly.move(butterfly, at).scale(butterfly, [(0.2 * index, 0.001), (0.2 * index + 0.5, 1)])
    fly.turn(butterfly, lambda t: (-15, np.clip(12 * (at(t + 0.2) - at(t))[0], -40, 40), 0))
    for side, sign in ("Right", 1), ("Left", -1):
        half = model.add(f"{butterfly.name}{side}", wing(*colors).scale(sign, 1, 1), bright, parent=butterfly)
        for clip in fly, flap:
            clip.turn(half, lambda t: (0, 0, -sign * (30 + 36 * math.sin(3 * math.tau * t + index))))

model.save()
