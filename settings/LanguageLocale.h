// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// The system's locale for the interface language: what the C library (and
// the system's own dialogs) format and translate by. Each platform sets it
// its own way; the program's texts come from its catalogues either way.
class LanguageLocale {
public:
    LanguageLocale();
    ~LanguageLocale();  // the locale from before the first Follow
    LanguageLocale(const LanguageLocale&) = delete;
    LanguageLocale& operator=(const LanguageLocale&) = delete;

    // The locale of the language with the stored (wxWidgets 2.8) code, 0 for
    // the user's own; where the system has no locale for it, or for an
    // unknown code, the locale from before the first call. Never fails.
    void Follow(int languageId) noexcept;

private:
    struct State;
    std::unique_ptr<State> state_;
};
