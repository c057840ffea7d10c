// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ThemeColours.h"

#include <wx/settings.h>

#include <cmath>

namespace {

// Finds a text colour that can be read on a given background. Each colour is reduced to a relative
// luminance, two luminances give a contrast ratio, and ReadableOn mixes the chosen colour towards
// white until that ratio is high enough. Nothing here keeps state.
double Linear(unsigned char channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const wxColour& colour) {
    return 0.2126 * Linear(colour.Red()) + 0.7152 * Linear(colour.Green()) + 0.0722 * Linear(colour.Blue());
}

// A share of 0 gives from and 1 gives to; the difference is taken as an int, so to may be the
// smaller one.
unsigned char Towards(unsigned char from, unsigned char to, double share) {
    return static_cast<unsigned char>(std::lround(from + (to - from) * share));
}

constexpr double BodyTextContrast = 4.5;

}  // namespace

double ContrastRatio(const wxColour& a, const wxColour& b) {
    const double first = Luminance(a) + 0.05;
    const double second = Luminance(b) + 0.05;
    return first > second ? first / second : second / first;
}

wxColour ReadableOn(const wxColour& background, const wxColour& chosen) {
    // A light background is the one the colour was chosen for.
    if (Luminance(background) >= 0.18) return chosen;
    // Step 0 tries the colour unchanged. Black on black fails at share 0.45 (grey 115, ratio 4.43)
    // and passes at 0.5 (grey 128, about 5.3). Step 20 is white, which passes on any background
    // under 0.18, as 1.05 / 0.23 is about 4.57.
    for (int step = 0; step <= 20; ++step) {
        const double share = step / 20.0;
        const wxColour lighter(Towards(chosen.Red(), 255, share), Towards(chosen.Green(), 255, share),
                               Towards(chosen.Blue(), 255, share));
        if (ContrastRatio(lighter, background) >= BodyTextContrast) return lighter;
    }
    return wxColour(255, 255, 255);
}

wxColour ReadableOnThemeBackground(const wxColour& chosen) {
    return ReadableOn(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), chosen);
}
