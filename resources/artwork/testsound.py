# SPDX-License-Identifier: GPL-3.0-or-later
"""The test sound: a soft two-tone "tick", 16-bit stereo PCM at 44100 Hz,
1350 frames (5400 data bytes, about 31 ms). A quick attack and a smooth
exponential decay ending in silence keep it free of clicks."""

import math
import struct
import wave

RATE, FRAMES = 44100, 1350


def samples():
    for n in range(FRAMES):
        t = n / RATE
        attack = min(1.0, t / 0.002)
        decay = math.exp(-t / 0.0085)
        tail = 0.5 * (1 + math.cos(math.pi * max(0.0, (n - (FRAMES - 200)) / 200))) if n > FRAMES - 200 else 1.0
        tone = 0.62 * math.sin(2 * math.pi * 1318.5 * t) + 0.38 * math.sin(2 * math.pi * 1975.5 * t)
        value = round(14000 * attack * decay * tail * tone)
        yield struct.pack("<hh", value, value)


def write_all(out_dir):
    with wave.open(f"{out_dir}/VolumeTestSound.wav", "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(samples()))
