"""Runs the asset cooker as the build does, on a few tiny sources."""

import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
COOK = ROOT / "tools/cook/cook.py"
RATE = 44100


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


def tune(bars):
    return f"X:1\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\n{bars}\n"


def decibels(samples):
    return 10 * math.log10(sum(sample * sample for sample in samples) / len(samples) + 1e-12)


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
            "audio/long_bar.abc": tune("cd | efg | cd |"),
            "audio/uneven.abc": tune("V:1\ncd | ef |\nV:2\nC2 |"),
            "audio/part.sox": "[a]\n0 0 use _missing",
            "audio/effect.sox": "[b]\n0 0 synth 0.1 sine 440 | sparkle",
            "audio/syllable.sox": "[c]\n0 0 voice x4:100",
            "audio/empty.sox": "[d]",
            "audio/same_name.sox": "[d]\n0 0 synth 0.1 sine 440",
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


class AudioTest(CookCase):
    def listen(self, name):
        command = ["sox", self.out / f"audio/{name}.ogg", "--type", "f32", "-", "remix", "1"]
        return array("f", subprocess.run(command, capture_output=True, check=True).stdout)

    def test_effects_are_trimmed_click_free_and_equally_loud(self):
        self.write({"audio/fx/all.sox": """
            [_tone]
            0 0 synth 0.3 sine 440
            [late]
            0.5 -30 use _tone | pad 0 1
            [cut]
            length 0.3
            0 0 notes flute 500 c4
            [chirp]
            0 0 voice u0a7:300"""})
        clips = {name for name in self.cook() if name.startswith("audio/")}
        self.assertEqual(clips, {"audio/fx/late.ogg", "audio/fx/cut.ogg", "audio/fx/chirp.ogg"})
        for name in "late", "cut", "chirp":
            with self.subTest(name):
                sound = self.listen("fx/" + name)
                self.assertAlmostEqual(len(sound) / RATE, 0.3, delta=0.03)
                self.assertLess(max(abs(sound[0]), abs(sound[-1])), 0.02)
                loudest = max(decibels(sound[i : i + RATE // 10]) for i in range(0, RATE // 5, 500))
                self.assertAlmostEqual(loudest, -11, delta=1)

    def test_a_tune_lasts_exactly_its_bars_and_its_end_rings_into_its_start(self):
        drums = "%%MIDI drum dz 76 90\n%%MIDI drumon\nz2 | z2 |"
        self.write({"audio/late.abc": tune("z2 | z z/c/ |"), "audio/drums.abc": tune(drums)})
        self.cook()
        sound = self.listen("late")
        self.assertEqual(len(sound), 2 * RATE)
        self.assertAlmostEqual(decibels(sound[:1000]), decibels(sound[-1000:]), delta=4)
        self.assertGreater(decibels(self.listen("drums")), -40)

    def test_every_clip_of_the_sound_sets_has_a_source(self):
        sys.path.insert(0, str(COOK.parent))
        from cooker.rules import find_sources

        sources = [source for source in find_sources(ROOT / "assets") if source.name.endswith((".abc", ".sox"))]
        made = {product.path for source in sources for product in source.plan()}
        sets = (ROOT / "assets/data/Audio Scriptable Objects").rglob("*.json")
        lists = [entries for path in sets for entries in json.loads(path.read_text()).values()]
        named = {f"audio/{entry['clip']}.ogg" for entries in lists for entry in entries}
        self.assertTrue(named)
        self.assertEqual(named - made, set())


if __name__ == "__main__":
    unittest.main()
