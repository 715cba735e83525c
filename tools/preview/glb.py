"""Reads the kit's .glb files and poses them. Everything stays in glTF's axes."""

import json
import struct

import numpy as np

DTYPES = {5121: np.uint8, 5123: np.uint16, 5125: np.uint32, 5126: np.float32}
WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


def compose(translation=(0, 0, 0), rotation=(0, 0, 0, 1), scale=(1, 1, 1), **_):
    x, y, z, w = np.array(rotation) / np.linalg.norm(rotation)
    cross = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    matrix = np.eye(4)
    matrix[:3, :3] = (np.eye(3) + 2 * w * cross + 2 * cross @ cross) * scale
    matrix[:3, 3] = translation
    return matrix


class Glb:
    def __init__(self, path):
        raw = path.read_bytes()
        (length,) = struct.unpack_from("<I", raw, 12)
        self.json, self.data = json.loads(raw[20 : 20 + length]), raw[28 + length :]
        self.nodes = self.json.get("nodes", [])
        self.meshes = {mesh["name"]: mesh for mesh in self.json.get("meshes", [])}
        self.clips = {clip["name"]: clip for clip in self.json.get("animations", [])}
        self.parents = {child: i for i, node in enumerate(self.nodes) for child in node.get("children", [])}

    def read(self, index):
        accessor = self.json["accessors"][index]
        start = self.json["bufferViews"][accessor["bufferView"]]["byteOffset"] + accessor.get("byteOffset", 0)
        width = WIDTHS[accessor["type"]]
        values = np.frombuffer(self.data, DTYPES[accessor["componentType"]], accessor["count"] * width, start)
        return values.reshape(-1, width) / 255 if accessor.get("normalized") else values.reshape(-1, width)

    def length(self, clip):
        return max(self.read(sampler["input"]).max() for sampler in self.clips[clip]["samplers"])

    def lineage(self, index):
        return [index] + (self.lineage(self.parents[index]) if index in self.parents else [])

    def pose(self, playing=()):
        """Every node's matrix, with (clip, time) pairs laid over each other."""
        nodes = [dict(node) for node in self.nodes]
        for name, time in playing:
            clip = self.clips.get(name, {"channels": []})
            for channel in clip["channels"]:
                sampler = clip["samplers"][channel["sampler"]]
                times, values = self.read(sampler["input"]).ravel(), self.read(sampler["output"])
                moment = times[times <= time][-1] if sampler.get("interpolation") == "STEP" else time
                target = channel["target"]
                nodes[target["node"]][target["path"]] = [np.interp(moment, times, v) for v in values.T]
        matrices = []
        for index, node in enumerate(nodes):
            local = compose(**node)
            matrices.append(matrices[self.parents[index]] @ local if index in self.parents else local)
        return np.array(matrices)

    def material(self, primitive):
        material = self.json["materials"][primitive["material"]]
        color = bytes(round(255 * c) for c in material["pbrMetallicRoughness"]["baseColorFactor"])
        return {"color": color.hex(), **material["extras"]}

    def triangles(self, primitive, matrix, pose):
        """A row for each corner: position, normal, paint with openness, UV."""
        columns = {name: self.read(index) for name, index in primitive["attributes"].items()}
        count = len(columns["POSITION"])
        if "JOINTS_0" in columns:
            skin = self.json["skins"][0]
            binds = self.read(skin["inverseBindMatrices"]).reshape(-1, 4, 4).transpose(0, 2, 1)
            joints = (pose[skin["joints"]] @ binds)[columns["JOINTS_0"]]
            matrix = (joints * columns["WEIGHTS_0"][..., None, None]).sum(1)
        points = (matrix[..., :3, :3] @ columns["POSITION"][..., None])[..., 0] + matrix[..., :3, 3]
        normals = (matrix[..., :3, :3] @ columns["NORMAL"][..., None])[..., 0]
        rows = np.hstack([points, normals, columns["COLOR_0"], columns.get("TEXCOORD_0", np.zeros((count, 2)))])
        return rows.astype(np.float32)[self.read(primitive["indices"]).ravel()]
