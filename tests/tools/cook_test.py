"""Runs the asset cooker as the build does, on a few tiny sources."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

COOK = Path(__file__).resolve().parents[2] / "tools/cook/cook.py"


def svg(attributes, body=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


def sheet(paint="red", leaf="green", more=""):
    return svg(
        'data-sheet="" data-pivot="0.5 0"',
        f"""<defs><linearGradient id="paint"><stop stop-color="{paint}"/></linearGradient></defs>
        <style>.painted {{ stroke: none }}</style>
        <symbol id="_ball" viewBox="0 0 2 2"><circle class="painted" r="2" fill="url(#paint)"/></symbol>
        <symbol id="apple" viewBox="-8 -8 16 16" data-scale="2"><use href="#_ball"/></symbol>
        <symbol id="leaf" viewBox="0 0 8 4" data-border="1 2 3 1"><circle r="4" fill="{leaf}"/></symbol>{more}""",
    )


class CookCase(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.out = self.folder / "assets", self.folder / "out"
        self.environment = os.environ | {"XDG_CACHE_HOME": str(self.folder / "cache")}

    def write(self, files):
        for name, text in files.items():
            (self.source / name).parent.mkdir(parents=True, exist_ok=True)
            (self.source / name).write_text(text)

    def start(self):
        command = [sys.executable, COOK, "--source", self.source, "--out", self.out, "-j", "2"]
        return subprocess.Popen(
            command, env=self.environment, text=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT
        )

    def cook(self, status=0):
        """Cooks, keeps what was said, and returns the outputs that were written or removed."""
        before = self.times()
        process = self.start()
        self.said = process.communicate()[0]
        self.assertEqual(process.returncode, status, self.said)
        return {name for name, _ in before.items() ^ self.times().items()}

    def times(self):
        files = (path for path in self.out.rglob("[!.]*") if path.is_file())
        return {str(path.relative_to(self.out)): path.stat().st_mtime_ns for path in files}


class BuildTest(CookCase):
    def test_each_kind_of_source_is_cooked(self):
        self.write({
            "sprites/food.svg": sheet(),
            "sprites/ui/wall.svg": svg('viewBox="0 0 40 20" data-scale="0.5" data-repeat=""'),
            "models/cub.glb": "mesh",
            "models/cub.py": "not for the game",
            "data/Shop Items/hats.json": "{}",
            "shaders/soft.vert": "",
            "pages/privacy.html": "",
            "texts/b.csv": "B,2\n",
            "texts/a.csv": "A,1",
        })
        self.assertEqual(self.cook(), {
            "sprites/food/apple.png", "sprites/food/leaf.png", "sprites/ui/wall.png", "sprites/index.txt",
            "models/cub.glb", "data/Shop Items/hats.json", "shaders/soft.vert", "pages/privacy.html",
            "texts/texts.csv", "fonts/Quicksand-Bold.ttf",
        })
        self.assertEqual((self.out / "texts/texts.csv").read_text(), "A,1\nB,2\n")
        self.assertEqual((self.out / "sprites/index.txt").read_text().splitlines(), [
            "food/apple 16 16 0.5 0 0 0 0 0 0",
            "food/leaf 8 4 0.5 0 1 2 3 1 0",
            "ui/wall 40 20 0.5 0.5 0 0 0 0 1",
        ])
        for name, pixels in {"food/apple": (32, 32), "ui/wall": (20, 10)}.items():
            self.assertEqual(struct.unpack_from(">II", (self.out / f"sprites/{name}.png").read_bytes(), 16), pixels)

    def test_only_what_changed_is_touched(self):
        self.write({"sprites/food.svg": sheet()})
        self.cook()
        self.assertEqual(self.cook(), set())
        self.write({"sprites/food.svg": sheet(leaf="olive")})
        self.assertEqual(self.cook(), {"sprites/food/leaf.png"})
        self.write({"sprites/food.svg": sheet(leaf="olive", paint="pink")})
        self.assertEqual(self.cook(), {"sprites/food/apple.png"})
        (self.out / "sprites/food/leaf.png").unlink()
        self.assertEqual(self.cook(), {"sprites/food/leaf.png"})

        (self.out / "texts/texts.json").write_text("another tool's")
        (self.source / "sprites/food.svg").unlink()
        self.assertEqual(self.cook(), {"sprites/food/apple.png", "sprites/food/leaf.png", "sprites/index.txt"})

    def test_a_bad_source_is_named_until_mended_and_spares_the_rest(self):
        self.write({"sprites/food.svg": sheet(), "data/good.json": "[]"})
        self.cook()
        bad = {
            "sprites/food.svg": "<svg",
            "sprites/sizeless.svg": svg(""),
            "sprites/pivot.svg": svg('viewBox="0 0 1 1" data-pivot="middle"'),
            "sprites/twins.svg": sheet(more='<symbol id="leaf" viewBox="0 0 1 1"/>'),
            "sprites/vast.svg": svg('viewBox="0 0 900000 900000"'),
            "data/comma.json": "[1,]",
        }
        self.write(bad | {"data/good.json": "[1]"})
        for _ in range(2):
            self.cook(status=1)
            for name in bad:
                self.assertIn(name, self.said)
        self.assertEqual((self.out / "data/good.json").read_text(), "[1]")
        self.assertTrue((self.out / "sprites/food/apple.png").exists())

        for name in bad:
            (self.source / name).unlink()
        self.cook()

    def test_a_second_checkout_needs_no_tools_and_the_cache_is_optional(self):
        self.write({"sprites/food.svg": sheet()})
        cooked = self.cook()
        for change in {"PATH": str(self.folder)}, {"PATH": os.environ["PATH"], "XDG_CACHE_HOME": os.devnull}:
            shutil.rmtree(self.out)
            self.environment |= change
            self.assertEqual(self.cook(), cooked)

    def test_builds_that_run_at_once_take_turns(self):
        self.write({f"sprites/food{i}.svg": sheet(leaf=f"#00{i}") for i in range(8)})
        processes = [self.start() for _ in range(3)]
        said = [process.communicate()[0] for process in processes]
        self.assertEqual([process.returncode for process in processes], [0, 0, 0], said)
        self.assertEqual(sum("written" in text for text in said), 1, said)


if __name__ == "__main__":
    unittest.main()
