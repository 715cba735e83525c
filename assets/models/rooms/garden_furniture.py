"""Variants 2 to 5 of the garden's fence, stepping stones and watering can. The first of each is in the set."""

from kit import *

import _garden_furniture as furniture

model = Model()
paint = Material("Variant", texture="rooms/garden_patterns/fence_picket")
for name, shapes in dict(Fence=furniture.fences(), Tile=furniture.tiles(), WateringCan=furniture.watering_cans()).items():
    for number, shape in enumerate(shapes[1:], 2):
        model.mesh(f"{name}{number}", furniture.shaded(shape), paint)
model.save()
