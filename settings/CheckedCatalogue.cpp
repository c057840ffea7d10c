// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CheckedCatalogue.h"

#include "settings/CatalogueCheck.h"

#include <wx/translation.h>

#include <algorithm>

// Checks the bytes before copying them into the buffer the toolkit parses, so null means either
// the check or the toolkit refused them.
wxMsgCatalog* CreateCheckedCatalogue(std::string_view bytes, const wxString& domain) {
    if (!IsSoundCatalogue(bytes)) return nullptr;
    wxCharBuffer data(bytes.size());
    std::copy(bytes.begin(), bytes.end(), data.data());
    return wxMsgCatalog::CreateFromData(data, domain);
}
