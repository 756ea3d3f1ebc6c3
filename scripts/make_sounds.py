#!/usr/bin/env python3
"""Makes the game's sound clips: short synthesised tones, noises and music loops.

Every clip is mono, 22050 Hz, 16-bit PCM, written to resources/sounds/<name>.wav. The
output is the same on every run (noise comes from a seeded generator), so the committed
files only change when this script does.

    python3 scripts/make_sounds.py [output folder]
"""
import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.8  # normalise every clip to this fraction of full scale


# --- building blocks -------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def hz(note):
    """Frequency of a MIDI note number (69 = A4)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


class Noise:
    """A small linear congruential generator, so every run makes the same noise."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def tone(freq, seconds, attack=0.005, decay=None, harmonics=((1, 1.0),), glide=0.0, vibrato=0.0):
    """A note: summed sine harmonics under an attack and an exponential decay.

    `glide` moves the pitch by that many semitones over the note; `vibrato` is its depth
    in semitones at 5.5 Hz. `decay` is the time constant; None holds the note and fades
    it out over its last 20 ms.
    """
    n = int(round(seconds * RATE))
    out = [0.0] * n
    phases = [0.0] * len(harmonics)
    for i in range(n):
        t = i / RATE
        semis = glide * (t / seconds) + vibrato * math.sin(2 * math.pi * 5.5 * t)
        f = freq * 2.0 ** (semis / 12.0)
        v = 0.0
        for k, (mult, amp) in enumerate(harmonics):
            phases[k] += 2 * math.pi * f * mult / RATE
            v += amp * math.sin(phases[k])
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay is None:
            env *= min(1.0, (seconds - t) / 0.02)
        else:
            env *= math.exp(-t / decay)
        out[i] = v * env
    return out


def noise(seconds, seed, decay=0.05, cutoff=0.3, sweep=0.0):
    """Filtered noise with an exponential decay; `cutoff` (0..1) is a one-pole low pass
    coefficient, moved by `sweep` over the clip (a rising or falling whoosh)."""
    gen = Noise(seed)
    n = int(round(seconds * RATE))
    out = [0.0] * n
    low = 0.0
    for i in range(n):
        t = i / RATE
        a = min(0.99, max(0.01, cutoff + sweep * t / seconds))
        low += a * (gen.next() - low)
        out[i] = low * math.exp(-t / decay)
    return out


def mix(*layers):
    """Layers are (start seconds, samples, gain)."""
    length = max(int(round(start * RATE)) + len(s) for start, s, _ in layers)
    out = [0.0] * length
    for start, samples, gain in layers:
        offset = int(round(start * RATE))
        for i, v in enumerate(samples):
            out[offset + i] += v * gain
    return out


def loop_mix(seconds, layers):
    """Like mix, but wraps what runs past the end to the start, so the clip loops
    without a click."""
    length = int(round(seconds * RATE))
    out = [0.0] * length
    for start, samples, gain in layers:
        offset = int(round(start * RATE))
        for i, v in enumerate(samples):
            out[(offset + i) % length] += v * gain
    return out


def normalise(samples, peak=PEAK):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def write(folder, name, samples, peak=PEAK):
    samples = normalise(samples, peak)
    path = os.path.join(folder, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples))
    return path


BELL = ((1, 1.0), (2, 0.4), (3, 0.15), (4.2, 0.08))
SOFT = ((1, 1.0), (2, 0.2))
BUZZ = tuple((k, 1.0 / k) for k in range(1, 9))  # a rough sawtooth, for voices and bass


def arpeggio(notes, step, length, harmonics=BELL, decay=0.15):
    return mix(*[(i * step, tone(hz(n), length, decay=decay, harmonics=harmonics), 1.0) for i, n in enumerate(notes)])


def voice(base, seconds, glide, seed):
    """A short shout: a buzzy tone with a breath of noise."""
    return mix((0, tone(base, seconds, attack=0.02, decay=seconds / 2.5, harmonics=BUZZ, glide=glide, vibrato=0.3), 1.0),
               (0, noise(seconds, seed, decay=seconds / 3, cutoff=0.5), 0.3))


# --- the clips -------------------------------------------------------------------------

def effects():
    c = {}
    # Interface.
    c["click"] = mix((0, tone(1800, 0.06, attack=0.001, decay=0.012, harmonics=SOFT), 1.0),
                     (0, noise(0.01, 1, decay=0.003, cutoff=0.8), 0.3))
    c["type_tick"] = mix((0, tone(2600, 0.03, attack=0.0005, decay=0.006), 1.0),
                         (0, noise(0.008, 2, decay=0.002, cutoff=0.9), 0.4))
    c["gift"] = arpeggio([72, 76, 79, 84], 0.09, 0.35)
    c["claim"] = mix((0, tone(hz(79), 0.25, decay=0.1, harmonics=BELL), 1.0),
                     (0.1, tone(hz(84), 0.4, decay=0.15, harmonics=BELL), 1.0))
    c["store_buy"] = mix((0, tone(hz(88), 0.12, decay=0.04, harmonics=BELL), 0.8),
                         (0.07, tone(hz(91), 0.3, decay=0.1, harmonics=BELL), 1.0),
                         (0.05, noise(0.3, 3, decay=0.08, cutoff=0.9), 0.15))
    c["star"] = tone(hz(88), 0.45, decay=0.12, harmonics=BELL)
    c["alert"] = mix(*[(i * 0.12, tone(hz(81 if i % 2 == 0 else 76), 0.11, decay=None, harmonics=SOFT), 1.0)
                       for i in range(4)])
    c["blast"] = mix((0, noise(0.9, 4, decay=0.25, cutoff=0.15), 1.0),
                     (0, tone(55, 0.6, attack=0.002, decay=0.15, glide=-12), 0.9))
    c["gun_collect"] = mix((0, noise(0.04, 5, decay=0.01, cutoff=0.9), 0.6),
                           (0.03, tone(hz(67), 0.3, decay=0.1, harmonics=BELL, glide=7), 0.8))
    c["game_over"] = mix((0, tone(hz(67), 0.35, decay=None, harmonics=SOFT), 1.0),
                         (0.35, tone(hz(63), 0.35, decay=None, harmonics=SOFT), 1.0),
                         (0.7, tone(hz(60), 0.7, decay=0.3, harmonics=SOFT, vibrato=0.2), 1.0))
    c["game_over_voice"] = voice(140, 0.9, -5, 6)
    c["voice_1"] = voice(190, 0.25, 2, 7)
    c["voice_2"] = voice(160, 0.3, -3, 8)
    c["voice_3"] = voice(220, 0.35, -6, 9)
    c["win"] = mix((0, arpeggio([72, 76, 79], 0.12, 0.3), 1.0),
                   (0.36, tone(hz(84), 0.7, decay=0.3, harmonics=BELL, vibrato=0.15), 1.0))
    c["lose"] = mix((0, tone(hz(64), 0.3, decay=None, harmonics=SOFT), 1.0),
                    (0.3, tone(hz(59), 0.6, decay=0.25, harmonics=SOFT, glide=-1), 1.0))
    c["level_complete_bars"] = noise(0.45, 10, decay=0.2, cutoff=0.05, sweep=0.6)
    c["level_complete_badge"] = mix((0, tone(80, 0.25, attack=0.002, decay=0.06, glide=-5), 1.0),
                                    (0.05, tone(hz(84), 0.5, decay=0.15, harmonics=BELL), 0.7))
    c["wheel_tick"] = mix((0, tone(1400, 0.025, attack=0.0005, decay=0.005), 1.0),
                          (0, noise(0.01, 11, decay=0.002, cutoff=0.9), 0.5))
    c["wheel_stop"] = mix((0, tone(hz(84), 0.2, decay=0.07, harmonics=BELL), 1.0),
                          (0.15, tone(hz(84), 0.4, decay=0.15, harmonics=BELL), 1.0))
    c["countdown"] = tone(880, 0.15, decay=None, harmonics=SOFT)
    c["fight"] = mix(*[(0, tone(hz(n), 0.5, decay=0.18, harmonics=BUZZ), 0.6) for n in (57, 64, 69)])
    # Fighting.
    c["punch"] = mix((0, noise(0.12, 12, decay=0.03, cutoff=0.4), 1.0),
                     (0, tone(120, 0.1, attack=0.001, decay=0.03, glide=-7), 0.8))
    c["kick"] = mix((0, noise(0.15, 13, decay=0.04, cutoff=0.25), 1.0),
                    (0, tone(85, 0.14, attack=0.001, decay=0.04, glide=-9), 1.0))
    c["hit"] = mix((0, noise(0.1, 14, decay=0.02, cutoff=0.6), 1.0),
                   (0, tone(300, 0.08, attack=0.001, decay=0.02, glide=-12), 0.5))
    c["swoosh"] = noise(0.22, 15, decay=0.09, cutoff=0.05, sweep=0.5)
    c["jump"] = tone(hz(60), 0.2, decay=0.08, harmonics=SOFT, glide=12)
    c["land"] = mix((0, noise(0.1, 16, decay=0.025, cutoff=0.12), 1.0),
                    (0, tone(70, 0.1, attack=0.001, decay=0.03), 0.8))
    c["death"] = mix((0, voice(170, 0.6, -12, 17), 1.0),
                     (0.2, noise(0.5, 18, decay=0.15, cutoff=0.1), 0.6))
    c["pickup"] = mix((0, tone(hz(76), 0.12, decay=0.05, harmonics=BELL), 1.0),
                      (0.08, tone(hz(83), 0.2, decay=0.08, harmonics=BELL), 1.0))
    c["health_pickup"] = arpeggio([67, 71, 74, 79], 0.06, 0.25, decay=0.1)
    c["breakable"] = mix((0, noise(0.45, 19, decay=0.12, cutoff=0.5), 1.0),
                         *[(0.03 * k, noise(0.06, 20 + k, decay=0.015, cutoff=0.95), 0.5) for k in range(1, 6)])
    # The loadout in the fight.
    c["gunshot"] = mix((0, noise(0.16, 30, decay=0.035, cutoff=0.7), 1.0),
                       (0, tone(160, 0.1, attack=0.0005, decay=0.025, glide=-14), 0.8))
    c["reload"] = mix((0, noise(0.03, 31, decay=0.008, cutoff=0.9), 0.8),
                      (0.18, noise(0.05, 32, decay=0.012, cutoff=0.8), 1.0),
                      (0.2, tone(900, 0.05, attack=0.001, decay=0.01), 0.5))
    c["missile"] = mix((0, noise(0.6, 33, decay=0.3, cutoff=0.08, sweep=0.4), 1.0),
                       (0, tone(220, 0.5, attack=0.02, decay=0.3, glide=7), 0.4))
    c["explosion"] = mix((0, noise(1.1, 34, decay=0.35, cutoff=0.12), 1.0),
                         (0, tone(48, 0.8, attack=0.002, decay=0.25, glide=-10), 1.0),
                         (0.02, noise(0.15, 35, decay=0.04, cutoff=0.9), 0.5))
    c["siren"] = mix(*[(i * 0.3, tone(hz(74), 0.3, attack=0.02, decay=None, harmonics=SOFT, glide=5), 0.8)
                       for i in range(3)])
    c["continue"] = mix((0, tone(hz(76), 0.1, decay=0.04, harmonics=SOFT), 1.0),
                        (0.07, tone(hz(83), 0.18, decay=0.06, harmonics=SOFT), 1.0))
    return c


def music_loop(bpm, beats, chords, bass_pattern, seed, drums=False, pad_gain=0.35):
    """One loop: a pad holding each chord, a plucked arpeggio in eighths, a bass line and,
    when asked, a soft kick and hat."""
    beat = 60.0 / bpm
    seconds = beat * beats
    layers = []
    per_chord = beats / len(chords)
    for ci, chord in enumerate(chords):
        start = ci * per_chord * beat
        length = per_chord * beat
        for n in chord:
            layers.append((start, tone(hz(n), length, attack=0.08, decay=None, harmonics=SOFT), pad_gain / len(chord)))
        for step in range(int(per_chord * 2)):
            note = chord[step % len(chord)] + 12
            layers.append((start + step * beat / 2, tone(hz(note), beat, decay=beat / 4, harmonics=BELL), 0.22))
        for step, offset in enumerate(bass_pattern):
            if offset is None:
                continue
            layers.append((start + step * length / len(bass_pattern),
                           tone(hz(chord[0] - 12 + offset), length / len(bass_pattern), attack=0.005,
                                decay=beat / 3, harmonics=BUZZ[:4]), 0.3))
    if drums:
        for b in range(beats):
            layers.append((b * beat, tone(60, 0.2, attack=0.001, decay=0.05, glide=-12), 0.5))
            layers.append((b * beat + beat / 2, noise(0.05, seed + b, decay=0.01, cutoff=0.95), 0.12))
    return loop_mix(seconds, layers)


def music():
    return {
        # C - Am - F - G, gentle.
        "menu_music": music_loop(110, 8, [[60, 64, 67], [57, 60, 64], [53, 57, 60], [55, 59, 62]],
                                 [0, None, 7, None], 30),
        # Am - F - C - G, slower and darker.
        "intro_music": music_loop(90, 6, [[57, 60, 64], [53, 57, 60], [48, 52, 55]], [0, None, None, 7], 40,
                                  pad_gain=0.5),
        # Dm - Bb - C - Am, driving, with drums.
        "game_music": music_loop(128, 8, [[62, 65, 69], [58, 62, 65], [60, 64, 67], [57, 60, 64]],
                                 [0, 0, 12, 0], 50, drums=True),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "sounds")
    os.makedirs(folder, exist_ok=True)
    clips = {**effects(), **music()}
    for name in sorted(clips):
        samples = clips[name]
        path = write(folder, name, samples)
        print(f"{name:22s} {len(samples) / RATE:5.2f} s  {os.path.getsize(path):7d} bytes")


if __name__ == "__main__":
    main()
