// SPDX-License-Identifier: GPL-3.0-or-later
// A hot key pressed through the system's input queue, to the level reported
// back by the endpoint: Sonari's hot key and endpoint backend, unchanged, over
// the endpoint the system offers (under Wine, the test endpoint that
// bench/windows/run installs). Prints the median, smallest and largest time.
//
//   bench_windows_hotkey_latency [ROUNDS]
#include "audio/VolumeControl.h"
#include "audio/windows/EndpointVolumeBackend.h"
#include "input/HotKey.h"
#include "testing/MainLoop.h"
#include "testing/windows/KeyPresses.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 50;
    try {
        VolumeControl control(std::make_unique<EndpointVolumeBackend>());
        unsigned reported = 0;
        bool got = false;
        const auto levels = control.ConnectLevelChanged([&](unsigned level) {
            reported = level;
            got = true;
        });
        // Ctrl+Alt+3 and Ctrl+Alt+7 in turn, each setting its level as the program's keys do.
        HotKey three(KeySequence(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey('3')));
        HotKey seven(KeySequence(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey('7')));
        const auto pressedThree = three.ConnectPressed([&] { control.SetLevel(30); });
        const auto pressedSeven = seven.ConnectPressed([&] { control.SetLevel(70); });
        control.SetLevel(50);
        MainLoop::RunUntil([&] { return got && reported == 50; });

        std::vector<double> ms;
        for (int round = 0; round < rounds; ++round) {
            const unsigned level = round % 2 ? 70 : 30;
            got = false;
            const auto start = std::chrono::steady_clock::now();
            SendInputs(KeyPresses({VK_CONTROL, VK_MENU, WORD(level == 30 ? '3' : '7')}));
            if (!MainLoop::RunUntil([&] { return got && reported == level; })) {
                std::fprintf(stderr, "no report of %u %% after its hot key\n", level);
                return 1;
            }
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            MainLoop::SpinQuietly(std::chrono::milliseconds(20));
        }
        std::sort(ms.begin(), ms.end());
        std::printf("hot key -> LevelChanged: median %.2f ms (%.2f .. %.2f), %d rounds\n", ms[ms.size() / 2],
                    ms.front(), ms.back(), rounds);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
