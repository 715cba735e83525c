"""Clips in which Pelora rests, calls for attention or shows how she feels."""

from _pelora_take import *


@take("Armature_idle", 4, loop=True)
def idle(t):
    t.swing(0, 4, 2, breath=1, stretch=0.008, paws=(0.15, 0, 0.2))
    t.swing(0, 4, 1, head=(0, 3, 2), shift=(0.2, 0, 0))
    t.swing(0, 4, 2, 0.5, head=(1.2, 0, 0))
    t.swing(0, 4, 2, wag=12)
    t.pulse(2.6, 3.1, 2, earL=14)


@take("Armature_bored", 3.4, "PlayIdleBored", 0.6)
def bored(t):
    t.key(0.5, breath=2, stretch=0.03, head=(-8, 0, 0), cheeks=1, pucker=1)
    t.hold(1.0, 2.8, breath=-1.5, stretch=-0.03, head=(8, -13, -12), cheeks=0, pucker=0.3)
    t.hold(0.9, 2.8, paws=BEHIND, lids=0.4, smile=-0.5, ears=18, tail=-20, gaze=(-1, 0, -0.5))
    t.during(0.7, 1.0, mouth=0.3)
    t.during(1.3, 2.7, footL=(0.5, -0.5, 0.6))
    t.swing(1.2, 2.8, 2, footL=(0, 1.5, 0), hips=(0, 0, 7))


@take("Armature_wobble", 3, "PlayIdleWobble")
def wobble(t):
    t.key(0.25, tilt=(0, -4, 0))
    for time, lean in (0.7, 15), (1.25, -15), (1.75, 11), (2.15, -6):
        raised, planted = ("footR", "footL") if lean > 0 else ("footL", "footR")
        t.key(
            time,
            tilt=(0, lean, 0),
            lift=abs(lean) * 0.05,
            **{raised: (abs(lean) / 12, 0, abs(lean) / 12), planted: (0, 0, 0)}
        )
        t.key(time + 0.1, head=(0, -0.8 * lean, 0))
    t.hold(0.45, 2.1, paws=WIDE, mouth=0.55, pucker=0.8)
    t.swing(0.4, 2.2, 4, pawL=(0, 0, 2), pawR=(0, 0, -2))
    t.key(2.45, mouth=0.5, pucker=0, smile=1, tilt=(0, 1, 0), lift=0, feet=(0, 0, 0))
    t.eyes(2.2, 2.8, HAPPY)


@take("Armature_attention call-tired", 3.4, "PlayAttentionCallTired", 0.4)
def call_tired(t):
    t.hold(0.5, 1.9, pawR=(5.2, -7.6, 18.4), head=(9, -4, -6), ears=24, smile=-0.4)
    t.circle(0.5, 1.9, 3, "pawR", 0.6)
    t.hold(0.45, 1.9, lidR=1)
    t.hold(0.5, 2.9, lidL=0.5, tail=-25)
    t.key(2.3, pawR=LIMP, head=(-4, 9, 0), lidR=0.5, mouth=0.45, pucker=0.7)
    t.key(1.9, mouth=0, pucker=0)
    t.key(2.9, lidR=0.5)
    t.during(2.2, 2.8, 0.35, pawL=(9.4, -3.5, 13.5))
    t.swing(2.1, 3, 2, pawL=(0, 0, 1))


@take("Armature_call hungry", 2.8, "PlayActionCallHungry", 0.3)
def rub_tummy(t):
    t.key(0.2, stretch=0.03)
    t.hold(0.5, 2.2, pawR=TUMMY, pawL=(7.6, -5.4, 12), chest=(-4, 0, 0), ears=20, stretch=-0.02, smile=-0.6)
    t.circle(0.45, 2.3, 3, "pawR", 1.1)
    t.hold(0.5, 1.1, head=(16, 0, -6), gaze=(0, 0, -1))
    t.hold(1.45, 2.2, head=(-3, 12, 0), gaze=(0, 0, 0))
    t.during(1.45, 2.0, mouth=0.6, pucker=0.6)


# Whoever plays this one also plays the call.
@take("Armature_attention call-hungry", 3.2)
def tummy_and_mouth(t):
    t.hold(0.4, 1.3, paws=TUMMY, head=(17, 0, 0), chest=(6, 0, 0), ears=24, smile=-0.8, stretch=-0.04)
    t.swing(0.5, 1.2, 5, shift=(0.25, 0, 0))
    t.hold(
        1.7, 2.7, pawL=(3.4, -8.4, 15.6), pawR=TUMMY, head=(-8, -7, 0), chest=(-2, 0, 0), ears=6, smile=0, stretch=0.02
    )
    t.pulse(1.6, 2.8, 3, mouth=0.95, pawL=(-0.8, 0.3, 0.6))
    t.circle(1.5, 2.8, 2, "pawR", 0.7)
    t.eyes(0.3, 1.5, SAD)


@take("Armature_daydream", 4)
def daydream(t):
    t.hold(0.7, 3.4, pawL=CHIN, pawR=TUMMY, head=(-11, -10, 12), gaze=(1, 0, 1), smile=0.7, lids=0.15)
    t.during(1.0, 3.3, 0.3, dream=1)
    t.swing(0.5, 3.6, 1.5, tilt=(0, 3, 0), wag=20)
    t.eyes(2.2, 3.1, HAPPY)


@take("Armature_daydream out", 2, "PlayActionDaydreamOut", 0.55)
def daydream_out(t):
    t.hold(0.25, 0.45, pawL=CHIN, pawR=TUMMY, head=(-11, -10, 12), lids=0.5, dream=1)
    t.key(0.52, dream=1.3)
    t.key(0.6, dream=0, lids=-0.15, paws=WIDE, head=(-4, 0, 0), ears=-14)
    t.hop(0.55, 0.8, 1.6)
    t.during(0.6, 0.9, 0.1, mouth=0.6, pucker=1)
    t.swing(0.95, 1.65, 3, head=(0, 0, 18))
    t.key(1.2, paws=DOWN)
    t.eyes(1.0, 1.9, BLINK)


@take("Armature_stretch", 3.4, "PlayAttentionStretch", 0.5)
def stretch(t):
    t.key(0.4, paws=FIST, stretch=-0.07, head=(9, 0, 0))
    t.hold(1.0, 2.2, paws=(10.8, -2.5, 19.6), stretch=0.1, head=(-13, 0, 0), ears=16, tail=22)
    t.during(0.9, 2.1, 0.45, mouth=1.1, pucker=0.4)
    t.swing(1.0, 2.3, 1, chest=(0, 10, 0))
    t.during(0.5, 2.6, lids=1)
    t.key(2.7, paws=LIMP, stretch=-0.05, head=(5, 0, 0), smile=1)


@take("Armature_tired", 3.8, "PlayActionTired", 0.4)
def tired(t):
    t.hold(0.6, 1.4, pawR=(1.9, -8.6, 16.2), head=(-11, 5, 0), breath=2, mouth=1.1, pucker=0.5)
    t.key(1.9, pawR=LIMP, head=(5, 5, 0), mouth=0, pucker=0, breath=0, tilt=(0, 0, 0), ears=15, stretch=0)
    t.key(2.75, pawR=LIMP, pawL=LIMP, head=(20, 13, 0), tilt=(3, 7, 0), ears=40, stretch=-0.06, tail=-30)
    t.key(2.95, paws=(8.8, -2, 11), head=(-6, 0, 0), tilt=(0, -1, 0), ears=-10, stretch=0.05)
    for time, shut in (0.5, 1), (1.5, 1), (1.9, 0.5), (2.4, 1), (2.8, 1), (2.9, -0.1):
        t.key(time, lids=shut)


@take("Armature_sad", 3.4, "PlayActionSad", 0.4)
def sad(t):
    t.key(0.3, breath=2, head=(-5, 0, 0))
    t.hold(
        0.9, 2.7, paws=(1.6, -5.4, 8.8), head=(13, 6, 0), chest=(4, 0, 0), breath=-1.5, stretch=-0.05, ears=48, tail=-42
    )
    t.hold(0.5, 2.8, smile=-1)
    t.pulse(1.2, 2.1, 3, breath=2, mouth=0.2)
    t.swing(0.9, 2.9, 1, hips=(0, 0, 7))
    t.eyes(0.25, 3.0, SAD)


@take("Armature_happy", 2.4, "PlayActionHappy")
def happy(t):
    t.hold(0.3, 1.3, paws=FIST, mouth=0.6, smile=1, ears=-8)
    t.march(0.25, 1.3, 3, stride=0, knee=1, arms=0)
    t.swing(0.3, 1.3, 3, pawL=(0, 0, 1.2), pawR=(0, 0, -1.2))
    t.hop(1.4, 1.75, 2.6)
    t.hold(1.55, 1.9, paws=HIGH, mouth=1, head=(-8, 7, 0), smile=1)
    t.key(1.25, head=(3, 0, 0))
    t.swing(0.1, 2.3, 7, wag=22)
    t.eyes(0.2, 2.1, HAPPY)


@take("Armature_blush", 3, "PlayActionBlush", 0.3)
def blush(t):
    t.key(0.2, stretch=0.04, head=(-4, 0, 0))
    t.hold(0.55, 2.4, paws=CHEEK, head=(8, 9, 0), stretch=-0.03, ears=20, smile=1, cheeks=0.6, footR=(-0.3, 1.4, 0.7))
    t.swing(0.5, 2.5, 2, hips=(0, 0, 17), wag=20)
    t.during(0.8, 2.3, heart=1)
    t.pulse(0.8, 2.3, 3, heart=0.25)
    t.eyes(0.4, 2.0, HAPPY)


@take("Armature_confused", 3, "PlayActionConfused", 0.3)
def confused(t):
    t.hold(0.5, 1.5, head=(0, -12, -6), pawL=(8.6, -3.4, 21), pawR=HIP, earL=30, earR=-10, gaze=(-1, 0, 1))
    t.swing(0.6, 1.5, 4, pawL=(0, 0, 0.7))
    t.hold(1.9, 2.5, head=(0, 14, 4), paws=(8.6, -3, 13), earL=-8, earR=30, gaze=(0, 0, 0))
    t.pulse(1.7, 2.5, 1, breath=3, paws=(0, 0, 1))
    t.hold(0.4, 2.5, smile=-0.5, pucker=0.7, mouth=0.15)
    t.during(0.6, 2.4, question=1)


@take("Armature_sniff", 2.6, "PlayActionSniff", 0.4)
def sniff(t):
    t.hold(0.4, 2.0, paws=BACK, chest=(9, 0, 0), pucker=0.8, tail=18)
    t.during(0.3, 2.0, lids=1)
    t.hold(0.45, 1.0, head=(-20, 0, -28), hips=(0, 0, -12))
    t.hold(1.35, 1.9, head=(-20, 0, 28), hips=(0, 0, 12))
    for start in 0.45, 1.35:
        t.pulse(start, start + 0.6, 3, head=(-5, 0, 0), breath=1.5)
    t.key(2.25, smile=1)


@take("Armature_sniff flowers", 4.6, "PlayActionSniff", 1.5)
def sniff_flowers(t):
    t.hold(0.4, 0.55, pawR=BEHIND, chest=(0, 0, -14), head=(6, 0, -16))
    t.during(0.75, 3.9, flower=1)
    t.hold(0.95, 1.15, pawR=(8.8, -4.6, 12.4), chest=(0, 0, 0), head=(0, -6, -18), mouth=0.5)
    t.hold(1.55, 2.5, pawR=(3, -8.2, 12.4), head=(7, -4, -9), mouth=0, pucker=0.8)
    t.during(1.55, 2.5, lids=1)
    t.pulse(1.55, 2.5, 2, breath=3, stretch=0.035)
    t.hold(2.9, 3.6, pawR=(8.8, -4, 12.4), pawL=FIST, head=(-7, 11, 0), mouth=0.7, pucker=0, smile=1)
    t.key(2.4, pawL=DOWN)
    t.during(2.9, 3.8, heart=1)
    t.swing(2.7, 3.9, 1.5, tilt=(0, 4, 0), wag=20)
    t.key(4.05, pawR=BEHIND)
    t.eyes(2.6, 4.0, HAPPY)
    t.voice(2.8, "PlayActionHappy")
