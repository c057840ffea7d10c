// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestCatalogue.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/translation.h>

namespace {

// Finds catalogues as plain files in the test's data folder.
class FileLoader : public wxTranslationsLoader {
public:
    explicit FileLoader(wxString name) : name_(std::move(name)) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override {
        // `name_` decides which file is read, whatever language is requested, so several
        // catalogues can all stand in as German.
        return wxMsgCatalog::CreateFromFile(wxString(SONARI_TEST_CATALOGUES) + "/" + name_ + ".mo", domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override { return wxArrayString(1, "de"); }

private:
    wxString name_;
};

}  // namespace

void UseTestCatalogue(const wxString& name) {
    if (name.empty()) {
        wxTranslations::Set(nullptr);
        return;
    }
    auto* translations = new wxTranslations;
    // wxTranslations::Set takes ownership and deletes the previous object, so nothing here is
    // freed by hand.
    wxTranslations::Set(translations);
    translations->SetLoader(new FileLoader(name));
    translations->SetLanguage("de");
    // The source texts are declared as US English; the chosen "de" differs from that, so a
    // catalogue has to be loaded.
    ASSERT_TRUE(translations->AddCatalog("test", wxLANGUAGE_ENGLISH_US)) << name;
}
