"""Plays ABC notation on the sound font."""

import re
import tempfile
from array import array
from pathlib import Path

from ..product import CookError, run
from .samples import RATE

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")

# General MIDI programs. Struck and plucked ones are left to ring; blown and bowed ones stop with the note.
RINGING = {
    "celesta": 8,
    "glockenspiel": 9,
    "music_box": 10,
    "vibraphone": 11,
    "marimba": 12,
    "xylophone": 13,
    "pizzicato": 45,
    "harp": 46,
    "kalimba": 108,
    "steel_drum": 114,
    "woodblock": 115,
}
HELD = {"strings": 48, "horn": 60, "bassoon": 70, "clarinet": 71, "flute": 73, "ocarina": 79}


def play(tune):
    """The tune as dry stereo sound. A warning, such as a bar of the wrong length, is an error here."""
    if not SOUND_FONT.exists():
        raise CookError(f"{SOUND_FONT} is not installed")
    with tempfile.TemporaryDirectory() as folder:
        score, midi, setup, sound = (Path(folder, name) for name in ("abc", "mid", "setup", "raw"))
        score.write_text(tune)
        said = run("abc2midi", score, "-o", midi).stdout.decode(errors="replace")
        if complaints := re.findall(r"^(?:Error|Warning).*", said, re.MULTILINE):
            raise CookError("; ".join(complaints))
        # Loaded like this, only the instruments that play are unpacked, not a grand piano for each channel.
        drum_kit = "prog 9 0\n" if "%%MIDI drum" in tune else ""
        setup.write_text(f"load {SOUND_FONT} 0\n{drum_kit}")
        settings = "synth.dynamic-sample-loading=1", "synth.default-soundfont=", "player.reset-synth=0"
        run(
            *("fluidsynth", "-niq", "--reverb=0", "--chorus=0", "-f", setup),
            *(word for setting in settings for word in ("-o", setting)),
            *("-r", RATE, "-O", "float", "-T", "raw", "-F", sound, midi),
        )
        return array("f", sound.read_bytes())


def play_phrase(instrument, milliseconds, notes):
    """A few notes in C major, in mono; a note without a length lasts that many milliseconds."""
    if (program := (RINGING | HELD).get(instrument)) is None:
        raise CookError(f'there is no instrument "{instrument}"')
    pedal = 127 if instrument in RINGING else 0
    header = f"X:1\nM:none\nL:1/16\nQ:1/4={round(15000 / milliseconds)}\nK:C\n"
    setup = f"%%MIDI program {program}\n%%MIDI control 64 {pedal}\n%%MIDI chordattack 0\n%%MIDI nobeataccents\n"
    rest = "z4" * round(400 / milliseconds)
    return play(f"{header}{setup}{notes} {rest}\n%%MIDI control 64 0\nz|\n")[::2]
