"""Clips of Pelora's day: walking, the toy box, talking, eating and bed."""

from _pelora_take import *

OFF_STAGE = 60
LISTENING = {"head": (0, 9, 13), "chest": (5, -3, 6), "pawR": (9.4, -3, 21), "earR": -12, "earL": 10}

# In bed the scene lays her on her back, and her paws rest on the quilt.
IN_BED = {"shadow": 0, "paws": (5.2, -5, 12.4), "tucked": 1, "flare": -0.1}
ASLEEP = {"head": (3, 11, 12), "lids": 1, "ears": 20, "smile": 0.5, "pawL": (3.6, -6.4, 13.2), "pawR": (2.4, -6, 12.2)}


@take("Armature_walk", 0.7, "PlayActionWalk", 0.05, loop=True)
def walk(t):
    t.throughout(smile=0.6, paws=(7.7, -0.6, 9.3))
    t.march(0, 0.7, 1)


@take("Armature_walk transform", 0.9, "PlayActionWalkTransform", 0.05, loop=True)
def skip(t):
    t.throughout(smile=1, mouth=0.5, paws=(8.8, -0.8, 11))
    t.march(0, 0.9, 1, knee=1.4, arms=3.2)
    t.add(0, 0.9, lambda progress: abs(math.cos(math.tau * progress)), lift=1.8, stretch=0.05)


@take("Armature_go out", 4.2, "PlayGoOutScene", 0.2)
def go_out(t):
    t.hold(0.3, 0.75, pawR=HIGH, head=(0, 7, 0))
    t.swing(0.25, 0.9, 2, pawR=(1, 0, -1.4))
    t.key(1.15, pawR=DOWN, head=(0, 0, -24))
    t.key(0.8, facing=0)
    t.hold(1.2, 4.2, facing=64)
    t.key(1.0, travel=0)
    t.key(1.5, travel=6)
    t.key(3.9, travel=OFF_STAGE - 4)
    t.key(4.2, travel=OFF_STAGE)
    t.march(0.9, 4.2, 7, stride=2.3)
    t.voice(1.3, "PlayActionWalk2")


@take("Armature_go in", 3.4, "PlayGoIntoScene", 1.2)
def go_in(t):
    t.key(0, travel=OFF_STAGE)
    t.key(0.2, travel=OFF_STAGE - 4)
    t.key(1.9, travel=6)
    t.key(2.4, travel=0)
    t.hold(0, 2.05, facing=-72, head=(0, 0, 22), paws=(8.6, -0.6, 10.6))
    t.march(0, 2.2, 5.5, stride=2.3, arms=3)
    t.hop(2.15, 2.55, 3)
    t.hold(2.5, 2.9, facing=0, head=(-5, 6, 0), paws=HIGH)
    t.hold(0.3, 2.9, smile=1, mouth=0.7)
    t.eyes(2.2, 3.0, HAPPY)


@take("Armature_go to box", 2, "PlayActionGoToBox", 0.1)
def tiptoe(t):
    t.hold(0.25, 1.75, paws=(3.8, -6, 12.4), chest=(8, 0, 0), head=(-8, 0, 0), smile=1, ears=-10, lift=0.3, tail=20)
    t.march(0.05, 1.95, 4, stride=1.8, knee=1.4, arms=0.6)


@take("Armature_open box", 2.6, "PlayActionOpenBox", 0.9)
def open_box(t):
    t.hold(
        0.4,
        0.75,
        paws=(3.4, -7.6, 9.6),
        chest=(17, 0, 0),
        hips=(6, 0, 0),
        shift=(0, 0.5, -0.8),
        head=(0, 0, 0),
        mouth=0,
    )
    t.swing(0.3, 0.85, 3, wag=22)
    t.hold(
        1.05,
        1.4,
        paws=HIGH,
        chest=(-7, 0, 0),
        hips=(0, 0, 0),
        shift=(0, 0, 0),
        head=(-15, 0, 0),
        mouth=1,
        pucker=0.7,
        ears=-12,
    )
    t.hop(1.0, 1.35, 2.4)
    t.hold(1.7, 2.15, paws=CHEEK, head=(-11, 6, 0), chest=(0, 0, 0), mouth=0.8, pucker=0, smile=1)
    t.eyes(1.6, 2.3, HAPPY)


@take("Armature_hear", 2.4, "PlayTalkingHear")
def hear(t):
    t.hold(0.4, 1.95, **LISTENING)
    t.pulse(0.7, 1.8, 2, head=(7, 0, 0), earR=-10)


@take("Armature_speak", 1.8, loop=True)
def speak(t):
    t.throughout(smile=0.6, paws=(7.8, -3, 10.6), mouth=0.1)
    for index, (mouth, pucker) in enumerate(
        [(0.9, 0), (0.55, 0.9), (1, 0.2), (0.5, 0), (0.8, 0.8), (0.95, 0), (0.6, 0.4)]
    ):
        t.key((index + 0.5) * 1.8 / 7, mouth=mouth, pucker=pucker)
        t.key((index + 1) * 1.8 / 7, mouth=0.1)
    t.swing(0, 1.8, 1, head=(0, 6, 4), pawL=(0.6, 0, 1.6), pawR=(-0.6, 0, -1.6))
    t.swing(0, 1.8, 3, head=(3, 0, 0), stretch=0.012, wag=12)


@take("Armature_eating", 3.2, "PlayEating", 2.15)
def eat(t):
    """The food is bitten at 0.6, 1.0, 1.4 and 1.8 seconds."""
    t.hold(0.25, 1.85, paws=(4, -7.4, 13.8))
    for bite in 0.6, 1.0, 1.4, 1.8:
        t.key(bite - 0.14, mouth=1.1, head=(-7, 0, 0), cheeks=0, stretch=0.02)
        t.hold(bite, bite + 0.07, mouth=0, head=(5, 0, 0), cheeks=1, stretch=-0.03)
    t.hold(2.25, 2.85, pawL=WIDE, pawR=TUMMY, head=(-5, 9, 0), cheeks=0.3, smile=1, stretch=0)
    t.circle(2.15, 2.95, 2, "pawR", 0.8)
    t.swing(0.2, 3, 7, wag=18)
    t.during(2.3, 2.85, heart=1)
    t.eyes(1.4, 2.95, HAPPY)


@take("Armature_in bed", 4, loop=True)
def lie_awake(t):
    t.throughout(**IN_BED)
    t.swing(0, 4, 2, breath=1)
    t.swing(0, 4, 1, head=(0, 4, 8), gaze=(0.6, 0, 0))
    t.pulse(1.2, 2.4, 3, paws=(0, -0.7, 0.3))


@take("Armature_bed in", 2.2, "PlayActionBedIn")
def snuggle(t):
    t.throughout(**IN_BED)
    t.hold(0.4, 1.6, paws=(3.4, -6.2, 13.6), smile=1, ears=14, breath=-2)
    t.swing(0.3, 1.8, 2.5, chest=(0, 3, 7), head=(0, 7, 0))
    t.eyes(0.3, 1.8, HAPPY)


@take("GoToSleep", 3, "PlayActionTired", 0.3)
def fall_asleep(t):
    t.throughout(**IN_BED)
    t.hold(0.6, 1.2, pawR=(2.2, -8.6, 16), head=(-8, 0, 0), mouth=1.1, pucker=0.5, breath=2, lids=1)
    t.key(1.8, mouth=0, pucker=0, breath=0, lids=0.45)
    t.hold(2.6, 3, **ASLEEP)


@take("Armature_sleeping", 4, loop=True)
def sleep(t):
    t.throughout(**{**IN_BED, **ASLEEP})
    t.pulse(0, 4, 2, breath=2, head=(-2.5, 0, 0), mouth=0.3, pucker=0.9)
    t.pulse(2.8, 3.3, 2, earL=12)


@take("Armature_awake", 2.6, "PlayActionAwake", 0.6)
def wake(t):
    t.throughout(**IN_BED)
    t.hold(0, 0.15, **ASLEEP)
    t.hold(0.8, 1.4, paws=(10.6, -4, 18.4), head=(-8, 0, 0), breath=3, ears=-10, lids=1)
    t.during(0.75, 1.3, 0.35, mouth=1, pucker=0.4)
    t.key(1.65, lids=0)
    t.swing(1.5, 2.2, 2, head=(0, 6, 0))
    t.during(1.85, 2.25, smile=1, mouth=0.6)


def add_listening_pose(model):
    """For a layer above the body: only the upper body's channels, and no events."""
    recording = Take(model.clip("Listening", 2, loop=True))
    recording.throughout(**LISTENING)
    recording.swing(0, 2, 1, head=(2, 1, 0))
    recording.pulse(0, 2, 2, earR=-8)
    recording.finish(model)
    upper_body = {"Chest", "Head", "EarL", "EarR", "ArmR", "ForearmR", "PawR"}
    clip = recording.clip
    clip.channels = {key: keys for key, keys in clip.channels.items() if key[0].name in upper_body}
    clip.events = []
