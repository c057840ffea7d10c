// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/TestSound.h"

#include "testing/ChildProcess.h"
#include "testing/MainLoop.h"
#include "testing/Shell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace std::chrono_literals;

// The loudest sample recorded so far in a file of 16-bit samples.
long Peak(const std::string& file) {
    long peak = 0;
    if (FILE* in = std::fopen(file.c_str(), "rb")) {
        short sample;
        while (std::fread(&sample, sizeof sample, 1, in) == 1) peak = std::max<long>(peak, std::labs(sample));
        std::fclose(in);
    }
    return peak;
}

// Records the null sink's monitor while the sound plays and tells whether
// anything but silence came out. The monitor can miss the first milliseconds
// of a short sound, most of them when the sound wakes an idle sink: a silent
// stream keeps the sink running, and any sample above silence counts, since
// the null sink records exact zeros while nothing plays.
TEST(TestSoundTest, PlaysThroughTheSoundServer) {
    const std::string file = std::string(std::getenv("SONARI_SESSION_DIR")) + "/recorded.raw";
    ChildProcess silence({"pacat", "--raw", "--latency-msec=20", "--format=s16le", "--channels=1", "--rate=44100",
                          "/dev/zero"});
    ASSERT_TRUE(silence.Started());
    ChildProcess recorder({"parec", "--raw", "--latency-msec=20", "--format=s16le", "--channels=1", "--rate=44100",
                           "--device=sonari_null.monitor"},
                          ChildProcess::ToFile(file));
    ASSERT_TRUE(recorder.Started());
    // It records once the server lists its stream.
    ASSERT_TRUE(MainLoop::RunUntil([] { return !ShellOutput("pactl list short source-outputs").empty(); }));
    const auto heard = [&] { return Peak(file) > 0; };
    // The first call connects and uploads; the sound plays once the upload is through.
    for (int i = 0; i < 40 && !heard(); ++i) {
        PlayTestSound();
        MainLoop::RunUntil(heard, 250ms);
    }
    recorder.Stop();
    EXPECT_GT(Peak(file), 0) << "the recording is silent";
}

}  // namespace
