// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/InterfaceLanguage.h"

#include "input/HotKeyIds.h"
#include "settings/CatalogueCheck.h"
#include "settings/PathText.h"
#include "settings/RegularFile.h"
#include "settings/tests/TestFolder.h"
#include "settings/tests/linux/ScopedEnvironment.h"

#include <wx/translation.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Exercises the interface language switch against the shipped catalogues and against catalogues
// laid out in temporary folders. Each check follows the same path: Set takes a stored language
// code and a folder to search, then Translate asks for an English text and the answer shows which
// catalogue, if any, is in use. The translations wxWidgets consults belong to the process rather
// than to one InterfaceLanguage object, so a check sees the outcome of the latest Set. Many tests
// therefore load German first, or use a second object, to tell a real change from a state left
// over.
const std::filesystem::path ShippedLanguages = SONARI_LANGUAGES_DIR;

// An untranslated text comes back unchanged, so the tests for missing or rejected catalogues
// compare the result with the English text itself. Going through UTF-8 both ways lets the
// expectations hold umlauts and Cyrillic as plain literals.
std::string Translate(const char* text) { return wxGetTranslation(wxString::FromUTF8(text)).utf8_string(); }

// The machine needs no system locale for the language: the catalogue is found by our own search.
class InterfaceLanguageTest : public ::testing::Test {
protected:
    // Declared before language, because members are constructed in order and destroyed in reverse:
    // the variable is set before the language object exists and outlives it.
    ScopedEnvironment lcAll{"LC_ALL", "C"};
    InterfaceLanguage language;
    TestFolder folder;

    std::wstring Shipped() const { return WideFromPath(ShippedLanguages); }
};

TEST_F(InterfaceLanguageTest, ShippedGermanCatalogueTranslatesTheTexts) {
    // Stops here with the real reason if the catalogue isn't there; otherwise each text below
    // would fail on its own.
    ASSERT_TRUE(std::filesystem::is_regular_file(ShippedLanguages / "German.mo"));
    language.Set(87, Shipped());
    EXPECT_EQ(Translate("Mute sound"), "Ton stummschalten");
    EXPECT_EQ(Translate("Sonari - ERROR!"), "Sonari – FEHLER!");
    EXPECT_EQ(Translate("Start Sonari when I log in"), "Sonari bei der Anmeldung starten");
    EXPECT_EQ(Translate("Can't increase volume level."), "Die Lautstärke kann nicht erhöht werden.");
    // Key names are translated when ToString is called, so they follow the language set above.
    EXPECT_EQ(VirtualKey(0x01).ToString().utf8_string(), "Linke Maustaste");
    for (std::size_t id = 0; id < HotKeyCount; ++id) {
        const auto hotKey = static_cast<HotKeyIds>(id);
        // The plain description is the English source text, so a command that the German catalogue
        // lacks would give two equal strings and fail with its id.
        EXPECT_NE(GetTranslatedHotKeyDescription(hotKey).utf8_string(), GetHotKeyDescription(hotKey)) << id;
    }
}

// Each shipped catalogue by its language's code, as the options store it.
TEST_F(InterfaceLanguageTest, EveryShippedLanguageTranslates) {
    const std::pair<int, const char*> languages[] = {
        {87, "Beenden"}, {78, "Quitter"}, {175, "Salir"}, {156, "Выход"},
    };
    for (const auto& [id, exit] : languages) {
        // The same object is used for each language, so a catalogue that stayed loaded would show
        // here: "Beenden" from code 87 would still be returned for code 78.
        language.Set(id, Shipped());
        EXPECT_EQ(Translate("Exit"), exit) << id;
    }
}

// With the default language, LANGUAGE chooses among the shipped catalogues
// as gettext would, and is ignored under the C locale.
TEST_F(InterfaceLanguageTest, DefaultLanguageFollowsTheLanguageList) {
    struct Case {
        const char* locale;
        const char* list;
        const char* exit;
    };
    // The list is tried from left to right before the locale. In "ko:es" Korean has no catalogue,
    // so Spanish answers with "Salir"; with "ko" alone nothing in the list fits and the German
    // locale decides. An empty list leaves the choice to the locale as well.
    const Case cases[] = {
        {"de_DE.UTF-8", "ru:de", "Выход"},
        {"de_DE.UTF-8", "ko:es", "Salir"},
        {"de_DE.UTF-8", "ko", "Beenden"},
        {"de_DE.UTF-8", "it:es", "Esci"},
        {"fr_FR.UTF-8", "", "Quitter"},
        {"C", "ru", "Exit"},
    };
    for (const Case& c : cases) {
        // Both variables have to be in place before Set(0), which picks the language from them,
        // and they last until the end of this pass.
        ScopedEnvironment locale("LC_ALL", c.locale);
        ScopedEnvironment list("LANGUAGE", c.list);
        language.Set(0, Shipped());
        EXPECT_EQ(Translate("Exit"), c.exit) << c.locale << " LANGUAGE=" << c.list;
    }
}

TEST_F(InterfaceLanguageTest, EnglishAfterGermanUntranslates) {
    language.Set(87, Shipped());
    // Proves that German was really loaded; without it the English result below would also pass if
    // no catalogue had ever been found.
    ASSERT_EQ(Translate("Exit"), "Beenden");
    language.Set(56, Shipped());
    EXPECT_EQ(Translate("Exit"), "Exit");
}

TEST_F(InterfaceLanguageTest, MissingCatalogueLeavesEnglish) {
    language.Set(121, Shipped());  // Korean: no catalogue shipped
    EXPECT_EQ(Translate("Mute sound"), "Mute sound");
    InterfaceLanguage elsewhere;  // search folders added once stay for the process
    elsewhere.Set(87, WideFromPath(folder / "nowhere"));
    EXPECT_EQ(Translate("Mute sound"), "Mute sound");
}

TEST_F(InterfaceLanguageTest, UnknownCodesLeaveEnglish) {
    for (int code : {1, -1, 231, 100000}) {
        // German is loaded anew before each code, so the English result shows that an unknown code
        // drops the earlier translation instead of leaving it in place.
        language.Set(87, Shipped());
        language.Set(code, Shipped());
        EXPECT_EQ(Translate("Mute sound"), "Mute sound") << code;
    }
}

TEST_F(InterfaceLanguageTest, CatalogueIsNamedByTheLanguagesEnglishName) {
    // "de.mo" lists as German, but the catalogue looked for is German.mo.
    std::filesystem::copy_file(ShippedLanguages / "German.mo", folder / "de.mo");
    language.Set(87, WideFromPath(folder.Path()));
    EXPECT_EQ(Translate("Exit"), "Exit");
    // ...also in the canonical name's LC_MESSAGES folder.
    std::filesystem::create_directories(folder / "de_DE" / "LC_MESSAGES");
    std::filesystem::copy_file(ShippedLanguages / "German.mo", folder / "de_DE" / "LC_MESSAGES" / "German.mo");
    // Code and folder are the same as before and only the new file differs, so Set has to search
    // again rather than rely on its earlier failure.
    language.Set(87, WideFromPath(folder.Path()));
    EXPECT_EQ(Translate("Exit"), "Beenden");
}

TEST_F(InterfaceLanguageTest, InstalledCatalogueIsFoundInTheSystemsLayout) {
    // As a package installs it: <locale folder>/de/LC_MESSAGES/sonari.mo.
    std::filesystem::create_directories(folder / "de" / "LC_MESSAGES");
    std::filesystem::copy_file(ShippedLanguages / "German.mo", folder / "de" / "LC_MESSAGES" / "sonari.mo");
    language.Set(87, WideFromPath(folder.Path()));
    EXPECT_EQ(Translate("Exit"), "Beenden");
    // The folder still holds the German catalogue under de, which must neither stay in use nor be
    // taken for Russian.
    language.Set(156, WideFromPath(folder.Path()));  // Russian: no catalogue of its own
    EXPECT_EQ(Translate("Exit"), "Exit");
}

TEST_F(InterfaceLanguageTest, CodeZeroUsesTheUsersLanguage) {
    // Overrides the fixture's C locale, under which code 0 would leave the texts in English.
    ScopedEnvironment german("LC_ALL", "de_DE.UTF-8");
    language.Set(0, Shipped());
    EXPECT_EQ(Translate("Exit"), "Beenden");
}

TEST_F(InterfaceLanguageTest, DamagedCatalogueLeavesEnglish) {
    // The name is the one searched for, so only the contents can keep this file from being used.
    WriteBytes(folder / "German.mo", "not a catalogue");
    language.Set(87, WideFromPath(folder.Path()));
    EXPECT_EQ(Translate("Exit"), "Exit");
}

TEST_F(InterfaceLanguageTest, CataloguesInTheCurrentFolderAreNotLoaded) {
    std::filesystem::copy_file(ShippedLanguages / "German.mo", folder / "German.mo");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    language.Set(87, WideFromPath(folder / "nowhere"));
    // Fetched while the current folder still holds German.mo. The folder is a setting of the whole
    // process, so it is put back before the result is judged.
    const std::string exit = Translate("Exit");
    std::filesystem::current_path(previous);
    EXPECT_EQ(exit, "Exit");
}

TEST_F(InterfaceLanguageTest, ACatalogueCutShortOrAFifoIsSkipped) {
    std::string bytes = ReadRegularFile(ShippedLanguages / "German.mo", MaxCatalogueSize).value();
    // The first half keeps the header, so the file still begins like a catalogue, but some of the
    // texts its tables point to now lie past the end.
    bytes.resize(bytes.size() / 2);
    WriteBytes(folder / "German.mo", bytes);
    language.Set(87, WideFromPath(folder.Path()));
    EXPECT_EQ(Translate("Exit"), "Exit");

    TestFolder fifoFolder;
    // A FIFO that could not be made has to stop the test, because a folder without any catalogue
    // gives the same English result as a skipped FIFO.
    ASSERT_EQ(0, mkfifo((fifoFolder / "German.mo").c_str(), 0600));
    language.Set(87, WideFromPath(fifoFolder.Path()));  // would block for good if the FIFO were opened for reading
    EXPECT_EQ(Translate("Exit"), "Exit");
}

// Mirrored only when the right-to-left language's texts are what is shown.
TEST_F(InterfaceLanguageTest, OnlyAnInterfaceInARightToLeftLanguageIsMirrored) {
    language.Set(98, Shipped());  // Hebrew
    EXPECT_TRUE(language.IsRightToLeft());
    language.Set(87, Shipped());
    EXPECT_FALSE(language.IsRightToLeft());
    InterfaceLanguage elsewhere;
    // The code is again Hebrew, so the different answer comes from the catalogue that wasn't found
    // and not from the language asked for.
    elsewhere.Set(98, WideFromPath(folder / "nowhere"));  // no catalogue: English
    EXPECT_FALSE(elsewhere.IsRightToLeft());

    // The language part is enough for most names, but Kurdish depends on the territory: ku_IQ is
    // written in Arabic script and ku_TR in Latin. The code iw is the older one for Hebrew.
    for (const char* name : {"he_IL", "he", "ar_EG", "fa_IR", "ur_PK", "yi", "ku_IQ", "iw_IL"})
        EXPECT_TRUE(IsRightToLeftLanguage(name)) << name;
    // The empty name and "a" are shorter than a two-letter language code and have to give false as
    // well.
    for (const char* name : {"de_DE", "en_GB", "ja_JP", "zh_CN", "ku_TR", "hr_HR", "", "a"})
        EXPECT_FALSE(IsRightToLeftLanguage(name)) << name;
}

}  // namespace
