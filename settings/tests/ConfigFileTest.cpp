// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ConfigFile.h"

#include "settings/ConfigArchive.h"
#include "settings/ConfigLimits.h"
#include "settings/PathText.h"
#include "settings/tests/ConfigValues.h"
#include "settings/tests/TestFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <ostream>
#include <sstream>

namespace {

// Tests ConfigFile by saving and loading files in a temporary folder, then checks the default
// location, the default values and the choice of language. Many cases load a prepared or altered
// file and compare the result with a default Config to which a function has applied the groups
// that should still be readable. This rests on the rule that reading stops at the first unusable
// value, while what was read before it is kept. The environment variables that decide folders and
// languages are set for a scope, so results do not depend on the user's own settings.
const std::filesystem::path Fixtures = SONARI_SETTINGS_FIXTURES;

// Prints a Config in failure messages in a readable way.
std::string Describe(const Config& c) {
    // LanguagesPath is left out: equality ignores it, so it cannot be the reason for a failed
    // comparison.
    std::ostringstream text;
    const GeneralConfig& g = c.general;
    text << "General{" << g.AutorunAtStartup << g.DisplayTrayIcon << " lang=" << g.LanguageId << " " << g.PlaySound
         << g.ShowOnScreenDisplay << " transparency=" << int(g.OnScreenTransparency) << " step=" << g.VolumeChangeStep
         << " percent=" << g.ShowPercentageInTrayIcon << "} HotKeys{";
    for (const KeySequence& key : c.hotKeys.keys) text << key.modifiers.Value() << ":" << key.key.Code() << " ";
    text << "} Mouse{" << c.mouse.IsMouseEnabled << " " << c.mouse.Modifiers.Value() << " " << c.mouse.UseMouseButtons << "}";
    return text.str();
}

// The default LanguageId follows the user's locale; the tests fix it to English.
class ConfigFileTest : public ::testing::Test {
protected:
    // LC_ALL outranks LC_MESSAGES and LANG, and under C the LANGUAGE list is ignored too, so this
    // one variable settles the language.
    ScopedEnvironment lcAll{"LC_ALL", "C"};
    TestFolder folder;

    std::filesystem::path ConfigFolder() const { return folder / "Sonari"; }
    std::filesystem::path ConfigPath() const { return ConfigFolder() / "config.xml"; }

    // Copies the fixture under the name ConfigFile reads, overwriting the one before it so that a
    // loop can call this repeatedly. The copy stays in place, and tests that save afterwards
    // replace it.
    Config LoadFixture(const std::string& name) {
        std::filesystem::create_directories(ConfigFolder());
        std::filesystem::copy_file(Fixtures / name, ConfigPath(), std::filesystem::copy_options::overwrite_existing);
        return ConfigFile(ConfigFolder()).Load();
    }
};

// The expectation is a function rather than a finished Config because the table is built at
// program start, before the fixture sets LC_ALL; a Config made then would take its language from
// the user's locale.
struct FixtureCase {
    const char* file;
    std::function<void(Config&)> expected;  // applied to the defaults
};

// For files of which nothing can be used, so the whole Config stays at its defaults.
void Nothing(Config&) {}

const FixtureCase FixtureCases[] = {
    {"version7-defaults.xml", Nothing},
    {"version7-custom.xml", [](Config& c) { c = CustomVersion0Config(); }},
    {"version7-custom-lf.xml", [](Config& c) { c = CustomVersion0Config(); }},
    {"hotkeys-v1-custom.xml", [](Config& c) { c = CustomConfig(); }},
    {"general-v1-config-v0.xml", [](Config& c) { SetCustomGeneralGroup1(c), SetCustomLanguage(c); }},
    {"general-v2.xml",
     [](Config& c) {
         // Here General ends after its third group, so VolumeChangeStep keeps its default. That
         // does not stop the reading: the hot keys and the mouse settings that follow are still
         // taken.
         SetCustomGeneralGroup1(c), SetCustomLanguage(c), SetCustomGeneralGroup3(c);
         SetCustomHotKeys(c, HotKeysOfVersion0), SetCustomMouseGroup1(c), SetCustomMouseButtons(c);
     }},
    {"mouse-v0.xml",
     [](Config& c) { SetCustomGeneral(c), SetCustomHotKeys(c, HotKeysOfVersion0), SetCustomMouseGroup1(c); }},
    {"break-after-display.xml", SetCustomGeneralGroup1},
    {"break-after-autorun.xml", Nothing},
    {"out-of-order.xml", [](Config& c) { SetCustomGeneralGroup1(c), SetCustomLanguage(c); }},
    {"future-general-version.xml", Nothing},
    {"future-config-version.xml", Nothing},
    // The layout of these values does not depend on the archive version; the library reads any.
    {"later-archive-version.xml", [](Config& c) { c = CustomVersion0Config(); }},
    {"wrong-signature.xml", Nothing},
    {"no-trailer.xml", [](Config& c) { c = CustomVersion0Config(); }},
    {"trailing-junk.xml", [](Config& c) { c = CustomVersion0Config(); }},
    {"garbage.xml", Nothing},
    {"empty.xml", Nothing},
};

TEST_F(ConfigFileTest, EachFixtureGivesTheValuesItCanBeReadFor) {
    for (const FixtureCase& fixture : FixtureCases) {
        SCOPED_TRACE(fixture.file);
        Config expected;
        fixture.expected(expected);
        const Config loaded = LoadFixture(fixture.file);
        EXPECT_EQ(loaded, expected) << "loaded:   " << Describe(loaded) << "\nexpected: " << Describe(expected);
    }
}

// None of these is an error to Load: no folder, a folder without the file, and an empty path,
// which stands for no folder being known.
TEST_F(ConfigFileTest, MissingFolderOrFileGivesDefaults) {
    EXPECT_EQ(ConfigFile(ConfigFolder()).Load(), Config());
    std::filesystem::create_directories(ConfigFolder());
    EXPECT_EQ(ConfigFile(ConfigFolder()).Load(), Config());
    EXPECT_EQ(ConfigFile(std::filesystem::path()).Load(), Config());
}

TEST_F(ConfigFileTest, FirstSaveCreatesTheFolders) {
    // Neither of the two levels exists yet, so creating just the last one would not be enough.
    const std::filesystem::path deep = folder / "config-home" / "Sonari";
    ConfigFile(deep).Save(CustomConfig());
    EXPECT_EQ(ConfigFile(deep).Load(), CustomConfig());
}

TEST_F(ConfigFileTest, SaveThenLoadGivesAnEqualConfig) {
    const ConfigFile file(ConfigFolder());
    // The second round saves over the file of the first, so replacing an existing file is covered
    // as well as creating one.
    for (const Config& config : {Config(), CustomConfig()}) {
        file.Save(config);
        EXPECT_EQ(file.Load(), config) << Describe(file.Load());
    }
}

TEST_F(ConfigFileTest, EqualityIgnoresOnlyTheLanguagesPath) {
    Config a, b;
    b.general.LanguagesPath = L"/elsewhere/languages";
    EXPECT_EQ(a, b);
    // One away from the default of 40, so a single field that differs by the smallest step already
    // makes the two unequal.
    b.general.OnScreenTransparency = 41;
    EXPECT_NE(a, b);
}

// Line 3 carries the archive version of the library in use; the file ends with one line break.
TEST_F(ConfigFileTest, AllDefaultsSaveIsTheKnownFileApartFromArchiveVersionAndLineEnd) {
    ConfigFile(ConfigFolder()).Save(Config());
    std::string expected = ReadBytes(Fixtures / "hotkeys-v1-defaults.xml");
    std::string saved = ReadBytes(ConfigPath());

    // The fixture has CR LF line ends while a save writes LF alone, so the CRs are dropped before
    // comparing.
    std::string withoutCr;
    for (char c : expected)
        if (c != '\r') withoutCr += c;
    const std::string version7 = "signature=\"serialization::archive\" version=\"7\"";
    const std::size_t at = saved.find("signature=\"serialization::archive\" version=\"");
    ASSERT_NE(at, std::string::npos);
    // The text searched for above is version7 without its last two characters, the 7 and the
    // quote. Searching from there starts at the number's first digit and finds the closing quote
    // however many digits there are: version="19" becomes version="7".
    const std::size_t end = saved.find('"', at + version7.size() - 2);
    saved.replace(at, end + 1 - at, version7);
    EXPECT_EQ(saved, withoutCr);
    // The comparison would follow a changed fixture; the count pins the number of lines
    // independently of it.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 55);
}

TEST_F(ConfigFileTest, OlderFileIsRewrittenInTheCurrentFormat) {
    const Config loaded = LoadFixture("general-v1-config-v0.xml");
    ConfigFile(ConfigFolder()).Save(loaded);
    const std::string saved = ReadBytes(ConfigPath());
    // The class versions written are the current ones, whatever versions the loaded file carried.
    EXPECT_NE(saved.find("<General class_id=\"1\" tracking_level=\"0\" version=\"4\">"), std::string::npos);
    EXPECT_NE(saved.find("<Mouse class_id=\"3\" tracking_level=\"0\" version=\"1\">"), std::string::npos);
    // Values the old file could not supply were filled with defaults on loading; those must
    // survive the rewrite too.
    EXPECT_EQ(ConfigFile(ConfigFolder()).Load(), loaded);
}

// A file of version 0 gains the keys of the commands added since, at their
// defaults, and the user's own keys stay where they were.
TEST_F(ConfigFileTest, Version0HotKeysAreRewrittenWithTheNewCommandsAtTheirDefaults) {
    const Config loaded = LoadFixture("version7-custom.xml");
    // Checked before saving, to show that the default comes from loading a file without this
    // command and not from the rewrite.
    EXPECT_EQ(GetDefaultHotKeys()[NextOutputDevice], loaded.hotKeys[NextOutputDevice]);
    ConfigFile(ConfigFolder()).Save(loaded);
    const std::string saved = ReadBytes(ConfigPath());
    EXPECT_NE(saved.find("<HotKeys class_id=\"2\" tracking_level=\"0\" version=\"1\">"), std::string::npos);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 55) << "one more pair of lines";
    // Compared with values built separately, not with `loaded`, so a key lost in the first load
    // would show here.
    EXPECT_EQ(ConfigFile(ConfigFolder()).Load(), CustomVersion0Config());
}

// Replaces the n-th occurrence of "<name>...</name>" in the custom file by `value`.
std::string WithValue(std::string text, const std::string& name, int occurrence, const std::string& value) {
    const std::string open = "<" + name + ">";
    std::size_t at = std::string::npos;
    // Occurrences count from 0: for 3 the loop searches four times, each time from one past the
    // previous hit.
    for (int i = 0; i <= occurrence; ++i) at = text.find(open, at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos) throw std::runtime_error("no such element");
    const std::size_t begin = at + open.size();
    // Just the text up to the next '<' is replaced, so the end tag stays intact whatever the
    // length of the new value.
    text.replace(begin, text.find('<', begin) - begin, value);
    return text;
}

struct ValueCase {
    const char* element;
    // Counted from 0 over the whole file. VirtualKey 3 belongs to the fourth hot key, so three
    // keys are still expected; Modifiers 15 lies past the hot keys of version 0 and is the
    // mouse's.
    int occurrence;
    // Text rather than a number, so the file can be given values that do not fit an int, such as
    // 99999999999, or are no number at all, such as "German".
    const char* value;
    std::function<void(Config&)> expected;  // applied to the defaults
};

// What is left when PlaySound or OnScreenTransparency is bad: both belong to group 3, so one bad
// member costs the whole group.
void UpToLanguage(Config& c) { SetCustomGeneralGroup1(c), SetCustomLanguage(c); }
// What is left when VolumeChangeStep is bad, as it comes after group 3.
void UpToGroup3(Config& c) { UpToLanguage(c), SetCustomGeneralGroup3(c); }
// What is left when the first hot key is bad: no key is taken, and the mouse settings behind the
// keys are lost as well.
void WholeGeneral(Config& c) { SetCustomGeneral(c); }

// A value the program cannot use counts as unreadable: its group and all after it keep their defaults.
const ValueCase ValueCases[] = {
    {"OnScreenTransparency", 0, "101", UpToLanguage},
    {"OnScreenTransparency", 0, "-1", UpToLanguage},
    {"OnScreenTransparency", 0, "256", UpToLanguage},
    {"OnScreenTransparency", 0, "100", [](Config& c) { c = CustomVersion0Config(), c.general.OnScreenTransparency = 100; }},
    {"OnScreenTransparency", 0, "0", [](Config& c) { c = CustomVersion0Config(), c.general.OnScreenTransparency = 0; }},
    {"VolumeChangeStep", 0, "0", UpToGroup3},
    {"VolumeChangeStep", 0, "-4", UpToGroup3},
    {"VolumeChangeStep", 0, "101", UpToGroup3},
    {"VolumeChangeStep", 0, "2147483647", UpToGroup3},
    {"VolumeChangeStep", 0, "99999999999", UpToGroup3},
    {"VolumeChangeStep", 0, "1", [](Config& c) { c = CustomVersion0Config(), c.general.VolumeChangeStep = 1; }},
    {"VolumeChangeStep", 0, "100", [](Config& c) { c = CustomVersion0Config(), c.general.VolumeChangeStep = 100; }},
    {"PlaySound", 0, "2", UpToLanguage},
    {"LanguageId", 0, "German", SetCustomGeneralGroup1},
    {"AutorunAtStartup", 0, "true", Nothing},
    {"Modifiers", 0, "16", WholeGeneral},
    {"Modifiers", 0, "-5", WholeGeneral},
    {"VirtualKey", 3, "256", [](Config& c) { WholeGeneral(c), SetCustomHotKeys(c, 3); }},
    {"VirtualKey", 3, "-1", [](Config& c) { WholeGeneral(c), SetCustomHotKeys(c, 3); }},
    {"VirtualKey", 3, "32767", [](Config& c) { WholeGeneral(c), SetCustomHotKeys(c, 3); }},
    {"VirtualKey", 14, "70000", [](Config& c) { WholeGeneral(c), SetCustomHotKeys(c, 14); }},
    {"Modifiers", 15, "16", [](Config& c) { WholeGeneral(c), SetCustomHotKeys(c, HotKeysOfVersion0); }},
    {"Modifiers", 15, "-1", [](Config& c) { WholeGeneral(c), SetCustomHotKeys(c, HotKeysOfVersion0); }},
    {"UseMouseButtons", 0, "7",
     [](Config& c) { WholeGeneral(c), SetCustomHotKeys(c, HotKeysOfVersion0), SetCustomMouseGroup1(c); }},
};

TEST_F(ConfigFileTest, UnusableValuesCountAsUnreadable) {
    const std::string custom = ReadBytes(Fixtures / "version7-custom.xml");
    std::filesystem::create_directories(ConfigFolder());
    for (const ValueCase& value : ValueCases) {
        SCOPED_TRACE(std::string(value.element) + "#" + std::to_string(value.occurrence) + " = " + value.value);
        // WithValue works on its own copy of the text, so each case differs from the good file in
        // a single value.
        WriteBytes(ConfigPath(), WithValue(custom, value.element, value.occurrence, value.value));
        Config expected;
        value.expected(expected);
        const Config loaded = ConfigFile(ConfigFolder()).Load();
        EXPECT_EQ(loaded, expected) << "loaded:   " << Describe(loaded) << "\nexpected: " << Describe(expected);
        // Checked apart from the expected values: whatever a partial read leaves must lie within
        // the limits the program can work with.
        EXPECT_TRUE(ConfigLimits::IsUsable(loaded));
    }
}

// The archive library reads the expected element name as far as the parsed
// end tag is long; such a tag must simply end the reading where it stands.
TEST_F(ConfigFileTest, OverlongEndTagEndsTheReadingThere) {
    std::string text = ReadBytes(Fixtures / "version7-custom.xml");
    // 13 is the length of "</LanguageId>". The new tag begins with the right name and goes on for
    // 200000 more characters.
    text.replace(text.find("</LanguageId>"), 13, "</LanguageId" + std::string(200000, 'x') + ">");
    std::filesystem::create_directories(ConfigFolder());
    WriteBytes(ConfigPath(), text);
    Config expected;
    // The language keeps its default although its value stands before the bad tag: an element
    // counts as read once its end tag has been accepted.
    SetCustomGeneralGroup1(expected);
    EXPECT_EQ(ConfigFile(ConfigFolder()).Load(), expected);
}

// A write error part-way (here: the file size limit) must leave the previous file untouched.
TEST_F(ConfigFileTest, FailedSaveLeavesThePreviousFileByteForByte) {
    const ConfigFile file(ConfigFolder());
    file.Save(CustomConfig());
    const std::string before = ReadBytes(ConfigPath());
    // Makes sure the limit of 100 bytes set below falls inside the file, so the save fails
    // part-way and not at its end.
    ASSERT_GT(before.size(), 200u);

    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    // Writing past the limit raises SIGXFSZ, which would end the process; ignored, it lets the
    // write fail with an error that the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = original;
    // Just the soft limit is lowered; an ordinary process may raise that again up to the hard
    // limit, but not the hard limit itself.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(file.Save(Config()), ConfigFile::SaveError);
    // Restored before the remaining checks, because the limit covers every file this process
    // writes, including a test log redirected to a file.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &original), 0);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadBytes(ConfigPath()), before);
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(ConfigFolder())) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::filesystem::path>{"config.xml"}) << "no temporary file stays behind";

    // The same object must be able to save again once the cause is gone.
    file.Save(Config());
    EXPECT_EQ(file.Load(), Config());
}

TEST_F(ConfigFileTest, AnythingButARegularFileGivesDefaultsWithoutBlocking) {
    std::filesystem::create_directories(ConfigFolder());
    ASSERT_EQ(0, ::mkfifo(ConfigPath().c_str(), 0600));  // opened for reading it would wait for a writer for good
    EXPECT_EQ(ConfigFile(ConfigFolder()).Load(), Config());
    std::filesystem::remove(ConfigPath());
    // Linux lets a folder be opened for reading, so a successful open does not yet prove that
    // there is a file.
    std::filesystem::create_directory(ConfigPath());
    EXPECT_EQ(ConfigFile(ConfigFolder()).Load(), Config());
}

// What a kill in the middle of a save leaves: temporaries named after their
// process. Those of processes gone are removed at the next load or save;
// a running writer's and anything not named like ours stay.
TEST_F(ConfigFileTest, TemporariesLeftByKilledSavesAreRemoved) {
    const ConfigFile file(ConfigFolder());
    file.Save(CustomConfig());
    // The parent is another live process, so its temporary has to stay. This process's own id
    // would prove less, as the sweep skips it without testing whether it runs.
    const std::string running = "config.xml.tmp-" + std::to_string(::getppid()) + "-0-0";
    // The test takes these ids to belong to no running process. The second name also has a counter
    // of two digits.
    const std::vector<std::string> leftovers{"config.xml.tmp-4194301-0-0", "config.xml.tmp-4194300-12-3"};
    // Kept for three reasons: no process id after the mark, a temporary of a different target
    // file, and no mark at all.
    const std::vector<std::string> foreign{"config.xml.tmp-notours", "other.xml.tmp-4194300-0-0", "config.xml.bak"};
    for (const auto& name : leftovers) WriteBytes(ConfigFolder() / name, "<Config");
    for (const auto& name : foreign) WriteBytes(ConfigFolder() / name, "kept");
    WriteBytes(ConfigFolder() / running, "<Config");

    // The save above ran before these files were written, so it is this load that has to remove
    // the leftovers.
    EXPECT_EQ(file.Load(), CustomConfig());
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(ConfigFolder())) left.push_back(entry.path().filename());
    // A directory iterator gives its entries in no particular order, so both lists are sorted
    // before they are compared.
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
        // Without this, a save that wrongly returns would skip the catch block and the test would
        // pass.
        ADD_FAILURE() << "the save reported success";
    } catch (const ConfigFile::SaveError& error) {
        ASSERT_TRUE(error.cause);
        EXPECT_NE(std::string(error.cause->what()).find("Not a directory"), std::string::npos) << error.cause->what();
    }
    // The failed save must not have removed or changed the file that stood in its way.
    EXPECT_EQ(ReadBytes(folder / "Sonari"), "a file where the folder should be");
    // Loading from the same unusable place does not throw; it gives the defaults.
    EXPECT_EQ(ConfigFile(ConfigFolder()).Load(), Config());

    // A folder in place of the file: the rename fails even for the superuser.
    std::filesystem::remove(folder / "Sonari");
    std::filesystem::create_directories(ConfigPath());
    EXPECT_THROW(ConfigFile(ConfigFolder()).Save(CustomConfig()), ConfigFile::SaveError) << "a folder as the file";
    EXPECT_TRUE(std::filesystem::is_directory(ConfigPath()));

    // With no folder known, saving must fail, whereas loading from the same empty path gives the
    // defaults.
    EXPECT_THROW(ConfigFile(std::filesystem::path()).Save(CustomConfig()), ConfigFile::SaveError) << "no folder known";
}

// The expected folder bears the name of this test program, so renaming the program means changing
// it here too.
TEST_F(ConfigFileTest, DefaultLocationIsTheExecutablesFolderInTheUsersConfigFolder) {
    {
        ScopedEnvironment xdg("XDG_CONFIG_HOME", folder.Path().string());
        const ConfigFile file;
        EXPECT_EQ(file.GetDirectory(), folder / "settings_config_tests");
        EXPECT_EQ(file.GetPath(), folder / "settings_config_tests" / "config.xml");
    }
    {
        ScopedEnvironment xdg("XDG_CONFIG_HOME", std::nullopt);
        // HOME counts once XDG_CONFIG_HOME is unset, and ".config" is then added to it; in the
        // block above, the variable's folder is used as it stands.
        ScopedEnvironment home("HOME", (folder / "home").string());
        EXPECT_EQ(ConfigFile().GetPath(), folder / "home" / ".config" / "settings_config_tests" / "config.xml");
    }
    {
        // A value that does not begin with '/' is passed over, so the result is the same as with
        // the variable unset.
        ScopedEnvironment xdg("XDG_CONFIG_HOME", "relative/is/ignored");
        ScopedEnvironment home("HOME", (folder / "home").string());
        EXPECT_EQ(ConfigFile().GetDirectory(), folder / "home" / ".config" / "settings_config_tests");
    }
}

TEST_F(ConfigFileTest, DefaultSaveAndLoadUseTheDefaultLocation) {
    // Also keeps this save out of the user's real configuration folder.
    ScopedEnvironment xdg("XDG_CONFIG_HOME", folder.Path().string());
    ConfigFile().Save(CustomConfig());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "settings_config_tests" / "config.xml"));
    EXPECT_EQ(ConfigFile().Load(), CustomConfig());
}

// The tests above compare with Config() and would accept whatever the defaults are; this one pins
// them as plain values.
TEST(ConfigDefaults, AreThoseOfAFirstStart) {
    // This test does not use the ConfigFileTest fixture, so it has to fix the locale itself.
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
    // The encoding plays no part. Austria has its own id, 88, while the unknown country in de_XX
    // falls back to plain German, 87. An unknown language such as xx_YY gives English, 56, as do C
    // and POSIX.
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
    // With none of the three variables set there is no locale name, which also gives English.
    EXPECT_EQ(GetUserLanguageId(), 56);
    // LC_MESSAGES decides by itself while LC_ALL is unset.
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
    // With "fr:de", French has no catalogue and German is taken. With "fr" alone the list yields
    // nothing and the locale gives 175, though Spanish has no catalogue here either. "xx:de_AT"
    // gives 87, the German catalogue's id, whereas de_AT as the locale gives 88, as the last check
    // shows. Empty entries, as in ":::de::", are skipped.
    const Case cases[] = {
        {"de", "fr_FR.UTF-8", 87},          {"fr:de", "es_ES.UTF-8", 87},   {"ru_UA:de", "en_US.UTF-8", 156},
        {"fr", "es_ES.UTF-8", 175},         {"en_US:de", "de_DE.UTF-8", 58}, {"de", "C", 56},
        {"de", "POSIX", 56},                {"de", "C.UTF-8", 56},          {"", "ru_RU.UTF-8", 156},
        {":::de::", "en_US.UTF-8", 87},     {"xx:de_AT", "en_US.UTF-8", 87},
    };
    // Two catalogues are enough: French and Spanish serve as the languages without one, and
    // English is accepted although it is not listed.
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
