// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file's format, on every system: what each kind of file
// gives, and what a save writes.
#include "settings/ConfigFile.h"

#include "settings/ConfigArchive.h"
#include "settings/ConfigLimits.h"
#include "settings/Wx28Languages.h"
#include "settings/tests/ConfigFileFixture.h"
#include "settings/tests/ConfigValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// The expectation is a function rather than a finished Config because the table is built at
// program start, before the fixture sets LC_ALL; a Config made then would take its language from
// the user's locale.
struct FixtureCase {
    const char* file;
    std::function<void(Config&)> expected;  // applied to the defaults
};

void Nothing(Config&) {}
// A file that names English; the defaults name the user's language, which
// is English under LC_ALL=C on Linux and U.S. English under Wine.
void InEnglish(Config& c) { c.general.LanguageId = EnglishLanguageId; }

const FixtureCase FixtureCases[] = {
    {"version7-defaults.xml", InEnglish},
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
    Config defaults;
    InEnglish(defaults);
    ConfigFile(ConfigFolder()).Save(defaults);
    std::string expected = ReadBytes(Fixtures / "hotkeys-v1-defaults.xml");
    std::string saved = ReadBytes(ConfigPath());

    // The system's line ends: LF here, CR LF on Windows (checked there apart).
    const auto withoutCr = [](const std::string& text) {
        std::string stripped;
        for (char c : text)
            if (c != '\r') stripped += c;
        return stripped;
    };
    saved = withoutCr(saved);
    const std::string version7 = "signature=\"serialization::archive\" version=\"7\"";
    const std::size_t at = saved.find("signature=\"serialization::archive\" version=\"");
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = saved.find('"', at + version7.size() - 2);
    saved.replace(at, end + 1 - at, version7);
    EXPECT_EQ(saved, withoutCr(expected));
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

}  // namespace
