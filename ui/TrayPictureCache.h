// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/icon.h>
#include <wx/string.h>

#include <memory>

// The tray picture decoded last, kept until another one is asked for. The
// tray shows one picture at a time and a small icon decodes in microseconds,
// so decoding on demand costs less than keeping every level's picture.
class TrayPictureCache {
public:
    using IconPtr = std::shared_ptr<wxIcon>;

    // The named picture: the kept one when the name matches, otherwise a new
    // one (Icon::CreateError when it cannot be made).
    IconPtr Get(const wxString& name);
    void Clear();

private:
    wxString name_;
    IconPtr icon_;
};
