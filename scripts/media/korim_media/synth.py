"""Small, deterministic sound synthesis in plain Python: noise, filters, wavetable voices, reverb."""

import math
import random
from array import array


def silence(seconds, rate):
    return array("d", bytes(8 * int(round(seconds * rate))))


def white_noise(count, seed):
    rng = random.Random(seed)
    return array("d", (rng.uniform(-1.0, 1.0) for _ in range(count)))


def band_pass(signal, rate, cutoff_at, q=0.7):
    """State-variable filter; cutoff_at(i) gives the centre frequency at sample i."""
    low = band = 0.0
    out = array("d", bytes(8 * len(signal)))
    damping = 1.0 / q
    for i, x in enumerate(signal):
        f = 2.0 * math.sin(math.pi * min(cutoff_at(i), rate / 6.0) / rate)
        low += f * band
        high = x - low - damping * band
        band += f * high
        out[i] = band
    return out


def low_pass(signal, rate, cutoff):
    alpha = 1.0 - math.exp(-2.0 * math.pi * cutoff / rate)
    state = 0.0
    out = array("d", bytes(8 * len(signal)))
    for i, x in enumerate(signal):
        state += alpha * (x - state)
        out[i] = state
    return out


def mix_into(target, source, offset, gain=1.0):
    end = min(len(target), offset + len(source))
    for i in range(max(0, offset), end):
        target[i] += gain * source[i - offset]


def normalise(signal, peak):
    top = max(abs(v) for v in signal) or 1.0
    scale = peak / top
    return array("d", (v * scale for v in signal))


def fade(signal, rate, fade_in=0.002, fade_out=0.02):
    n_in = max(1, int(fade_in * rate))
    n_out = max(1, int(fade_out * rate))
    out = array("d", signal)
    for i in range(min(n_in, len(out))):
        out[i] *= i / n_in
    for i in range(min(n_out, len(out))):
        out[len(out) - 1 - i] *= i / n_out
    return out


def tone(frequency, seconds, rate, harmonics=(1.0,), attack=0.005, decay=0.15):
    """A short soft tone: a few harmonics under an attack and an exponential decay."""
    count = int(seconds * rate)
    out = array("d", bytes(8 * count))
    total = sum(harmonics)
    for i in range(count):
        t = i / rate
        envelope = min(1.0, t / attack) * math.exp(-t / decay)
        value = 0.0
        for k, weight in enumerate(harmonics, start=1):
            value += weight * math.sin(2 * math.pi * frequency * k * t)
        out[i] = envelope * value / total
    return out


# --- wavetable voices for the music -----------------------------------------------------------

TABLE_SIZE = 2048


def wavetable(harmonics):
    total = sum(abs(h) for h in harmonics) or 1.0
    return array("d", (
        sum(w * math.sin(2 * math.pi * k * i / TABLE_SIZE) for k, w in enumerate(harmonics, start=1)) / total
        for i in range(TABLE_SIZE)
    ))


class Voice:
    """A timbre: a bright and a mellow table, and an envelope shape."""

    def __init__(self, bright, mellow, attack, decay, release, sustain, brightness_decay, vibrato=0.0):
        self.bright = wavetable(bright)
        self.mellow = wavetable(mellow)
        self.attack = attack
        self.decay = decay  # seconds for the level to fall by e while held (0 = no fall)
        self.release = release
        self.sustain = sustain  # level the fall approaches
        self.brightness_decay = brightness_decay
        self.vibrato = vibrato  # depth as a fraction of the frequency, at 5 Hz

    def render(self, frequency, seconds, velocity, rate):
        held = int(seconds * rate)
        count = held + int(self.release * rate)
        out = array("d", bytes(8 * count))
        phase = 0.0
        step = frequency * TABLE_SIZE / rate
        bright, mellow = self.bright, self.mellow
        mask = TABLE_SIZE - 1
        level_at_release = 0.0
        for i in range(count):
            t = i / rate
            if i < held:
                level = min(1.0, t / self.attack) if self.attack > 0 else 1.0
                if self.decay > 0:
                    level *= self.sustain + (1.0 - self.sustain) * math.exp(-t / self.decay)
                level_at_release = level
            else:
                level = level_at_release * (1.0 - (i - held) / (count - held))
            mix = math.exp(-t / self.brightness_decay) if self.brightness_decay > 0 else 0.0
            index = int(phase) & mask
            sample = mellow[index] + mix * (bright[index] - mellow[index])
            out[i] = velocity * level * sample
            wobble = 1.0 + self.vibrato * math.sin(2 * math.pi * 5.0 * t) * min(1.0, t / 0.4)
            phase += step * wobble
        return out


VOICES = {
    "harpa": Voice([1, 0.6, 0.35, 0.2, 0.12, 0.08], [1, 0.25, 0.06], attack=0.004, decay=0.9,
                   release=0.6, sustain=0.0, brightness_decay=0.25),
    "piano": Voice([1, 0.5, 0.3, 0.18, 0.1, 0.06, 0.04], [1, 0.3, 0.1, 0.03], attack=0.005, decay=1.4,
                   release=0.5, sustain=0.05, brightness_decay=0.4),
    "flauta": Voice([1, 0.22, 0.08, 0.03], [1, 0.2, 0.06], attack=0.06, decay=0.0, release=0.2,
                    sustain=1.0, brightness_decay=0.0, vibrato=0.004),
    "cordas": Voice([1, 0.5, 0.33, 0.25, 0.2, 0.16], [1, 0.45, 0.28, 0.16, 0.1], attack=0.35, decay=0.0,
                    release=0.6, sustain=1.0, brightness_decay=0.0, vibrato=0.003),
}


def midi_frequency(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def reverb(signal, rate, wet=0.25, room=0.78):
    """Schroeder reverb: four parallel combs and two all-passes, mixed under the dry sound."""
    combs = [int(rate * d) for d in (0.0297, 0.0371, 0.0411, 0.0437)]
    tail = int(rate * 2.0)
    dry = array("d", signal) + array("d", bytes(8 * tail))
    wet_sum = array("d", bytes(8 * len(dry)))
    for delay in combs:
        buffer = [0.0] * delay
        position = 0
        filtered = 0.0
        for i, x in enumerate(dry):
            y = buffer[position]
            filtered = 0.6 * y + 0.4 * filtered
            buffer[position] = x + room * filtered
            wet_sum[i] += y
            position += 1
            if position == delay:
                position = 0
    for delay in (int(rate * 0.005), int(rate * 0.0017)):
        buffer = [0.0] * delay
        position = 0
        for i, x in enumerate(wet_sum):
            buffered = buffer[position]
            y = -x + buffered
            buffer[position] = x + 0.5 * buffered
            wet_sum[i] = y
            position += 1
            if position == delay:
                position = 0
    return array("d", (d + wet * w / len(combs) for d, w in zip(dry, wet_sum)))
