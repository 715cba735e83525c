"""What a script hands to the game: named nodes, meshes, materials and clips."""

import dataclasses
import os

from mathutils import Matrix, Vector

from . import gltf
from .clip import Clip
from .palette import INK, WHITE, rgb, to_hex
from .shape import Shape, join, rotation, triple
from .solids import plane


@dataclasses.dataclass(eq=False)
class Material:
    """The keys are those of docs/assets.md."""

    name: str
    color: object = WHITE
    texture: str = None
    tiling: tuple = None
    outline: float = 0
    outlineColor: object = INK
    unlit: bool = False
    transparent: bool = False
    doubleSided: bool = False
    gloss: float = 0
    shader: str = None

    def to_json(self):
        keys = {
            key: value for key, value in vars(self).items() if key not in ("name", "color", "outlineColor") and value
        }
        return {**keys, "outlineColor": to_hex(self.outlineColor)} if self.outline else keys

    def base_color(self):
        return [round(channel, 4) for channel in [*rgb(self.color), 1][:4]]


class Node:
    def __init__(self, name, shape, at, turn, size, parent):
        self.name, self.shape, self.parent = name, shape, parent
        self.at, self.turn, self.size = triple(at), triple(turn), triple(size)
        self.mesh_name = name
        self.hidden = False  # shrunk to nothing until a clip scales it
        self.extras = {}
        self.children = []
        if parent:
            parent.children.append(self)

    def world(self):
        local = Matrix.LocRotScale(Vector(self.at), rotation(self.turn), Vector(self.size))
        return self.parent.world() @ local if self.parent else local

    def family(self):
        """The node and all below it."""
        return [self] + [node for child in self.children for node in child.family()]


class Model:
    def __init__(self):
        self.nodes, self.spares, self.bones, self.clips = [], [], [], []
        self.plain = Material("Plain")
        self._shadow = Material("Shadow", "5b355066", "models/shadow", unlit=True, transparent=True)

    def __getitem__(self, name):
        return {node.name: node for node in self.spares + self.nodes}[name]

    def add(self, name, shape=None, material=None, at=0, turn=0, size=1, parent=None):
        """A node, placed relative to its parent. `material` goes to the faces that have none yet."""
        self.nodes.append(Node(name, self._dressed(shape, material), at, turn, size, parent))
        return self.nodes[-1]

    def marker(self, name, at, turn=0, parent=None):
        return self.add(name, at=at, turn=turn, parent=parent)

    def camera(self, name, at, pitch=0, yaw=0):
        """A marker that looks along +y, then `pitch` degrees down and `yaw` to the right."""
        return self.marker(name, at, (-pitch, 0, -yaw))

    def mesh(self, name, shape, material=None, at=0, turn=0, size=1):
        """A mesh that the game fetches by name. It stands at its placement below `Spares`, out of the game's sight."""
        self.spares.append(Node(name, self._dressed(shape, material), at, turn, size, None))
        return self.spares[-1]

    def instance(self, name, source, at=0, turn=0, size=1, parent=None):
        """Another node that shows the mesh of `source`, which is stored once."""
        node = self.add(name, None, None, at, turn, size, parent)
        node.mesh_name = source.mesh_name
        return node

    def shadow(self, name, width, depth, at=(0, 0, 0.1), parent=None):
        """A soft blot on the floor, for things that move."""
        return self.add(name, plane(width, depth), self._shadow, at, parent=parent)

    def bone(self, name, at, parent=None, turn=0, hidden=False):
        """A joint for Shape.bind. Unlike a node's, its position is given in the model's space."""
        local = parent.world().inverted() @ Vector(at) if parent else at
        self.bones.append(self.add(name, at=local, turn=turn, parent=parent))
        self.bones[-1].hidden = hidden
        return self.bones[-1]

    def every_node(self):
        """The nodes, then `Spares` with a node below it for each mesh kept aside, so that every mesh is in
        the scene. The game leaves `Spares` out; other tools see it hidden, unless there is nothing else."""
        if not self.spares:
            return self.nodes
        holder = Node("Spares", None, 0, 0, 1, None)
        holder.children, holder.hidden, holder.extras = list(self.spares), bool(self.nodes), {"spare": True}
        return [*self.nodes, holder, *self.spares]

    def clip(self, name, length, loop=False):
        self.clips.append(Clip(name, length, loop))
        return self.clips[-1]

    def save(self):
        """Writes the .glb that tools/cook/models.py asked for."""
        with open(os.environ["MODEL_OUTPUT"], "wb") as file:
            file.write(gltf.encode(self, os.environ["MODEL_SOURCE_HASH"]))
        shown = sum(len(self[n.mesh_name].shape.triangles) for n in self.nodes if n.shape or n.mesh_name != n.name)
        print(f"{shown} triangles shown")

    def _dressed(self, shape, material):
        if shape is None:
            return None
        shape = shape if isinstance(shape, Shape) else join(shape)
        return shape.but(materials=[own or material or self.plain for own in shape.materials])
