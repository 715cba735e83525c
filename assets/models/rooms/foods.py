"""What Pelora is fed: a root node for each food, held at its middle."""

from _treats import *

model = Model()
outlined = Material("Food", gloss=0.4, outline=0.07, outlineColor="a8566a")
garnished = Material("Garnish", gloss=0.4)

for name, make in TREATS.items():
    body, garnish = make()
    model.add(name, [body.material(outlined), garnish.material(garnished)])

model.save()
