"""The modelling kit that every script in assets/models shares. See README.md."""

from .clip import Clip, curve
from .model import Material, Model, Node
from .occlusion import bake, soften
from .palette import *
from .shape import Shape, join, rotation, smoothstep
from .solids import *

# Part of every export's hash: raise it when a change to the kit must reach the existing models.
VERSION = 2
