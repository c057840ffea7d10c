#include "audio/TestSound.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Records the null sink's monitor while the sound plays and tells whether
// anything but silence came out.
TEST(TestSoundTest, PlaysThroughTheSoundServer) {
    const std::string file = std::string(std::getenv("SONARI_SESSION_DIR")) + "/recorded.raw";
    const std::string record = "timeout 3 parec --raw --latency-msec=20 --format=s16le --channels=1 --rate=44100 "
                               "--device=sonari_null.monitor > " + file + " & ";
    ASSERT_EQ(0, std::system((record + "sleep 0.3").c_str()));
    // The first call connects and uploads; the sound plays once the upload is through.
    for (int i = 0; i < 8; ++i) {
        PlayTestSound();
        std::system("sleep 0.1");
    }
    std::system("sleep 2.5");

    FILE* in = std::fopen(file.c_str(), "rb");
    ASSERT_NE(nullptr, in);
    long peak = 0;
    short sample;
    while (std::fread(&sample, sizeof sample, 1, in) == 1) peak = std::max<long>(peak, std::labs(sample));
    std::fclose(in);
    EXPECT_GT(peak, 1000) << "the recording is silent";
}

}  // namespace
