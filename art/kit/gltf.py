"""Writes models as binary glTF, the same bytes for the same input."""

import json
import struct

import numpy as np

from kit.mesh import morph_names
from kit.paths import asset_path
from kit.vectors import unit

_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTICES, _INDICES = 34962, 34963


def write_model(relative_path, roots, clips=()):
    """Writes the node trees `roots` and their clips to a path under assets/, such as "models/room/chair.glb"."""
    document = _Document(roots, clips)
    path = asset_path(relative_path)
    path.write_bytes(document.to_bytes())
    triangles = sum(len(mesh.triangles) for root in roots for node, _ in root.walk() for mesh in node.meshes)
    print(f"  {relative_path}: {triangles} triangles, {path.stat().st_size // 1024} KB")


def _floats(values):
    """Rounded, so that noise in the last bits does not change the file."""
    return (np.round(np.asarray(values, float), 6) + 0.0).astype(np.float32)


def _fractions(values):
    return np.rint(np.clip(values, 0, 1) * 65535).astype(np.uint16)


class _Document:
    def __init__(self, roots, clips):
        self._json = {"asset": {"version": "2.0", "generator": "Glamora art kit"}, "scene": 0}
        self._binary = bytearray()
        self._known = {}
        self._matrices = {node: matrix for root in roots for node, matrix in root.walk()}
        self._node_index = {node: index for index, node in enumerate(self._matrices)}
        self._json["scenes"] = [{"nodes": [self._node_index[root] for root in roots]}]
        self._json["nodes"] = [self._node(node) for node in self._matrices]
        for clip in clips:
            self._append("animations", self._animation(clip))

    def to_bytes(self):
        if self._binary:
            self._json["buffers"] = [{"byteLength": len(self._binary)}]
        text = json.dumps(self._json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        if self._binary:
            chunks += struct.pack("<I4s", len(self._binary), b"BIN") + self._binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _append(self, table, entry):
        self._json.setdefault(table, []).append(entry)
        return len(self._json[table]) - 1

    def _once(self, table, key, make_entry):
        """The index of the entry known by `key`, which is made on first use."""
        if (table, key) not in self._known:
            self._known[table, key] = self._append(table, make_entry())
        return self._known[table, key]

    def _node(self, node):
        entry = {"name": node.name}
        for name, rest in (("translation", (0, 0, 0)), ("rotation", (0, 0, 0, 1)), ("scale", (1, 1, 1))):
            if not np.allclose(getattr(node, name), rest):
                entry[name] = [round(float(value), 7) + 0.0 for value in getattr(node, name)]
        if node.children:
            entry["children"] = [self._node_index[child] for child in node.children]
        if node.meshes:
            entry["mesh"] = self._once("meshes", tuple(node.meshes), lambda: self._mesh(node))
        if node.skin:
            entry["skin"] = self._once("skins", node.skin, lambda: self._skin(node.skin))
        return entry

    def _mesh(self, node):
        targets = morph_names(node.meshes)
        entry = {"name": node.name, "primitives": [self._primitive(mesh, targets) for mesh in node.meshes]}
        if targets:
            entry["weights"] = [0] * len(targets)
            entry["extras"] = {"targetNames": targets}
        return entry

    def _primitive(self, mesh, targets):
        attributes = {
            "POSITION": self._accessor(_floats(mesh.positions), _VERTICES, bounds=True),
            "NORMAL": self._accessor(_floats(unit(mesh.normals)), _VERTICES),
            "COLOR_0": self._accessor(_fractions(mesh.colours), _VERTICES, normalized=True),
        }
        if mesh.uvs is not None:
            attributes["TEXCOORD_0"] = self._accessor(_floats(mesh.uvs), _VERTICES)
        if mesh.joints is not None:
            # The stored weights must add up exactly, and an unused slot must name joint 0.
            weights = np.rint(mesh.weights * 255).astype(int)
            weights[np.arange(len(weights)), weights.argmax(axis=1)] += 255 - weights.sum(axis=1)
            attributes["JOINTS_0"] = self._accessor(np.where(weights > 0, mesh.joints, 0).astype(np.uint8), _VERTICES)
            attributes["WEIGHTS_0"] = self._accessor(weights.astype(np.uint8), _VERTICES, normalized=True)
        index_type = np.uint16 if len(mesh.positions) < 65535 else np.uint32
        entry = {"attributes": attributes,
                 "indices": self._accessor(mesh.triangles.reshape(-1, 1).astype(index_type), _INDICES)}
        if mesh.material:
            entry["material"] = self._once("materials", mesh.material, lambda: {"name": mesh.material})
        if targets:
            still = (np.zeros_like(mesh.positions),) * 2
            entry["targets"] = [self._target(*mesh.morphs.get(name, still)) for name in targets]
        return entry

    def _target(self, moves, turns):
        return {"POSITION": self._accessor(_floats(moves), _VERTICES, bounds=True),
                "NORMAL": self._accessor(_floats(turns), _VERTICES)}

    def _skin(self, skin):
        columns = [np.linalg.inv(self._matrices[joint]).T.ravel() for joint in skin.joints]
        return {"joints": [self._node_index[joint] for joint in skin.joints],
                "inverseBindMatrices": self._accessor(_floats(columns))}

    def _animation(self, clip):
        entry = {"name": clip.name, "samplers": [], "channels": []}
        for index, channel in enumerate(clip.channels):
            values = unit(channel.values) if channel.path == "rotation" else np.asarray(channel.values)
            entry["samplers"].append({
                "input": self._accessor(_floats(channel.times).reshape(-1, 1), bounds=True),
                "output": self._accessor(_floats(values.reshape(-1, 1) if channel.path == "weights" else values)),
                "interpolation": channel.interpolation,
            })
            target = {"node": self._node_index[channel.node], "path": channel.path}
            entry["channels"].append({"sampler": index, "target": target})
        return entry

    def _accessor(self, rows, target=None, bounds=False, normalized=False):
        """Equal arrays are stored once."""
        data = rows.tobytes()

        def make_entry():
            view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(data)}
            if target:
                view["target"] = target
            self._binary += data + bytes(-len(data) % 4)
            entry = {"bufferView": self._append("bufferViews", view), "count": len(rows),
                     "componentType": _COMPONENT_TYPES[rows.dtype.name], "type": _ELEMENT_TYPES[rows.shape[1]]}
            if normalized:
                entry["normalized"] = True
            if bounds:
                entry["min"], entry["max"] = rows.min(axis=0).tolist(), rows.max(axis=0).tolist()
            return entry

        return self._once("accessors", (data, rows.shape, rows.dtype.name, target, bounds, normalized), make_entry)
