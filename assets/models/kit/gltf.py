"""Writes a model as binary glTF 2.0, with the same bytes for the same model."""

import json
import struct

import numpy as np

from .shape import rotation, unit

COMPONENTS = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTICES, INDICES = 34962, 34963
Y_UP = np.array([[1, 0, 0, 0], [0, 0, 1, 0], [0, -1, 0, 0], [0, 0, 0, 1]])
TO_Y_UP = {
    "translation": lambda v: np.asarray(v)[..., [0, 2, 1]] * (1, 1, -1),
    "rotation": lambda q: np.asarray(q)[..., [1, 3, 2, 0]] * (1, 1, -1, 1),
    "scale": lambda v: np.asarray(v)[..., [0, 2, 1]],
}


class _Writer:
    def __init__(self, model, nodes):
        self.model, self.nodes = model, nodes
        self.data = bytearray()
        self.views, self.accessors, self.materials = [], [], []
        self.known = {}

    def accessor(self, values, dtype="float32", target=None, bounds=False, normalized=False):
        values = (np.asarray(values).round(5) + 0).astype(dtype).reshape(len(values), -1)
        raw = values.tobytes()
        key = raw, values.shape, dtype, target, bounds, normalized
        if key not in self.known:
            entry = {"componentType": COMPONENTS[dtype], "count": len(values), "type": TYPES[values.shape[1]]}
            # A view of its own for each accessor, since a view may serve one use only: vertices, indices,
            # bind matrices or key frames. Only the first two name their target.
            view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(raw)}
            entry["bufferView"] = len(self.views)
            self.views.append({**view, "target": target} if target else view)
            self.data += raw + bytes(-len(raw) % 4)
            if bounds:
                entry.update(min=values.min(0).tolist(), max=values.max(0).tolist())
            if normalized:
                entry["normalized"] = True
            self.known[key] = len(self.accessors)
            self.accessors.append(entry)
        return self.known[key]

    def influences(self, shape):
        """The four strongest joints of each vertex, and their weights as bytes that sum to 255."""
        names = [bone.name for bone in self.model.bones]
        table = np.zeros((len(shape.points), max(len(names), 4)))
        for bone, weights in shape.weights.items():
            table[:, names.index(bone)] = weights
        if table.sum(1).min() <= 0:
            raise ValueError("a skinned shape has vertices that are bound to no bone")
        joints = np.argsort(-table, 1, kind="stable")[:, :4]
        weights = np.take_along_axis(table, joints, 1)
        weights = np.floor(weights / weights.sum(1, keepdims=True) * 255)
        weights[:, 0] += 255 - weights.sum(1)
        return joints * (weights > 0), weights

    def primitive(self, shape, material):
        chosen = np.array([own is material for own in shape.materials])
        corners = shape.triangles[chosen].ravel()
        paint = np.clip(np.column_stack([shape.colors, shape.openness]), 0, 1)
        columns = {
            "POSITION": TO_Y_UP["translation"](shape.points)[corners],
            "NORMAL": TO_Y_UP["translation"](unit(shape.normals))[corners],
            "COLOR_0": np.round(paint * 255)[corners],
        }
        # Designer data may give a texture to any material but the plain one.
        if material is not self.model.plain:
            columns["TEXCOORD_0"] = shape.uvs[chosen].reshape(-1, 2) * (1, -1) + (0, 1)
        if shape.weights:
            columns["JOINTS_0"], columns["WEIGHTS_0"] = (part[corners] for part in self.influences(shape))
        rows = np.hstack(list(columns.values())).round(4) + 0
        _, first, indices = np.unique(rows, axis=0, return_index=True, return_inverse=True)
        order = np.argsort(first)
        attributes = {}
        for name, values in columns.items():
            dtype = "uint8" if name in ("COLOR_0", "JOINTS_0", "WEIGHTS_0") else "float32"
            normalized = name in ("COLOR_0", "WEIGHTS_0")
            attributes[name] = self.accessor(values[first[order]], dtype, VERTICES, name == "POSITION", normalized)
        if material not in self.materials:
            self.materials.append(material)
        return {
            "attributes": attributes,
            "indices": self.accessor(np.argsort(order)[indices], "uint16" if len(first) < 65535 else "uint32", INDICES),
            "material": self.materials.index(material),
        }

    def mesh(self, node):
        slots = dict.fromkeys(node.shape.materials)
        return {"name": node.name, "primitives": [self.primitive(node.shape, material) for material in slots]}

    def node(self, node, owners):
        entry = {"name": node.name}
        size = node.size * (0.001 if node.hidden else 1)
        pose = ("translation", node.at, 0), ("rotation", rotation(node.turn)[:], (1, 0, 0, 0)), ("scale", size, 1)
        for path, value, default in pose:
            if not np.allclose(value, default):
                entry[path] = (TO_Y_UP[path](value).round(6) + 0).tolist()
        if node.children:
            entry["children"] = [self.nodes.index(child) for child in node.children]
        if node.extras:
            entry["extras"] = node.extras
        names = [owner.name for owner in owners]
        if node.shape or node.mesh_name != node.name:
            entry["mesh"] = owners.index(node) if node.shape else names.index(node.mesh_name)
            if owners[entry["mesh"]].shape.weights:
                entry["skin"] = 0
        return entry

    def skin(self):
        binds = [(Y_UP @ np.array(bone.world().inverted()) @ Y_UP.T).T for bone in self.model.bones]
        joints = [self.nodes.index(bone) for bone in self.model.bones]
        return {"joints": joints, "inverseBindMatrices": self.accessor(binds)}

    def animation(self, clip):
        samplers, channels = [], []
        for (node, path), (times, values) in clip.channels.items():
            channels.append({"sampler": len(samplers), "target": {"node": self.nodes.index(node), "path": path}})
            samplers.append(
                {"input": self.accessor(times, bounds=True), "output": self.accessor(TO_Y_UP[path](values))}
            )
            if (node, path) in clip.stepped:
                samplers[-1]["interpolation"] = "STEP"
        extras = {key: value for key, value in (("loop", clip.loop), ("events", clip.events)) if value}
        return {"name": clip.name, "samplers": samplers, "channels": channels, "extras": extras}


def _material(material):
    return {
        "name": material.name,
        "pbrMetallicRoughness": {"baseColorFactor": material.base_color(), "metallicFactor": 0},
        "alphaMode": "BLEND" if material.transparent else "OPAQUE",
        "doubleSided": material.doubleSided,
        "extras": material.to_json(),
    }


def encode(model, source_hash):
    nodes = model.every_node()
    writer = _Writer(model, nodes)
    owners = [node for node in nodes if node.shape]
    below = {child for node in nodes for child in node.children}
    document = {
        "asset": {"version": "2.0", "generator": "Pelora model kit", "extras": {"sourceHash": source_hash}},
        "scene": 0,
        "scenes": [{"nodes": [i for i, node in enumerate(nodes) if node not in below]} if nodes else {}],
        "nodes": [writer.node(node, owners) for node in nodes],
        "meshes": [writer.mesh(node) for node in owners],
        "skins": [writer.skin()] if model.bones else [],
        "animations": [writer.animation(clip) for clip in model.clips],
        "materials": [_material(material) for material in writer.materials],
    }
    data = bytes(writer.data)
    document.update(accessors=writer.accessors, bufferViews=writer.views, buffers=[{"byteLength": len(data)}])
    text = json.dumps({key: value for key, value in document.items() if value != []}, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(data), b"BIN\0") + data
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
