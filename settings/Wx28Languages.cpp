// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Wx28Languages.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Finds rows of one constant table by code, name or POSIX locale. The lookups return pointers into
// that table, so callers free nothing and the results stay valid for the whole run. Searches are
// linear and the first match wins, so the order of rows decides between variants of a language.
constexpr Wx28Language Table[] = {
#include "Wx28LanguageTable.inc"
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Folds ASCII letters only, so the C locale has no influence; other bytes must
               // match exactly.
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Without a "_", find gives npos and the whole name is kept.
std::string_view LanguagePart(std::string_view canonical) noexcept { return canonical.substr(0, canonical.find('_')); }

const Wx28Language* FindExactCanonical(std::string_view name) noexcept {
    for (const Wx28Language& row : Table) {
        if (EqualsIgnoringCase(name, row.canonicalName)) return &row;
    }
    return nullptr;
}

const Wx28Language* FindByLanguagePart(std::string_view language) noexcept {
    for (const Wx28Language& row : Table) {
        if (EqualsIgnoringCase(language, LanguagePart(row.canonicalName))) return &row;
    }
    return nullptr;
}

}  // namespace

std::span<const Wx28Language> GetWx28Languages() noexcept { return Table; }

const Wx28Language* FindWx28Language(int code) noexcept {
    const auto found = std::find_if(std::begin(Table), std::end(Table), [code](const Wx28Language& row) { return row.code == code; });
    return found == std::end(Table) ? nullptr : &*found;
}

const Wx28Language* FindWx28LanguageByName(std::string_view name) noexcept {
    if (name.empty()) return nullptr;
    for (const Wx28Language& row : Table) {
        if (EqualsIgnoringCase(name, row.canonicalName) || EqualsIgnoringCase(name, row.description)) return &row;
    }
    // Tried only after the whole table, so a row named exactly "pt" would win over an earlier
    // "pt_BR".
    return FindByLanguagePart(name);
}

const Wx28Language* FindWx28LanguageByLocale(std::string_view locale) noexcept {
    // "ll_CC.encoding@modifier": the modifier matters ("sr_RS@latin"), the encoding does not.
    const std::size_t at = locale.find('@');
    const std::string_view modifier = at == std::string_view::npos ? std::string_view() : locale.substr(at);
    // npos is the largest value, so min picks the separator that comes first: "de_DE.UTF-8" has
    // its dot at 5 and no "@", which leaves "de_DE".
    std::string_view name = locale.substr(0, std::min(locale.find('.'), at));
    if (name.empty() || name == "C" || name == "POSIX") return nullptr;
    if (!modifier.empty()) {
        // The modifier keeps its "@", so "sr_RS.UTF-8@latin" is looked up as "sr_RS@latin", then
        // "sr_RS", then "sr".
        if (const Wx28Language* row = FindExactCanonical(std::string(name) + std::string(modifier))) return row;
    }
    if (const Wx28Language* row = FindExactCanonical(name)) return row;
    return FindByLanguagePart(LanguagePart(name));
}
