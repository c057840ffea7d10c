// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of test binaries that use the toolkit. Built twice: with
// SONARI_TEST_WINDOWS=1 it starts a GUI application on the session's display;
// with 0 only the toolkit's base (translations, locale, paths), so that those
// tests need no display.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (SONARI_TEST_WINDOWS) wxApp::SetInstance(new wxApp());
    // wxTheApp would cast the base-only build's console application object
    // to the GUI class; the console base class serves both.
    if (!wxEntryStart(argc, argv) || !wxAppConsole::GetInstance()->CallOnInit()) {
        std::fprintf(stderr, "cannot initialise the toolkit%s\n", SONARI_TEST_WINDOWS ? " (is DISPLAY set?)" : "");
        return 2;
    }
    const int result = RUN_ALL_TESTS();
    wxAppConsole::GetInstance()->OnExit();
    wxEntryCleanup();
    return result;
}
