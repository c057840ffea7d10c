// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"

#include <wx/icon.h>
#include <wx/string.h>

#include <memory>

// Icons named by a resource (":/Name", an icon group of the executable) or by
// the path of an .ico file. Icons are shared: whoever holds the pointer sees
// a picture loaded into it later.
class Icon {
public:
    SONARI_ERROR(Icon, Error, Core::RuntimeError);
    SONARI_ERROR(Icon, CreateError, Error);
    SONARI_ERROR(Icon, LoadError, Error);

    // A new icon; CreateError (with the name) when it cannot be made or is not valid.
    static std::shared_ptr<wxIcon> Create(const wxString& name);
    // Loads the picture into the icon the pointer holds, making one first if it
    // is empty. LoadError (with the name) on failure.
    static void Load(std::shared_ptr<wxIcon>& icon, const wxString& name);
};
