// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/LanguageLocale.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The language of the user interface: the system's locale for it and its
// message catalogue. Catalogues are found by our own search, so they work
// even where the system has no locale for the language.
class InterfaceLanguage {
public:
    InterfaceLanguage();
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // Makes the language with the stored (wxWidgets 2.8) code the interface
    // language; 0 stands for the user's language. Never fails: an unknown
    // code or a missing catalogue leaves the interface in English.
    // `languagesPath` is added to the folders searched for catalogues.
    void Set(int languageId, const std::wstring& languagesPath) noexcept;

    // Whether the interface is in a language written right to left, one
    // whose catalogue was loaded: windows are then mirrored. English, the
    // fallback, is not.
    bool IsRightToLeft() const noexcept { return rightToLeft_; }

private:
    void AddPrefix(const std::filesystem::path& prefix);

    LanguageLocale locale_;
    std::vector<std::filesystem::path> prefixes_;
    bool rightToLeft_ = false;
};

// Whether the language of a locale name ("he_IL", "ar") is written right to left.
bool IsRightToLeftLanguage(std::string_view canonicalName) noexcept;
