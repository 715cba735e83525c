"""Clips in which Pelora greets, answers, dances and shows off her clothes."""

from _pelora_take import *


@take("Armature_hello", 2.4, "PlayActionHello", 0.3)
def wave(t):
    t.key(0.2, stretch=-0.05, chest=(0, 3, 0))
    t.hold(0.5, 1.85, pawL=(11, -3.6, 17), pawR=HIP, chest=(0, -8, 0), head=(-3, -7, 0), stretch=0.02, smile=1)
    t.swing(0.5, 1.9, 3.5, pawL=(1.3, 0, -1.7), head=(0, 1.5, 0), wag=16)
    t.during(0.45, 1.2, mouth=0.8)
    t.eyes(0.9, 1.7, HAPPY)


@take("Armature_hello 2", 2.8, "PlayActionHello2", 1.1)
def peekaboo(t):
    t.hold(0.4, 0.95, paws=(3.7, -8.2, 19.6), head=(13, 0, 0), stretch=-0.07, ears=22)
    t.during(0.35, 0.95, 0.12, lids=1)
    t.hold(1.2, 2.2, paws=(11, -3.4, 16.2), head=(-6, 0, 0), stretch=0.03, ears=-10, smile=1)
    t.during(1.15, 2.0, mouth=1)
    t.hop(1.05, 1.35, 1.4)
    t.swing(1.3, 2.3, 3, paws=(0.6, 0, -1.3), wag=20)


@take("Armature_attention hello", 2.8, "PlayAttentionHello", 0.4)
def over_here(t):
    t.hold(0.45, 2.2, pawR=(10.6, -3, 19), pawL=(3.8, -7.8, 16), chest=(0, 9, 0), head=(-5, 6, 0), ears=-10)
    t.swing(0.45, 2.2, 4, pawR=(1.5, 0, -1.6))
    t.hop(0.55, 0.9, 2.4)
    t.hop(1.35, 1.7, 2.4)
    t.pulse(0.35, 1.95, 2, mouth=1, pucker=0.6)


@take("Armature_affirmation", 1.8, "PlayActionAffirmation")
def nod(t):
    t.key(0.2, head=(-9, 0, 0))
    t.key(1.4, head=(-3, 0, 0))
    t.hold(0.3, 1.3, paws=HIP, smile=1, mouth=0.35)
    t.pulse(0.25, 1.4, 3, head=(23, 0, 0), stretch=-0.035)
    t.eyes(0.35, 1.35, HAPPY)


@take("Armature_affirmation 2", 2, "PlayAffirmation2", 0.4)
def cheer(t):
    t.key(0.3, pawR=FIST, stretch=-0.09, head=(9, -4, 0), chest=(4, -4, 0), footL=(0, 0, 0))
    t.hold(
        0.55,
        1.45,
        pawR=(10.2, -3.4, 19.8),
        pawL=HIP,
        stretch=0.05,
        head=(-6, 9, 0),
        chest=(0, 9, 0),
        footL=(0.8, 1, 1.1),
    )
    t.pulse(0.7, 1.4, 2, pawR=(-0.4, -1, -3.6), stretch=-0.05)
    t.during(0.55, 1.4, mouth=0.85, smile=1)
    t.during(0.65, 1.4, 0.1, lidL=1)


@take("Armature_affirmation 3", 2.6, "PlayAffirmation3", 0.4)
def curtsy(t):
    t.key(0.4, paws=HEM, stretch=0.04, head=(-5, 0, 0), shift=(0, 0, 0), chest=(0, 0, 0), flare=0)
    t.hold(
        0.95,
        1.55,
        paws=(9, -1, 9),
        shift=(0, 0.4, -1.4),
        chest=(10, 0, 0),
        head=(9, 10, 0),
        footR=(-1.2, 1.8, 0.3),
        flare=0.18,
        stretch=-0.02,
    )
    t.key(2.1, stretch=0.03, head=(-4, -4, 0), shift=(0, 0, 0), chest=(0, 0, 0))
    t.hold(0.4, 2.2, smile=1)
    t.eyes(0.7, 1.9, HAPPY)


@take("Armature_negation", 1.8, "PlayActionNegation")
def shake_head(t):
    t.hold(0.25, 1.4, smile=-0.7, paws=BACK, head=(4, 0, 0), ears=14)
    t.swing(0.15, 1.5, 3, head=(0, 0, 28), chest=(0, 0, 6))
    t.during(0.3, 1.3, 0.12, lids=1)


@take("Armature_negation 2", 2.4, "PlayActionNegation2", 0.4)
def sulk(t):
    t.key(0.25, paws=(8, -3, 12), head=(4, 0, 8), footL=(0.3, 0, 1.4))
    t.hold(
        0.55,
        1.9,
        pawL=(-0.6, -5.6, 11.6),
        pawR=(-0.4, -5.6, 9.8),
        head=(-10, 5, -20),
        hips=(0, 0, -10),
        footL=(0.4, 0, 0),
    )
    t.hold(0.5, 1.9, cheeks=1, smile=-0.8, pucker=0.7, tail=20)
    t.pulse(0.4, 0.75, 1, stretch=-0.07)
    t.during(0.5, 1.9, 0.12, lidR=1)
    t.during(0.5, 1.15, 0.12, lidL=1)


@take("Armature_clap", 2.4, "PlayActionClap", 0.35)
def clap(t):
    t.hold(0.3, 1.95, paws=(1.35, -7, 12.6), smile=1, mouth=0.6, head=(-6, 0, 0))
    t.pulse(0.15, 1.95, 5, paws=(6.6, 2.4, 0.8), stretch=0.035)
    t.swing(0.3, 2.1, 1, head=(0, 9, 0))
    t.swing(0.2, 2.2, 5, wag=18)
    t.eyes(0.3, 2.0, HAPPY)


@take("Armature_jump", 2, "PlayActionJump", 0.45)
def jump(t):
    t.key(0.4, paws=BACK, head=(9, 0, 0), shift=(0, 0.3, -0.9), feet=(0, 0, 0), mouth=0)
    t.hop(0.5, 1.2, 8)
    t.hold(0.7, 1.0, paws=HIGH, head=(-9, 0, 0), shift=(0, 0, 0), feet=(1.5, 0, 0.9), mouth=1, smile=1)
    t.key(1.2, feet=(0, 0, 0))
    t.key(1.35, paws=(8.6, -2.5, 9.6), head=(7, 0, 0), shift=(0, 0, -0.7), mouth=0.4)
    t.eyes(0.55, 1.6, HAPPY)


@take("Armature_dance1", 4, "PlayActionDance1")
def hip_dance(t):
    t.hold(0.4, 3.5, paws=(9.8, -2.8, 13.6), smile=1, mouth=0.55)
    t.swing(0.3, 3.6, 3, shift=(1.5, 0, 0), hips=(0, -9, 0), chest=(0, 3, 0), pawL=(0, 0, 4), pawR=(0, 0, -4), wag=-24)
    t.swing(0.3, 3.6, 3, -0.08, head=(0, -8, 6))
    t.pulse(0.3, 3.6, 6, shift=(0, 0, -0.6), stretch=-0.03, note=0.25)
    t.during(0.5, 3.4, note=0.9)
    t.eyes(1.4, 3.3, HAPPY)


@take("Armature_dance2", 4.2, "PlayActionDance2")
def skipping_dance(t):
    for start, x, kick, raised in (
        (0.4, 3.5, "footR", "pawL"),
        (1.0, -3.5, "footL", "pawR"),
        (1.6, 3.5, "footR", "pawL"),
    ):
        t.hop(start, start + 0.3, 2)
        t.hold(start + 0.3, start + 0.55, travel=x, tilt=(0, 2.4 * x, 0), feet=(0, 0, 0), paws=HIP)
        t.hold(start + 0.3, start + 0.55, **{kick: (1.3, -1.2, 1.3), raised: HIGH})
    t.key(0.35, travel=0)
    t.key(2.2, facing=0)
    t.key(2.35, facing=18)
    t.hold(3.2, 4.2, facing=-360)
    t.hold(2.55, 3.0, travel=0, tilt=(0, 0, 0), paws=WIDE, feet=(0, 0, 0))
    t.during(2.65, 3.0, 0.3, flare=0.22, lift=0.8)
    t.hold(3.35, 3.75, paws=HIGH, head=(-6, 8, 0))
    t.key(3.0, head=(0, 0, 0))
    t.hold(0.4, 3.7, smile=1, mouth=0.7)
    t.during(0.5, 2.1, note=1)
    t.eyes(2.3, 3.8, HAPPY)


@take("Armature_dress", 2.4, "PlayActionDress", 0.4)
def twirl(t):
    t.key(0.35, facing=-28, paws=CLASP, head=(6, 0, 0))
    t.hop(0.5, 1.15, 3.6)
    t.hold(1.25, 2.4, facing=360)
    t.hold(0.65, 1.05, paws=WIDE, head=(-6, 0, 0))
    t.during(0.7, 1.05, 0.25, flare=0.22)
    t.hold(1.45, 2.0, pawL=HIGH, pawR=HIP, head=(-4, -11, 0), hips=(0, -4, 0), footL=(1.1, -0.8, 0.4))
    t.key(1.2, footL=(0, 0, 0), hips=(0, 0, 0))
    t.hold(0.6, 2.0, smile=1, mouth=0.75)
    t.eyes(0.5, 1.5, HAPPY)


@take("Armature_Look", 1.8, "PlayActionLookSideIn")
def admire_front(t):
    t.hold(0.35, 1.35, paws=(8.8, -2.6, 8.8), head=(16, 0, 0), gaze=(0, 0, -1), flare=0.12, smile=1, mouth=0.3)
    t.swing(0.25, 1.5, 1, hips=(0, 0, 30), head=(0, 10, -14), tilt=(0, 3, 0))


@take("Armature_Look 2", 1.9, "PlayActionLookSideOut")
def admire_back(t):
    t.key(0.15, facing=5)
    t.hold(
        0.55,
        1.35,
        facing=-38,
        head=(9, 9, 44),
        chest=(0, 0, 10),
        pawL=(9.2, 1, 11.4),
        pawR=CLASP,
        gaze=(1, 0, -1),
        smile=1,
    )
    t.during(0.6, 1.3, footL=(0.3, 1.6, 1))
    t.swing(0.5, 1.5, 3, hips=(0, 0, 5), wag=24)


def peer(t, sign, shading, other):
    t.key(0.2, tilt=(0, -2 * sign, 0))
    t.hold(
        0.6, 1.7, tilt=(0, 7 * sign, 0), head=(0, 0, 22 * sign), chest=(0, 0, 10 * sign), gaze=(sign, 0, 0), ears=-10
    )
    t.hold(0.6, 1.7, lift=0.35, pucker=0.8, mouth=0.25, **{shading: (6.4, -6.4, 21), other: BACK})
    t.swing(0.7, 1.7, 1, head=(0, 0, 6))


@take("Armature_look side in", 2.2, "PlayActionLookSideIn", 0.4)
def look_in(t):
    peer(t, -1, "pawL", "pawR")


@take("Armature_look side out", 2.2, "PlayActionLookSideOut", 0.4)
def look_out(t):
    peer(t, 1, "pawR", "pawL")
