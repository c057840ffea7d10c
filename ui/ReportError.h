// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ErrorString.h"

#include <wx/string.h>

// Shows an already translated message with the details text of a failure and
// returns when the user closed the dialog. Never throws.
void ReportError(const wxString& message, const Core::ErrorString& details) noexcept;
