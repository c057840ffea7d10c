// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// The PCM samples of a RIFF/WAVE file and their format.
struct WaveData {
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint16_t bitsPerSample;
    const unsigned char* samples;
    std::size_t size;  // bytes of samples, a whole number of frames
};

// Reads the "fmt " and "data" chunks of an uncompressed PCM file; nothing for
// anything else or for a file that ends early.
std::optional<WaveData> ParseWave(const unsigned char* data, std::size_t size) noexcept;
