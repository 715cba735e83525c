#!/usr/bin/python3
"""Draws exported models as the game would. Positions here are in the game's axes: y up, z away.

    preview_model.py rooms/kitchen pelora --camera CameraRoom --fov 37.3
    preview_model.py rooms/garden --eye 0,42,-122 --pitch 11 --mesh Fence=rooms/garden#Fence2
    preview_model.py 'food#Apple' 'food#Pear@8,0,0' --size 400x300 --yaw 30
    preview_model.py pelora --clip Armature_idle --frames 8 --size 200x260
"""

import argparse
import functools
import json
import math
import pathlib
import sys

import numpy as np
from PIL import Image, ImageDraw

sys.dont_write_bytecode = True
from preview.glb import Glb, compose
from preview.painter import Painter

ASSETS = pathlib.Path(__file__).resolve().parents[1] / "assets"


@functools.cache
def load(name):
    return Glb(pathlib.Path(name) if name.endswith(".glb") else ASSETS / "models" / f"{name}.glb")


def numbers(text):
    return [float(number) for number in text.split(",")]


def position(text):
    return np.array(numbers(text)) * (1, 1, -1)


def pair(text):
    return tuple(text.split("=", 1))


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    add = parser.add_argument
    add("models", nargs="+", help="MODEL or MODEL#MESH, optionally @X,Y,Z or @MARKER")
    add("-o", "--output", default="preview.png")
    add("--size", default="540x960", help="of one frame")
    add("--camera", help="a marker to look from")
    add("--eye", type=position, help="X,Y,Z; without this or --camera, everything is fitted in")
    add("--pitch", type=float, default=10, help="degrees down")
    add("--yaw", type=float, default=0, help="degrees to the right")
    add("--fov", type=float, default=37.3, help="vertical")
    add("--background", default="ffe3ea")
    add("--hide", action="append", default=[], metavar="NODE")
    add("--mesh", action="append", default=[], type=pair, metavar="NODE=MODEL#MESH")
    add("--material", action="append", default=[], type=pair, metavar="NODE[:SLOT]=JSON")
    add("--clip", action="append", default=[], help="a row of frames; A+B lays B over A; may be repeated")
    add("--times", type=numbers, help="seconds, T,T,...")
    add("--frames", type=int, default=6, help="spread over the clip, unless --times is given")
    return parser.parse_args()


def marker(options, name):
    for model in (load(entry.split("@")[0].split("#")[0]) for entry in options.models):
        for node, matrix in zip(model.nodes, model.pose()):
            if node["name"] == name:
                return matrix
    sys.exit(f"no node {name}")


def find_mesh(reference):
    model, mesh = reference.split("#")
    return load(model), load(model).meshes[mesh]


def shown_meshes(options, name, pose):
    """(node's name, model, mesh, matrix) for everything that a MODEL or MODEL#MESH shows."""
    if "#" in name:
        yield name.split("#")[1], *find_mesh(name), np.eye(4)
        return
    model, swaps = load(name), dict(options.mesh)
    for index, node in enumerate(model.nodes):
        lineage = [model.nodes[i] for i in model.lineage(index)]
        # The game shows no node below a spare one: those only carry meshes for fetching by name.
        if any(above["name"] in options.hide or above.get("extras", {}).get("spare") for above in lineage):
            continue
        if node["name"] in swaps:
            yield node["name"], *find_mesh(swaps[node["name"]]), pose[index]
        elif "mesh" in node:
            yield node["name"], model, model.json["meshes"][node["mesh"]], pose[index]


def batches(options, playing=()):
    materials = dict(options.material)
    for entry in options.models:
        name, _, place = entry.partition("@")
        origin = compose(position(place)) if "," in place else marker(options, place) if place else np.eye(4)
        pose = origin @ load(name.split("#")[0]).pose(playing).reshape(-1, 4, 4)
        for node, model, mesh, matrix in shown_meshes(options, name, pose):
            for slot, primitive in enumerate(mesh["primitives"]):
                override = materials.get(f"{node}:{slot}", materials.get(node))
                material = json.loads(override) if override else model.material(primitive)
                yield model.triangles(primitive, origin if "#" in name else matrix, pose), material


def camera(options, aspect):
    """The matrix from the world to the screen, and the eye."""
    focal = 1 / math.tan(math.radians(options.fov) / 2)
    pitch, yaw = math.radians(options.pitch) / -2, math.radians(options.yaw) / -2
    stand = compose(rotation=(0, math.sin(yaw), 0, math.cos(yaw)))
    stand = stand @ compose(rotation=(math.sin(pitch), 0, 0, math.cos(pitch)))
    if options.camera:
        stand = marker(options, options.camera)
    elif options.eye is not None:
        stand[:3, 3] = options.eye
    else:
        shown = [corners[:, :3] for corners, _ in batches(options)]
        if not shown:
            sys.exit("nothing to show: a model that only keeps meshes aside is seen by MODEL#MESH")
        points = np.concatenate(shown) @ stand[:3, :3]
        centre = (points.min(0) + points.max(0)) / 2
        x, y, z = (points - centre).T
        distance = (np.maximum(abs(x) / aspect, abs(y)) * focal * 1.15 + z).max()
        stand[:3, 3] = stand[:3, :3] @ (centre + (0, 0, distance))
    near, far = 1, 3000
    depth = [0, 0, (far + near) / (near - far), 2 * far * near / (near - far)]
    lens = np.array([[focal / aspect, 0, 0, 0], [0, focal, 0, 0], depth, [0, 0, -1, 0]])
    return lens @ np.linalg.inv(stand), stand[:3, 3]


def frames_of(options, layers):
    """What plays in each frame of a row."""
    clips = layers.split("+")
    models = [load(entry.split("@")[0].split("#")[0]) for entry in options.models]
    lengths = [model.length(clips[0]) for model in models if clips[0] in model.clips]
    if not lengths:
        sys.exit(f"no clip {clips[0]}")
    times = options.times or (np.arange(options.frames) + 0.5) / options.frames * lengths[0]
    return [[(clip, time) for clip in clips] for time in times]


def main():
    options = parse_options()
    width, height = map(int, options.size.split("x"))
    painter, view = Painter(width, height), camera(options, width / height)
    rows = [frames_of(options, layers) for layers in options.clip] or [[[]]]
    sheet = Image.new("RGB", (width * len(rows[0]), height * len(rows)))
    for y, row in enumerate(rows):
        for x, playing in enumerate(row):
            frame = painter.picture(list(batches(options, playing)), *view, options.background)
            if playing and len(row) * len(rows) > 1:
                ImageDraw.Draw(frame).text((3, 2), "{} {:.2f}".format(*playing[0]), "#5b3550")
            sheet.paste(frame, (x * width, y * height))
    sheet.save(options.output)


if __name__ == "__main__":
    main()
