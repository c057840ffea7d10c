// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A configuration folder of the test's own, and the fixtures' files.

#include "settings/ConfigFile.h"
#include "settings/tests/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

// Under Wine the fixtures' Unix path, rooted without a drive, is found on
// the current drive, Z:, which holds the Unix root: the tests start in the
// build folder.
inline const std::filesystem::path Fixtures = SONARI_SETTINGS_FIXTURES;

// Prints a Config in failure messages in a readable way.
inline std::string Describe(const Config& c) {
    std::ostringstream text;
    const GeneralConfig& g = c.general;
    text << "General{" << g.AutorunAtStartup << g.DisplayTrayIcon << " lang=" << g.LanguageId << " " << g.PlaySound
         << g.ShowOnScreenDisplay << " transparency=" << int(g.OnScreenTransparency) << " step=" << g.VolumeChangeStep
         << " percent=" << g.ShowPercentageInTrayIcon << "} HotKeys{";
    for (const KeySequence& key : c.hotKeys.keys) text << key.modifiers.Value() << ":" << key.key.Code() << " ";
    text << "} Mouse{" << c.mouse.IsMouseEnabled << " " << c.mouse.Modifiers.Value() << " " << c.mouse.UseMouseButtons << "}";
    return text.str();
}

// The default LanguageId follows the user's locale: the tests run with
// LC_ALL=C (their CTest environment), so that it is English.
class ConfigFileTest : public ::testing::Test {
protected:
    TestFolder folder;

    std::filesystem::path ConfigFolder() const { return folder / "Sonari"; }
    std::filesystem::path ConfigPath() const { return ConfigFolder() / "config.xml"; }

    Config LoadFixture(const std::string& name) {
        std::filesystem::create_directories(ConfigFolder());
        std::filesystem::copy_file(Fixtures / name, ConfigPath(), std::filesystem::copy_options::overwrite_existing);
        return ConfigFile(ConfigFolder()).Load();
    }
};
