// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/WaveData.h"

#include <cstring>

namespace {

// Little-endian, read byte by byte so that no alignment is needed. The top byte is widened to
// unsigned first, since shifting an int by 24 could reach the sign bit.
std::uint32_t Read32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t Read16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::optional<WaveData> ParseWave(const unsigned char* data, std::size_t size) noexcept {
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return {};
    WaveData wave{};
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= size;) {
        const unsigned char* chunk = data + at;
        const std::size_t length = Read32(chunk + 4);
        // Subtracting keeps the test from overflowing, and the loop condition ensures that at + 8
        // does not exceed size.
        if (length > size - at - 8) return {};
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
            if (Read16(chunk + 8) != 1) return {};  // PCM only
            wave.channels = Read16(chunk + 10);
            wave.sampleRate = Read32(chunk + 12);
            wave.bitsPerSample = Read16(chunk + 22);
            haveFormat = wave.channels && wave.sampleRate && (wave.bitsPerSample == 8 || wave.bitsPerSample == 16);
        } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
            // haveFormat rules out a zero frame. In 16-bit stereo a frame is 4 bytes, so 1003
            // bytes of data are cut to 1000.
            const std::size_t frame = wave.channels * (wave.bitsPerSample / 8u);
            // Points into the caller's buffer, which must outlive the result.
            wave.samples = chunk + 8;
            wave.size = length - length % frame;
            return wave.size ? std::optional(wave) : std::nullopt;
        }
        at += 8 + length + (length & 1);  // chunks are padded to even sizes
    }
    return {};
}
