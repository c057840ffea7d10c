// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/WaveData.h"
#include "resources/EmbeddedResources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds WAVE files in memory and checks what ParseWave finds in them. Chunk and Format make the
// parts, Riff puts the outer header around them and Parse hands over the bytes. The last test
// parses the sound embedded in the program instead.
std::string Chunk(const std::string& id, const std::string& body) {
    const auto n = static_cast<std::uint32_t>(body.size());
    std::string chunk = id + std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)} + body;
    // An odd body gets a pad byte that its size does not count: "odd" is stored with size 3 but
    // takes 12 bytes with its header.
    if (n & 1) chunk += '\0';
    return chunk;
}

std::string Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    // For 44100 Hz, 2 channels and 16 bits this gives 176400 bytes per second and an align of 4.
    const std::uint32_t bytesPerSecond = rate * channels * bits / 8;
    const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    auto le = [](std::uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += char(v >> (8 * i));
        return s;
    };
    return le(tag, 2) + le(channels, 2) + le(rate, 4) + le(bytesPerSecond, 4) + le(align, 2) + le(bits, 2);
}

std::string Riff(const std::string& chunks) {
    // The outer size counts the 4 bytes of "WAVE" but neither "RIFF" nor the size field itself.
    const auto n = static_cast<std::uint32_t>(chunks.size() + 4);
    return "RIFF" + std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)} + "WAVE" + chunks;
}

// The samples in the result point into file, so file must outlive any use of them.
std::optional<WaveData> Parse(const std::string& file) {
    return ParseWave(reinterpret_cast<const unsigned char*>(file.data()), file.size());
}

TEST(WaveDataTest, FindsTheSamplesBehindOtherChunks) {
    // The odd LIST chunk makes the parser step over a pad byte; otherwise it would look for "data"
    // one byte too early.
    const std::string file = Riff(Chunk("fmt ", Format(1, 2, 44100, 16)) + Chunk("LIST", "odd") +
                                  Chunk("data", std::string(10, '\x7f')));
    const auto wave = Parse(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(2, wave->channels);
    EXPECT_EQ(44100u, wave->sampleRate);
    EXPECT_EQ(16, wave->bitsPerSample);
    EXPECT_EQ(8u, wave->size);  // whole frames of 4 bytes only
}

TEST(WaveDataTest, RefusesWhatItCannotPlay) {
    const std::string samples = Chunk("data", std::string(8, '\0'));
    const std::string cases[] = {
        "",
        "RIFF",
        Riff(samples),                                                   // no format
        Riff(Chunk("fmt ", Format(3, 2, 44100, 32)) + samples),          // floating point
        Riff(Chunk("fmt ", Format(1, 0, 44100, 16)) + samples),          // no channels
        Riff(Chunk("fmt ", Format(1, 2, 44100, 16)) + "data\xff\xff\xff\x7f"),  // data past the end
        Riff(Chunk("fmt ", Format(1, 2, 44100, 16)) + Chunk("data", "")),       // no samples
    };
    for (const std::string& file : cases) EXPECT_FALSE(Parse(file)) << file.size();
}

// The player stays silent when this sound does not parse, so a bad resource shows up here rather
// than as an error at run time.
TEST(WaveDataTest, TheEmbeddedTestSoundIsPlayable) {
    const auto block = Resources::Find(Resources::Type::Wave, "VolumeTestSound");
    ASSERT_TRUE(block);
    const auto wave = ParseWave(block->data, block->size);
    ASSERT_TRUE(wave);
    EXPECT_EQ(2, wave->channels);
    EXPECT_EQ(44100u, wave->sampleRate);
    EXPECT_EQ(16, wave->bitsPerSample);
}

}  // namespace
