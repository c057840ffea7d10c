// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VolumeCommands.h"

#include "audio/VolumeControl.h"
#include "ui/ReportError.h"

#include <wx/translation.h>

#include <cstdint>

namespace {

// Carries out the volume commands of hot keys and mouse. Up and down share StepLevel, which takes
// a signed step, so the decreasing commands pass theirs negated; Shift reduces the step to 1.
// Errors from the volume control end here as a message to the user.
int StepFor(const Modifiers& modifiers, int step) { return modifiers.Has(Modifiers::Shift) ? 1 : step; }

// While muted, a step only unmutes; the level stays as it was.
void StepLevel(VolumeControl& volume, int step, const char* failureMessage) {
    try {
        if (volume.IsMuted()) {
            volume.Mute(false);
            return;
        }
        const unsigned level = volume.GetLevel();
        unsigned target;
        if (step >= 0) {
            const std::uint32_t sum = level + static_cast<std::uint32_t>(step);
            // Stops at the top: level 98 with step 5 makes 103 and sets 100.
            target = sum <= 100 ? sum : 100;
        } else {
            // Computed in a signed type, since an unsigned difference would wrap round: level 3
            // with step -5 makes -2 and sets 0.
            const long long difference = static_cast<long long>(level) + step;
            target = difference >= 1 ? static_cast<unsigned>(difference) : 0;
        }
        volume.SetLevel(target);
    } catch (const Core::Error& error) {
        ReportError(wxGetTranslation(failureMessage), Core::GetDetails(error));
    }
}

}  // namespace

void IncVolumeCommand::operator()() const { StepLevel(volumeControl, step, wxTRANSLATE("Can't increase volume level.")); }

void IncVolumeCommand::operator()(const Modifiers& modifiers) const {
    StepLevel(volumeControl, StepFor(modifiers, step), wxTRANSLATE("Can't increase volume level."));
}

void DecVolumeCommand::operator()() const { StepLevel(volumeControl, -step, wxTRANSLATE("Can't decrease volume level.")); }

void DecVolumeCommand::operator()(const Modifiers& modifiers) const {
    StepLevel(volumeControl, -StepFor(modifiers, step), wxTRANSLATE("Can't decrease volume level."));
}

// A failed unmute is reported like a failed set: with no sound server both fail.
void SetVolumeCommand::operator()() const {
    try {
        // Comes first, so if unmuting throws, the level is not touched.
        volumeControl.Mute(false);
        volumeControl.SetLevel(level);
    } catch (const Core::Error& error) {
        ReportError(wxGetTranslation("Can't set volume level."), Core::GetDetails(error));
    }
}

void MuteSoundCommand::operator()() const {
    try {
        // Toggles from the state read at this moment, not from a remembered one, so a mute made
        // elsewhere is undone correctly.
        volumeControl.Mute(!volumeControl.IsMuted());
    } catch (const Core::Error& error) {
        ReportError(wxGetTranslation("Can't mute sound."), Core::GetDetails(error));
    }
}
