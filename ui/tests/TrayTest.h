// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testing/MainLoop.h"
#include "ui/tests/TrayArea.h"

#include <gtest/gtest.h>
#include <wx/taskbar.h>

#include <cstdlib>
#include <string>

// Tests of the tray icon in the session's tray. Where the toolkit finds no
// tray they skip, unless the headless session started a tray host: then the
// set-up is broken and they fail.
class TrayTest : public testing::Test {
public:
    static bool InHeadlessSession() { return std::getenv("SONARI_SESSION_DIR") != nullptr; }

    // Whether scripts/headless-session was told to start no tray host.
    static bool SessionHasNoTray() {
        const char* noTray = std::getenv("SONARI_SESSION_NO_TRAY");
        return noTray && std::string(noTray) == "1";
    }

protected:
    void SetUp() override {
        if (wxTaskBarIcon::IsAvailable()) return;
        if (!InHeadlessSession()) GTEST_SKIP() << "no tray host on this display (not in a headless session)";
        if (SessionHasNoTray()) GTEST_SKIP() << "the session runs without a tray host (SONARI_SESSION_NO_TRAY=1)";
        FAIL() << "the headless session started a tray host, yet no tray is available; see the logs in "
               << std::getenv("SONARI_SESSION_DIR") << "/log";
    }

    // Waits until the tray shows our one icon and returns its place; empty if it never does.
    static wxRect WaitForIcon() {
        wxRect place;
        MainLoop::RunUntil([&] { return !(place = TrayArea::IconPlace()).IsEmpty(); });
        return place;
    }
};
