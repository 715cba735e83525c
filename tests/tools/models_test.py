"""The exporter's check for stale models, and what the game expects of Pelora's export."""

import json
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class StaleExports(unittest.TestCase):
    def test_follows_the_script_its_modules_and_the_kit_version(self):
        cases = [
            ("pelora.py", "Model()", "Model( )", True),
            ("_pelora_take.py", "HIGH =", "HIGH  =", True),
            ("kit/__init__.py", "VERSION = ", "VERSION = 1 + ", True),
            ("kit/solids.py", "def box", "def  box", False),
        ]
        for name, old, new, stale in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                models = Path(folder, "assets/models")
                shutil.copytree(ROOT / "assets/models", models)
                shutil.copytree(ROOT / "tools/cook", Path(folder, "tools/cook"))
                (models / name).write_text((models / name).read_text().replace(old, new))
                check = [sys.executable, Path(folder, "tools/cook/models.py"), "--check", "pelora"]
                self.assertEqual(subprocess.run(check, capture_output=True).returncode, int(stale))


class Pelora(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        data = (ROOT / "assets/models/pelora.glb").read_bytes()
        document = json.loads(data[20 : 20 + struct.unpack_from("<I", data, 12)[0]])
        cls.channels = {
            clip["name"]: {(c["target"]["node"], c["target"]["path"]) for c in clip["channels"]}
            for clip in document["animations"]
        }

    def named_in(self, file, key):
        table = json.loads((ROOT / "assets/data/pet" / file).read_text())[key]
        return [entry["animationName"] for entry in table]

    def test_no_clip_leaves_a_bone_behind_or_fights_the_other_layer(self):
        body, eyes = self.channels["Armature_idle"], self.channels["Eyes_Normal"]
        self.assertFalse(body & eyes)
        for name in self.named_in("animations.json", "animationInfo"):
            self.assertEqual(self.channels[name], body, name)
        for name in self.named_in("eyes.json", "animationsInfo"):
            self.assertEqual(self.channels[name], eyes, name)


if __name__ == "__main__":
    unittest.main()
