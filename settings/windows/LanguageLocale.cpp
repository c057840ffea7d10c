// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LanguageLocale.h"

#include "settings/ToolkitLanguages.h"

#include <wx/intl.h>
#include <wx/log.h>

// The toolkit's locale object sets the thread's locale as well as the C
// library's, and restores both when it goes.
struct LanguageLocale::State {
    wxLocale locale;
};

LanguageLocale::LanguageLocale() = default;
LanguageLocale::~LanguageLocale() = default;

void LanguageLocale::Follow(int languageId) noexcept {
    try {
        state_.reset();  // restores the previous locale
        state_ = std::make_unique<State>();
        // Where the system lacks the locale the toolkit complains; that is
        // expected and changes nothing else, so its complaint is not shown.
        const wxLanguage language = ToToolkitLanguage(languageId);
        if (language != wxLANGUAGE_UNKNOWN) {
            wxLogNull quiet;
            state_->locale.Init(language, wxLOCALE_LOAD_DEFAULT);
        }
    } catch (...) {
        // The locale stays as it was.
    }
}
