// SPDX-License-Identifier: GPL-3.0-or-later
// sonari-probe: reads, sets and watches the master volume through the same
// volume control the program uses, for tests, benchmarks and users checking
// their system.
//
//   sonari-probe volume get              prints "<level> muted|unmuted"
//   sonari-probe volume set N            sets the level to N percent
//   sonari-probe volume mute|unmute
//   sonari-probe volume backend          prints "pulseaudio" or "alsa"
//   sonari-probe volume watch [--timestamps]
//        prints "level N", "muted" or "unmuted" per signal until interrupted;
//        with --timestamps each line starts with the wall-clock time in ns.

#include "audio/VolumeControl.h"
#include "audio/linux/SoundServer.h"

#include <glib-unix.h>
#include <glib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace {

int Usage() {
    std::fputs("usage: sonari-probe volume get|set N|mute|unmute|backend|watch [--timestamps]\n", stderr);
    return 2;
}

void PrintEvent(bool timestamps, const std::string& text) {
    if (timestamps) std::printf("%lld ", static_cast<long long>(g_get_real_time()) * 1000);
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

int Watch(VolumeControl& volume, bool timestamps) {
    volume.ConnectLevelChanged([timestamps](unsigned level) { PrintEvent(timestamps, "level " + std::to_string(level)); });
    volume.ConnectSoundMuted([timestamps](bool muted) { PrintEvent(timestamps, muted ? "muted" : "unmuted"); });
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    const auto quit = [](gpointer data) -> gboolean {
        g_main_loop_quit(static_cast<GMainLoop*>(data));
        return G_SOURCE_REMOVE;
    };
    g_unix_signal_add(SIGINT, quit, loop);
    g_unix_signal_add(SIGTERM, quit, loop);
    std::fputs("watching\n", stderr);
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    return 0;
}

int Run(int argc, char** argv) {
    if (argc < 3 || std::strcmp(argv[1], "volume") != 0) return Usage();
    const std::string command = argv[2];
    if (command == "backend") {
        std::puts(SoundServerAnswers() ? "pulseaudio" : "alsa");
        return 0;
    }
    VolumeControl volume;
    if (command == "get") {
        const unsigned level = volume.GetLevel();
        std::printf("%u %s\n", level, volume.IsMuted() ? "muted" : "unmuted");
    } else if (command == "set" && argc == 4) {
        char* end = nullptr;
        const unsigned long level = std::strtoul(argv[3], &end, 10);
        if (!*argv[3] || *end) return Usage();
        volume.SetLevel(static_cast<unsigned>(level));
    } else if (command == "mute" || command == "unmute") {
        volume.Mute(command == "mute");
    } else if (command == "watch") {
        return Watch(volume, argc == 4 && std::strcmp(argv[3], "--timestamps") == 0);
    } else {
        return Usage();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const Core::Error& error) {
        std::fprintf(stderr, "sonari-probe: %s\n%s", error.what(), Core::GetDetails(error).c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sonari-probe: %s\n", error.what());
    }
    return 1;
}
