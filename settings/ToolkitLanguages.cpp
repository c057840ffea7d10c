// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ToolkitLanguages.h"

#include "settings/Wx28Languages.h"

#include <cstring>

namespace {

// Turns a stored code into the toolkit's wxLanguage in two steps: FindWx28Language gives the row,
// then a linear search of Languages compares identifiers by their text.
struct IdentifiedLanguage {
    const char* identifier;
    wxLanguage language;
};

constexpr IdentifiedLanguage Languages[] = {
#include "ToolkitLanguageTable.inc"
};

}  // namespace

wxLanguage ToToolkitLanguage(int wx28Code) noexcept {
    if (wx28Code == DefaultLanguageId) return wxLANGUAGE_DEFAULT;
    const Wx28Language* row = FindWx28Language(wx28Code);
    if (!row) return wxLANGUAGE_UNKNOWN;
    for (const IdentifiedLanguage& entry : Languages) {
        if (std::strcmp(entry.identifier, row->identifier) == 0) return entry.language;
    }
    // Reached when the code has a row but Languages lacks its identifier.
    return wxLANGUAGE_UNKNOWN;
}
