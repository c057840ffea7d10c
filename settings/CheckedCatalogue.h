// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

class wxMsgCatalog;
class wxString;

// The toolkit's catalogue for `domain` made from `bytes`, or null when they
// fail IsSoundCatalogue or the toolkit refuses them. The toolkit trusts a
// catalogue's offsets, so nothing else hands it catalogue bytes; the result
// keeps a copy of its own.
wxMsgCatalog* CreateCheckedCatalogue(std::string_view bytes, const wxString& domain);
