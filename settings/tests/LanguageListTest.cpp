// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LanguageList.h"
#include "settings/NativeLanguageNames.h"

#include "settings/tests/TestFolder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Listing = std::vector<std::pair<int, std::string>>;

// Checks which languages are offered for a folder of catalogues and which name each is shown
// under. The listing tests build a temporary folder, pass it to GetAvailableLanguages and compare
// the result, turned into plain pairs of code and name, with the expected list; gtest can then
// compare order and contents in one step. English, code 56, is expected even where no file stands
// for it. The native names are tested apart from any folder, from the code and the English name
// alone.
Listing ToListing(const LanguageList& list) {
    Listing listing;
    for (const LanguageEntry& entry : list) listing.emplace_back(entry.id, entry.name.utf8_string());
    return listing;
}

// Both files and folders are paths below the languages folder and may contain subfolders; files
// are created empty, and expected is in listing order.
struct ListingCase {
    const char* name;
    std::vector<const char*> files;
    std::vector<const char*> folders;
    Listing expected;
};

TEST(AvailableLanguages, ListEnglishAndEveryFileNamedAfterALanguage) {
    // Names that stand for one language are merged: German.mo, de_DE.mo and de.po give a single
    // entry 87. In the installed layout the folder names the language and sonari.mo must be a file
    // in it. In the last row Spanish is left out because sonari.mo is itself a folder there,
    // holding x, and Swedish because its LC_MESSAGES is empty.
    const ListingCase cases[] = {
        {"nothing", {}, {}, {{56, "English"}}},
        {"German and Russian", {"German.mo", "Russian.mo"}, {}, {{56, "English"}, {87, "German"}, {156, "Russian"}}},
        {"case and extension ignored", {"german.MO"}, {}, {{56, "English"}, {87, "German"}}},
        {"canonical language part", {"de.mo"}, {}, {{56, "English"}, {87, "German"}}},
        {"full canonical name", {"ru_UA.mo"}, {}, {{56, "English"}, {157, "Russian (Ukraine)"}}},
        {"no second English", {"English.mo"}, {}, {{56, "English"}}},
        {"English variant", {"English (U.K.).mo"}, {}, {{56, "English"}, {57, "English (U.K.)"}}},
        {"folders are not listed", {}, {"German"}, {{56, "English"}}},
        {"unknown names skipped", {"Klingon.mo", "README", ".mo"}, {}, {{56, "English"}}},
        {"same language twice", {"German.mo", "de_DE.mo", "de.po"}, {}, {{56, "English"}, {87, "German"}}},
        {"ordered by name", {"Swedish.mo", "Afrikaans.mo", "French.mo"}, {},
         {{4, "Afrikaans"}, {56, "English"}, {78, "French"}, {198, "Swedish"}}},
        {"installed layout", {"de/LC_MESSAGES/sonari.mo", "ru_UA/LC_MESSAGES/sonari.mo"}, {},
         {{56, "English"}, {87, "German"}, {157, "Russian (Ukraine)"}}},
        {"other programs' catalogues in the system's folder",
         {"fr/LC_MESSAGES/coreutils.mo", "locale.alias", "es/LC_MESSAGES/sonari.mo/x"}, {"sv/LC_MESSAGES"},
         {{56, "English"}}},
    };
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so files of an earlier row can't add languages to a later
        // one.
        TestFolder folder;
        const std::filesystem::path languages = folder / "languages";
        std::filesystem::create_directory(languages);
        for (const char* file : c.files) {
            // An entry such as "de/LC_MESSAGES/sonari.mo" needs its folders first; for a plain
            // file name the parent is the languages folder itself and nothing is created.
            std::filesystem::create_directories((languages / file).parent_path());
            // Empty contents are enough, since the listing goes by names and doesn't check that a
            // catalogue can be loaded.
            WriteBytes(languages / file, "");
        }
        for (const char* sub : c.folders) std::filesystem::create_directories(languages / sub);
        EXPECT_EQ(ToListing(GetAvailableLanguages(languages)), c.expected);
    }
}

TEST(AvailableLanguages, MissingFolderGivesEnglishOnly) {
    TestFolder folder;
    EXPECT_EQ(ToListing(GetAvailableLanguages(folder / "languages")), (Listing{{56, "English"}}));
}

TEST(AvailableLanguages, FileSystemErrorsReachTheCaller) {
    TestFolder folder;
    WriteBytes(folder / "languages", "not a folder");
    // Something that exists but can't be read as a folder is an error, unlike a missing folder,
    // which just gives English.
    EXPECT_THROW(GetAvailableLanguages(folder / "languages"), std::filesystem::filesystem_error);
}

TEST(AvailableLanguages, ContainsLanguageLooksAtTheIds) {
    TestFolder folder;
    WriteBytes(folder / "German.mo", "");
    const LanguageList list = GetAvailableLanguages(folder.Path());
    EXPECT_TRUE(ContainsLanguage(list, 56));
    EXPECT_TRUE(ContainsLanguage(list, 87));
    // 88 is a variant of German; the file for German, 87, doesn't bring its variants along.
    EXPECT_FALSE(ContainsLanguage(list, 88));
    // English is put in by GetAvailableLanguages, not assumed by the lookup, so an empty list
    // doesn't contain it.
    EXPECT_FALSE(ContainsLanguage(LanguageList(), 56));
}

// Each language by its own name; a variant with a name of its own keeps it,
// and the other variants take their language's.
TEST(NativeLanguageNames, NameEachLanguageAsItsSpeakersDo) {
    const struct {
        int id;
        const char* english;
        const char* native;
    } cases[] = {
        {87, "German", "Deutsch"},
        {110, "Japanese", "日本語"},
        {98, "Hebrew", "עברית"},
        {151, "Portuguese (Brazilian)", "Português (Brasil)"},
        {150, "Portuguese", "Português"},
        {44, "Chinese (Simplified)", "简体中文"},
        {45, "Chinese (Traditional)", "繁體中文"},
        {56, "English", "English"},
        {2, "Abkhazian", "Abkhazian"},      // not known: the English name
        {-5, "Nothing", "Nothing"},         // not a language code at all
    };
    // The id decides the name and the English text passed in is only the fallback: 87 gives
    // "Deutsch", while 2 and -5 return what was passed.
    for (const auto& c : cases)
        EXPECT_EQ(c.native, GetNativeLanguageName(c.id, wxString::FromUTF8(c.english)).utf8_string()) << c.english;
}

}  // namespace
