#!/usr/bin/env python3
"""Plays the scores of art/sounds/ into WAV files. art/sounds/README.md describes the notation."""

import argparse
import array
import functools
import io
import itertools
import math
import operator
import random
import re
import string
import sys
import tomllib
import wave
from dataclasses import dataclass
from pathlib import Path

from cache import Cache, digest, write_if_changed

RATE = 32000
FULL_SCALE = 32767
LOUDNESS_WINDOW = RATE // 10
HIGHEST_PEAK = 0.7
VIBRATO_ONSET_SECONDS = 0.25
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
HIT, HOLD, REST = "x", "-", "."


class ScoreError(Exception):
    """A score that cannot be played."""


@dataclass(eq=False)
class Instrument:
    """One entry of instruments.toml."""

    attack: float
    release: float
    partials: list = ()
    noise: list = ()
    bend: list = (0, 1)
    vibrato: list = (0, 0)


def frequency(note):
    match = re.fullmatch(r"([A-G])(#?)(\d)", note)
    if not match:
        raise ScoreError(f'"{note}" is not a note')
    letter, sharp, octave = match.groups()
    from_concert_a = SEMITONES[letter] - SEMITONES["A"] + len(sharp) + 12 * (int(octave) - 4)
    return 440 * 2 ** (from_concert_a / 12)


def mix_into(samples, start, sound):
    end = start + len(sound)
    samples.extend([0.0] * (end - len(samples)))
    samples[start:end] = map(operator.add, samples[start:end], sound)


def tone(instrument, pitch, times):
    bend, settle = instrument.bend
    depth, speed = instrument.vibrato

    def phase_step(time):
        wobble = depth * min(1, time / VIBRATO_ONSET_SECONDS) * math.sin(math.tau * speed * time)
        return math.tau * pitch / RATE * 2 ** ((bend * math.exp(-time / settle) + wobble) / 12)

    phases = list(itertools.accumulate(map(phase_step, times)))
    samples = []
    for multiple, level, decay in instrument.partials:
        if pitch * multiple < RATE / 2:
            partial = [level * math.exp(-t / decay) * math.sin(multiple * phase) for t, phase in zip(times, phases)]
            mix_into(samples, 0, partial)
    return samples


def low_pass(samples, cutoff):
    share = 1 - math.exp(-math.tau * cutoff / RATE)
    return list(itertools.accumulate(samples, lambda held, sample: held + share * (sample - held), initial=0.0))[1:]


def hiss(instrument, times):
    level, decay, lowest, highest = instrument.noise
    dice = random.Random(0)
    dull = low_pass(low_pass([dice.uniform(-1, 1) for _ in times], highest), highest)
    band = map(operator.sub, dull, low_pass(dull, lowest))
    return [level * math.exp(-time / decay) * sample for time, sample in zip(times, band)]


@functools.cache
def play_note(instrument, note, seconds, gain):
    end = seconds + instrument.release
    times = [index / RATE for index in range(round(end * RATE))]
    samples = hiss(instrument, times) if note == HIT else tone(instrument, frequency(note), times)
    return [
        gain * sample * min(1, time / instrument.attack) * min(1, (end - time) / instrument.release) ** 2
        for time, sample in zip(times, samples)
    ]


def read_steps(notes, phrases):
    while "$" in notes:
        notes = string.Template(notes).substitute(phrases)
    return notes.replace("|", " ").split()


def chords(steps):
    """Yields the first step, the step after the last and the notes of everything that is struck."""
    for first, word in enumerate(steps):
        if word not in (HOLD, REST):
            end = first + 1
            while end < len(steps) and steps[end] == HOLD:
                end += 1
            yield first, end, word.split("+")


def play_score(score, instruments):
    def time_of(step):
        return (step + step % 2 * score.get("swing", 0)) * score["step"]

    parts = [read_steps(track["notes"], score.get("phrases", {})) for track in score["track"]]
    step_count = max(map(len, parts))
    length = round(time_of(step_count) * RATE)
    samples = [0.0] * length
    for track, steps in zip(score["track"], parts):
        if step_count % len(steps):
            raise ScoreError(f"the {len(steps)} steps of {track['instrument']} do not fit into {step_count}")
        instrument = instruments[track["instrument"]]
        for first, end, notes in chords(steps * (step_count // len(steps))):
            seconds = round(time_of(end) - time_of(first), 3)
            for note in notes:
                sound = play_note(instrument, note, seconds, track.get("gain", 1))
                mix_into(samples, round(time_of(first) * RATE), sound)

    if "echo" in score:
        delay, level = score["echo"]
        mix_into(samples, round(delay * RATE), [level * sample for sample in samples])
    if score.get("loop"):
        samples, overhang = samples[:length], samples[length:]
        mix_into(samples, 0, overhang)
    return samples


def loudest_rms(samples, window):
    energy = list(itertools.accumulate((sample * sample for sample in samples), initial=0.0))
    window = min(window, len(samples))
    return math.sqrt(max(map(operator.sub, energy[window:], energy)) / window)


def to_pcm(samples, score):
    window = len(samples) if score.get("loop") else LOUDNESS_WINDOW
    gain = 10 ** (score["loudness"] / 20) / loudest_rms(samples, window)
    if gain * max(map(abs, samples)) > HIGHEST_PEAK:
        raise ScoreError("too loud: it would clip when mixed with other sounds")
    return array.array("h", (round(sample * gain * FULL_SCALE) for sample in samples))


def to_wav(pcm):
    file = io.BytesIO()
    with wave.open(file, "wb") as wav:
        wav.setparams((1, pcm.itemsize, RATE, len(pcm), "NONE", ""))
        wav.writeframes(pcm.tobytes())
    return file.getvalue()


def bake(score_text, band_text):
    instruments = {name: Instrument(**keys) for name, keys in tomllib.loads(band_text).items()}
    score = tomllib.loads(score_text)
    return to_wav(to_pcm(play_score(score, instruments), score))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("score", type=Path, help="a score, with instruments.toml beside it")
    parser.add_argument("output", type=Path, help="the WAV file to write")
    arguments = parser.parse_args()

    cache = Cache("sounds", Path(__file__).read_bytes())
    try:
        texts = (arguments.score.read_text(), arguments.score.with_name("instruments.toml").read_text())
        write_if_changed(arguments.output, cache.fetch(digest(*texts), lambda: bake(*texts)))
    except KeyError as name:
        sys.exit(f"error: {arguments.score}: {name} is not defined")
    except (ScoreError, tomllib.TOMLDecodeError, OSError) as error:
        sys.exit(f"error: {arguments.score}: {error}")


if __name__ == "__main__":
    main()
