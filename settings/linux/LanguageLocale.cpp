// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LanguageLocale.h"

#include "settings/ToolkitLanguages.h"
#include "settings/Wx28Languages.h"

#include <clocale>
#include <string>
#include <vector>

// The C library's locale set directly: the toolkit's locale object would
// also build its table of every language it knows, some 0.3 MiB of heap kept
// for the life of the program, to look up the one name we already have.
struct LanguageLocale::State {
    std::string previous;  // the whole locale, as setlocale reports it
};

namespace {

// The names a system may give the language's locale, as the toolkit tries
// them: UTF-8 first, then the bare name; a name without a country is tried
// with its own country too ("fr" as "fr_FR"). A modifier ("@latin") goes last.
void SetLocaleNamed(const std::string& canonicalName) {
    const std::size_t at = canonicalName.find('@');
    const std::string base = canonicalName.substr(0, at);
    const std::string modifier = at == std::string::npos ? "" : canonicalName.substr(at);
    std::vector<std::string> bases{base};
    if (base.find('_') == std::string::npos) {
        std::string country = base;
        for (char& c : country) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        bases.push_back(base + '_' + country);
    }
    for (const std::string& name : bases) {
        for (const char* encoding : {".UTF-8", ".utf8", ""}) {
            if (std::setlocale(LC_ALL, (name + encoding + modifier).c_str())) return;
        }
    }
}

}  // namespace

LanguageLocale::LanguageLocale() = default;

LanguageLocale::~LanguageLocale() {
    if (state_) std::setlocale(LC_ALL, state_->previous.c_str());
}

void LanguageLocale::Follow(int languageId) noexcept {
    try {
        if (!state_) {
            const char* current = std::setlocale(LC_ALL, nullptr);
            state_ = std::make_unique<State>(State{current ? current : "C"});
        } else {
            std::setlocale(LC_ALL, state_->previous.c_str());
        }
        if (ToToolkitLanguage(languageId) == wxLANGUAGE_UNKNOWN) return;
        if (languageId == DefaultLanguageId) {
            std::setlocale(LC_ALL, "");
        } else if (const Wx28Language* language = FindWx28Language(languageId)) {
            SetLocaleNamed(language->canonicalName);
        }
    } catch (...) {
        // The locale stays as it was.
    }
}
