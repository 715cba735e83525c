"""Pelora: one skinned model, 30 units tall, with all her clips."""

import _pelora_body as body
import _pelora_clothes as clothes
import _pelora_moods  # registers its takes, as the next one does
import _pelora_play
from _pelora_eyes import add_eye_clips
from _pelora_face import EYES, Face
from _pelora_props import build_props
from _pelora_rig import SIDES, build_skeleton
from _pelora_routines import add_listening_pose
from _pelora_take import TAKES
from kit import *

model = Model()
build_skeleton(model)
model.shadow("Shadow", 19, 15, at=(0, 0, 0.45), parent=model["Root"])  # high enough to lie on a rug

skull = body.skull()
face = Face(model, skull)
head = body.head(skull)
top = clothes.top().material(clothes.first_outfit("Top", "sup_parts"))
lower = clothes.first_outfit("Skirt", "inf_parts")
skirt, ribbon = clothes.skirt(), clothes.ribbon()


def shaded(shape, *others, strength=0.5):
    """Only by what stays close in every pose: a baked shadow cannot move."""
    return bake(shape, others, distance=3.5, strength=strength, rays=64)


fur = [head, body.ears(), body.tufts(), body.arms(), body.tail(), shaded(body.legs(), skirt)]
features = (face.nose() + face.mouth()).material(body.DETAIL)
model.add("Body", [fur, features, clothes.trimmings(), build_props(model).material(model.plain)], body.COAT)
model.add("Eyes", [face.eye(side, sign) for side, sign in SIDES.items()], EYES)
model.add("Ribbon", shaded(ribbon, strength=0.6), clothes.first_outfit("Ribbon", "ribbons"))
model.add("SupPart", [shaded(top, head, ribbon, strength=0.4), clothes.waistband()], lower)
model.add("InfPart", shaded(skirt, clothes.waistband(), strength=0.9), lower)

for build in TAKES:
    build(model)
add_eye_clips(model)
add_listening_pose(model)
model.save()
