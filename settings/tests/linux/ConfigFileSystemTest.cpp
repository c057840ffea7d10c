// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file on a POSIX system: saves that fail part-way or are
// killed, files that are no regular files, the XDG folder, and the defaults
// that follow the user's locale.
#include "settings/ConfigFile.h"

#include "settings/PathText.h"
#include "settings/tests/ConfigFileFixture.h"
#include "settings/tests/ConfigValues.h"
#include "settings/tests/linux/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

namespace {

// A write error part-way (here: the file size limit) must leave the previous file untouched.
TEST_F(ConfigFileTest, FailedSaveLeavesThePreviousFileByteForByte) {
    const ConfigFile file(ConfigFolder());
    file.Save(CustomConfig());
    const std::string before = ReadBytes(ConfigPath());
    ASSERT_GT(before.size(), 200u);

    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = original;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(file.Save(Config()), ConfigFile::SaveError);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &original), 0);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadBytes(ConfigPath()), before);
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(ConfigFolder())) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::filesystem::path>{"config.xml"}) << "no temporary file stays behind";

    file.Save(Config());
    EXPECT_EQ(file.Load(), Config());
}

TEST_F(ConfigFileTest, AnythingButARegularFileGivesDefaultsWithoutBlocking) {
    std::filesystem::create_directories(ConfigFolder());
    ASSERT_EQ(0, ::mkfifo(ConfigPath().c_str(), 0600));  // opened for reading it would wait for a writer for good
    EXPECT_EQ(ConfigFile(ConfigFolder()).Load(), Config());
    std::filesystem::remove(ConfigPath());
    std::filesystem::create_directory(ConfigPath());
    EXPECT_EQ(ConfigFile(ConfigFolder()).Load(), Config());
}

// What a kill in the middle of a save leaves: temporaries named after their
// process. Those of processes gone are removed at the next load or save;
// a running writer's and anything not named like ours stay.
TEST_F(ConfigFileTest, TemporariesLeftByKilledSavesAreRemoved) {
    const ConfigFile file(ConfigFolder());
    file.Save(CustomConfig());
    const std::string running = "config.xml.tmp-" + std::to_string(::getppid()) + "-0-0";
    const std::vector<std::string> leftovers{"config.xml.tmp-4194301-0-0", "config.xml.tmp-4194300-12-3"};
    const std::vector<std::string> foreign{"config.xml.tmp-notours", "other.xml.tmp-4194300-0-0", "config.xml.bak"};
    for (const auto& name : leftovers) WriteBytes(ConfigFolder() / name, "<Config");
    for (const auto& name : foreign) WriteBytes(ConfigFolder() / name, "kept");
    WriteBytes(ConfigFolder() / running, "<Config");

    EXPECT_EQ(file.Load(), CustomConfig());
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(ConfigFolder())) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = foreign;
    expected.push_back("config.xml");
    expected.push_back(running);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, left);
}

// A save that cannot happen says so, with the system's reason as its cause.
TEST_F(ConfigFileTest, SaveIntoAnUnusableFolderFailsWithTheSystemsReason) {
    WriteBytes(folder / "Sonari", "a file where the folder should be");
    try {
        ConfigFile(ConfigFolder()).Save(CustomConfig());
        ADD_FAILURE() << "the save reported success";
    } catch (const ConfigFile::SaveError& error) {
        ASSERT_TRUE(error.cause);
        EXPECT_NE(std::string(error.cause->what()).find("Not a directory"), std::string::npos) << error.cause->what();
    }
    EXPECT_EQ(ReadBytes(folder / "Sonari"), "a file where the folder should be");
    EXPECT_EQ(ConfigFile(ConfigFolder()).Load(), Config());

    // A folder in place of the file: the rename fails even for the superuser.
    std::filesystem::remove(folder / "Sonari");
    std::filesystem::create_directories(ConfigPath());
    EXPECT_THROW(ConfigFile(ConfigFolder()).Save(CustomConfig()), ConfigFile::SaveError) << "a folder as the file";
    EXPECT_TRUE(std::filesystem::is_directory(ConfigPath()));

    EXPECT_THROW(ConfigFile(std::filesystem::path()).Save(CustomConfig()), ConfigFile::SaveError) << "no folder known";
}

TEST_F(ConfigFileTest, DefaultLocationIsTheExecutablesFolderInTheUsersConfigFolder) {
    {
        ScopedEnvironment xdg("XDG_CONFIG_HOME", folder.Path().string());
        const ConfigFile file;
        EXPECT_EQ(file.GetDirectory(), folder / "settings_config_tests");
        EXPECT_EQ(file.GetPath(), folder / "settings_config_tests" / "config.xml");
    }
    {
        ScopedEnvironment xdg("XDG_CONFIG_HOME", std::nullopt);
        ScopedEnvironment home("HOME", (folder / "home").string());
        EXPECT_EQ(ConfigFile().GetPath(), folder / "home" / ".config" / "settings_config_tests" / "config.xml");
    }
    {
        ScopedEnvironment xdg("XDG_CONFIG_HOME", "relative/is/ignored");
        ScopedEnvironment home("HOME", (folder / "home").string());
        EXPECT_EQ(ConfigFile().GetDirectory(), folder / "home" / ".config" / "settings_config_tests");
    }
}

TEST_F(ConfigFileTest, DefaultSaveAndLoadUseTheDefaultLocation) {
    ScopedEnvironment xdg("XDG_CONFIG_HOME", folder.Path().string());
    ConfigFile().Save(CustomConfig());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "settings_config_tests" / "config.xml"));
    EXPECT_EQ(ConfigFile().Load(), CustomConfig());
}

TEST(ConfigDefaults, AreThoseOfAFirstStart) {
    ScopedEnvironment lcAll("LC_ALL", "C");
    const Config c;
    EXPECT_TRUE(c.general.AutorunAtStartup && c.general.DisplayTrayIcon && c.general.ShowPercentageInTrayIcon);
    EXPECT_TRUE(c.general.PlaySound && c.general.ShowOnScreenDisplay);
    EXPECT_EQ(c.general.LanguageId, 56);
    EXPECT_EQ(c.general.OnScreenTransparency, 40);
    EXPECT_EQ(c.general.VolumeChangeStep, 4);
    EXPECT_EQ(c.hotKeys.keys, GetDefaultHotKeys());
    EXPECT_TRUE(c.mouse.IsMouseEnabled && c.mouse.UseMouseButtons);
    EXPECT_EQ(c.mouse.Modifiers.Value(), 5);
    // "languages" beside the executable, or, where there is none, the installed layout's locale folder.
    const std::wstring_view languages = c.general.LanguagesPath;
    EXPECT_TRUE(languages.ends_with(L"/languages") || languages.ends_with(L"/share/locale")) << PathFromWide(c.general.LanguagesPath);
}

struct LocaleCase {
    const char* locale;
    int languageId;
};

TEST(ConfigDefaults, LanguageFollowsTheUsersLocale) {
    const LocaleCase cases[] = {
        {"C", 56},           {"POSIX", 56},        {"C.UTF-8", 56},       {"de_DE.UTF-8", 87}, {"de_AT", 88},
        {"de_XX.UTF-8", 87}, {"en_US.UTF-8", 58},  {"ru_RU.KOI8-R", 156}, {"sr_RS@latin", 164}, {"xx_YY", 56},
    };
    ScopedEnvironment lcMessages("LC_MESSAGES", std::nullopt);
    ScopedEnvironment lang("LANG", std::nullopt);
    for (const LocaleCase& c : cases) {
        ScopedEnvironment lcAll("LC_ALL", c.locale);
        EXPECT_EQ(GetUserLanguageId(), c.languageId) << c.locale;
    }
    ScopedEnvironment lcAll("LC_ALL", std::nullopt);
    EXPECT_EQ(GetUserLanguageId(), 56);
    ScopedEnvironment messages("LC_MESSAGES", "de_CH.UTF-8");
    EXPECT_EQ(GetUserLanguageId(), 92);
}

// LANGUAGE is a list of preferences, taken as gettext takes it: the first
// entry with a catalogue (English needs none; "ru_UA" may use "ru"), and
// nothing of it while the locale for messages is C.
TEST(ConfigDefaults, LanguageListIsHonouredAsGettextDoes) {
    struct Case {
        const char* language;
        const char* locale;
        int languageId;
    };
    const Case cases[] = {
        {"de", "fr_FR.UTF-8", 87},          {"fr:de", "es_ES.UTF-8", 87},   {"ru_UA:de", "en_US.UTF-8", 156},
        {"fr", "es_ES.UTF-8", 175},         {"en_US:de", "de_DE.UTF-8", 58}, {"de", "C", 56},
        {"de", "POSIX", 56},                {"de", "C.UTF-8", 56},          {"", "ru_RU.UTF-8", 156},
        {":::de::", "en_US.UTF-8", 87},     {"xx:de_AT", "en_US.UTF-8", 87},
    };
    const LanguageList available{{87, "German"}, {156, "Russian"}};
    ScopedEnvironment lcMessages("LC_MESSAGES", std::nullopt);
    ScopedEnvironment lang("LANG", std::nullopt);
    for (const Case& c : cases) {
        ScopedEnvironment lcAll("LC_ALL", c.locale);
        ScopedEnvironment language("LANGUAGE", c.language);
        EXPECT_EQ(GetUserLanguageId(available), c.languageId) << "LANGUAGE=" << c.language << " LC_ALL=" << c.locale;
    }
    // Unset, the locale alone decides.
    ScopedEnvironment lcAll("LC_ALL", "de_AT.UTF-8");
    ScopedEnvironment language("LANGUAGE", std::nullopt);
    EXPECT_EQ(GetUserLanguageId(available), 88);
}

}  // namespace
