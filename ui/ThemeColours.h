// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/colour.h>

// WCAG contrast ratio of two colours, 1 (same) to 21 (black on white).
double ContrastRatio(const wxColour& a, const wxColour& b);

// A colour chosen for text on a light surface, for text drawn on the given
// theme background instead: kept as it is where that background is light,
// lightened towards white where a dark theme makes it dark, until it reads
// as body text should (a contrast of 4.5).
wxColour ReadableOn(const wxColour& background, const wxColour& chosen);

// The same on the background the theme gives dialogs and their pages.
wxColour ReadableOnThemeBackground(const wxColour& chosen);
