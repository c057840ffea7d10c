// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class wxWindow;

// Lets a dialog's own painting reach the area under its child controls, which
// the transparent labels rely on. What that takes differs by toolkit port.
void AllowPaintingUnderChildren(wxWindow& dialog);
