"""Turns a few controls into the motion of every bone, and adds the follow-through.

Turns are (nod forwards, lean to +x, turn to +x) in degrees. A paw's place is relative to the chest
at rest, with x outwards, so the same numbers serve both arms.
"""

from _pelora_face import JAW_DROP
from _pelora_props import EMOTES
from _pelora_rig import *
from mathutils import Vector

GONE = 0.001
SHUT = 0.6  # an eye that is closed further than this is drawn as a line
REST = {
    "travel": 0,  # along x, taking the shadow with her
    "facing": 0,
    "lift": 0,
    "stretch": 0,  # negative squashes
    "tilt": (0, 0, 0),  # all of her, about the feet
    "shift": (0, 0, 0),  # the hips over planted feet
    "hips": (0, 0, 0),
    "chest": (0, 0, 0),
    "head": (0, 0, 0),
    "breath": 0,
    "flare": 0,
    "wag": 0,
    "tail": 0,  # degrees up
    "tucked": 0,  # the tail is put away
    "mouth": 0,
    "smile": 0,  # -1 is a frown
    "pucker": 0,
    "cheeks": 0,
    "gaze": (0, 0, 0),
    "shadow": 1,
    "flower": 0,
    **{name.lower(): 0 for name in EMOTES},
    **{f"paw{side}": (7.2, -1.6, 8.7) for side in SIDES},
    **{f"foot{side}": (0, 0, 0) for side in SIDES},
    **{f"ear{side}": 0 for side in SIDES},  # degrees of droop
    **{f"lid{side}": 0 for side in SIDES},  # 1 is shut
}


def degrees(quaternion):
    return np.degrees(quaternion.to_euler())


def clear_of_clothes(paw):
    """Pushes a paw out of the clothes, so that it slides around them."""
    radius = np.interp(paw[2], (4, 8, 12, 15), (8.2, 5.7, 5.6, 4.5))
    return paw * np.append([max(1, radius / math.hypot(paw[0], paw[1] / 0.92))] * 2, 1)


def clear_of_head(point, head_turn, margin):
    neck, turn = np.array((0, 0, 15)), np.array(rotation(head_turn).to_matrix())
    local = (turn.T @ (point - neck) + neck - HEAD_CENTRE) / (HEAD_RADII + margin)
    local /= min(1, (math.hypot(*local[:2]) ** 2.6 + abs(local[2]) ** 2.6) ** (1 / 2.6))
    return turn @ (local * (HEAD_RADII + margin) + HEAD_CENTRE - neck) + neck


def arm(side, sign, pose):
    """Bends the elbow outwards to reach a near place, and stretches to reach a far one."""
    shoulder = sided(SHOULDER, sign)
    reach = clear_of_head(clear_of_clothes(sided(pose[f"paw{side}"], sign)), pose["head"], 1.1) - shoulder
    distance, rest = np.linalg.norm(reach), Vector(sided(REACH, sign))
    stretch = max(1, distance * 1.04 / (UPPER_ARM + FOREARM))
    along, outwards = reach / distance, sided((1, 0.1, -0.75), sign) - (0, 0.6 * smoothstep(0, 4, reach[2]), 0)
    outwards -= along * (outwards @ along)
    bend = math.sqrt(max((UPPER_ARM * stretch) ** 2 - (distance / 2) ** 2, 0))
    elbow = reach / 2 + outwards / max(np.linalg.norm(outwards), 0.6) * bend
    elbow = clear_of_head(shoulder + elbow, pose["head"], 0.7) - shoulder
    upper = rest.rotation_difference(Vector(elbow))
    lower = rest.rotation_difference(upper.inverted() @ Vector(reach - elbow))
    yield f"Arm{side}", "turn", degrees(upper)
    yield f"Forearm{side}", "turn", degrees(lower)
    yield f"Forearm{side}", "move", np.array(rest) * (np.linalg.norm(elbow) - UPPER_ARM)
    yield f"Paw{side}", "move", np.array(rest) * (np.linalg.norm(reach - elbow) - FOREARM)
    if side == "R":
        yield "Flower", "turn", degrees((upper @ lower).inverted())


def squinted(amount):
    """The scale of an open eye."""
    return GONE if amount > SHUT else (1, 1 - 0.4 * amount, 1 - 0.7 * amount)


def face(pose):
    yield "Jaw", "move", JAW_DROP * max(pose["mouth"], 0)
    yield "Jaw", "scale", (1.08 - 0.45 * pose["pucker"], 1, 1)
    yield "Smile", "move", np.array((0, -0.1, 0.3) if pose["smile"] > 0 else (0, -0.1, -1.15)) * abs(pose["smile"])
    yield "Smile", "scale", (1 + 0.12 * pose["smile"] - 0.35 * pose["pucker"], 1, 1)
    yield "Cheeks", "scale", 1 + 0.09 * pose["cheeks"]
    for side, sign in SIDES.items():
        lid = pose[f"lid{side}"]
        yield f"Socket{side}", "switch", squinted(lid)
        yield f"Socket{side}", "turn", (0, sign * 26 * np.clip(lid, 0, SHUT), 0)  # drowsy, rather than sly
        yield f"Socket{side}", "move", pose["gaze"] * 0.35 - (0, 0.22 * np.linalg.norm(pose["gaze"]), 0)
        yield f"Lid{side}", "switch", 1 if lid > SHUT else GONE


def bone_motions(pose, lag, time):
    """(bone, operation, value) for one frame. `lag` is how far loose parts trail behind."""
    tall, (sideways, _, rising), (rolled, turned) = 1 + pose["stretch"], lag["head"], lag["turn"]
    yield "Root", "move", (pose["travel"], 0, 0)
    yield "Root", "turn", (0, 0, pose["facing"])
    yield "Shadow", "scale", max(pose["shadow"] / (1 + 0.06 * pose["lift"]), GONE)
    yield "Bounce", "move", (0, 0, pose["lift"])
    yield "Bounce", "turn", pose["tilt"]
    yield "Bounce", "scale", (tall**-0.5, tall**-0.5, tall)
    yield "Hips", "move", pose["shift"]
    yield "Hips", "turn", pose["hips"]
    yield "Chest", "turn", pose["chest"]
    yield "Chest", "move", (0, 0, 0.22 * pose["breath"])
    yield "Head", "turn", pose["head"]
    yield "Tuft", "turn", (0, 14 * sideways - 12 * rising, 0)
    yield "Bow", "turn", (0, 5 * sideways, 0)
    flare = pose["flare"] + np.clip(0.07 * lag["hips"][2], -0.03, 0.14)
    yield "Skirt", "scale", (1 + flare, 1 + flare, 1 - flare)
    yield "Skirt", "turn", (0, np.clip(-6 * lag["hips"][0], -6, 6), np.clip(0.5 * turned, -14, 14))
    swing = 62 + pose["wag"]
    yield "Tail", "turn", (0.2 * pose["tail"], 0, -swing)
    yield "Tail", "scale", 1 - 0.8 * pose["tucked"]
    yield "TailTip", "turn", (0.7 * pose["tail"] - 30 + 10 * lag["hips"][2], 0.7 * lag["wag"], -0.5 * lag["wag"])
    for side, sign in SIDES.items():
        droop = pose[f"ear{side}"] - 11 * rising
        yield f"Ear{side}", "turn", (0.25 * droop, sign * droop + 7 * sideways + 0.5 * rolled, 0)
        step = sided(pose[f"foot{side}"], sign)
        yield f"Foot{side}", "move", step
        yield f"Foot{side}", "turn", (9 * step[1] * min(step[2], 1), -9 * step[0] * min(step[2], 1), 0)
        yield from arm(side, sign, pose)
    yield from face(pose)
    yield "Flower", "scale", max(pose["flower"], GONE)
    for name in EMOTES:
        size = pose[name.lower()]
        yield name, "scale", max(size, GONE)
        yield name, "turn", (0, 14 * math.sin(6 * time) * size, 0)


def trail(values, step, loop, limit):
    """How far a springy thing is from the values that it follows."""
    values = np.array(values, float)
    position, speed = values[0].copy(), 0
    for _ in range(3 if loop else 1):
        gaps = []
        for value in values:
            for _ in range(4):
                speed = speed + (260 * (value - position) - 11 * speed) * step / 4
                position = position + speed * step / 4
            gaps.append(position - value)
    gaps = limit * np.tanh(np.array(gaps) / limit)
    # A loop must end as it starts, and anything else at rest.
    ending = smoothstep(len(gaps) - 7, len(gaps) - 1, np.arange(len(gaps)))
    return gaps + ((gaps[0] * loop - gaps).T * ending).T


def follow_through(poses, step, loop):
    def place(pose, height):
        leaning = [
            (pose["tilt"], height),
            (pose["hips"], height - 7),
            (pose["chest"], height - 9),
            (pose["head"], height - 15),
        ]
        x = sum(math.radians(turn[1]) * max(lever, 0) for turn, lever in leaning)
        dip = sum(math.radians(turn[0]) * max(lever, 0) for turn, lever in leaning) * 0.4
        return pose["shift"] + (x, 0, pose["lift"] + pose["stretch"] * height - dip)

    tracks = {
        "head": ([place(pose, 26) for pose in poses], 2.2),
        "hips": ([place(pose, 6) for pose in poses], 2),
        "turn": ([(pose["head"][1], pose["facing"] + pose["hips"][2]) for pose in poses], 30),
        "wag": ([pose["wag"] for pose in poses], 30),
    }
    lags = {name: trail(values, step, loop, limit) for name, (values, limit) in tracks.items()}
    return [{name: lag[frame] for name, lag in lags.items()} for frame in range(len(poses))]


def looking_up(pose):
    """The cameras stand above her, where a bowed head would hide her mouth."""
    nod, lean, turn = pose["head"]
    return {**pose, "head": np.array((min(nod, 0.75 * nod) - 3, lean, turn))}


def animate(model, clip, pose_at):
    poses = [looking_up(pose_at(time)) for time in clip.times]
    channels = {}
    for time, pose, lag in zip(clip.times, poses, follow_through(poses, clip.times[1], clip.loop)):
        for bone, operation, value in bone_motions(pose, lag, time):
            channels.setdefault((bone, operation), {})[time] = value
    for (bone, operation), frames in channels.items():
        getattr(clip, operation)(model[bone], frames.get)
