// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FeedbackCommands.h"

#include "app/FullScreen.h"
#include "audio/TestSound.h"
#include "audio/VolumeControl.h"
#include "ui/OnscreenDisplay.h"
#include "ui/ReportError.h"
#include "ui/SystemTrayIcon.h"
#include "ui/TrayIconList.h"

#include <wx/translation.h>

// Answers level and mute changes with the tray picture, the on-screen display and the test sound.
// The argument's type picks the reaction: unsigned is a level, bool a mute state and std::uint8_t
// a transparency, so a plain int would be ambiguous. The tray and display commands report the
// errors they catch instead of passing them on to whoever called.
UpdateTrayIconCommand::UpdateTrayIconCommand(SystemTrayIcon& trayIcon, VolumeControl& volumeControl,
                                             TrayIconList& trayIcons)
    : trayIcon(trayIcon),
      volumeControl(volumeControl),
      trayIcons(trayIcons),
      errorMessage(wxGetTranslation("Can't update icon in system tray.")) {}

void UpdateTrayIconCommand::operator()(unsigned level) const {
    try {
        if (volumeControl.IsMuted()) return;  // the muted picture stays
        trayIcon.SetIcon(trayIcons.GetIcon(level));
    } catch (const Core::Error& error) {
        ReportError(errorMessage, Core::GetDetails(error));
    }
}

void UpdateTrayIconCommand::operator()(bool muted) const {
    try {
        // The level is read afresh on unmuting, because level changes that came while muted left
        // the picture alone.
        trayIcon.SetIcon(muted ? trayIcons.GetMutedIcon() : trayIcons.GetIcon(volumeControl.GetLevel()));
    } catch (const Core::Error& error) {
        ReportError(errorMessage, Core::GetDetails(error));
    }
}

namespace {

// Call it only from inside a catch block: the details come from the exception being handled.
void ReportDisplayFailure() {
    ReportError(wxGetTranslation("Can't show On-Screen display"), Core::GetCurrentExceptionDetails());
}

}  // namespace

void ShowOnscreenDisplayCommand::operator()(unsigned level) const {
    try {
        // The level is handed over even when nothing is shown, so the display is up to date the
        // next time it appears.
        onscreenDisplay.SetLevel(static_cast<int>(level));
        if (enabled && !IsFullScreenActive()) onscreenDisplay.Show();
    } catch (const std::exception&) {
        ReportDisplayFailure();
    }
}

void ShowOnscreenDisplayCommand::operator()(bool muted) const {
    try {
        onscreenDisplay.SetMuted(muted);
        if (enabled && !IsFullScreenActive()) onscreenDisplay.Show();
    } catch (const std::exception&) {
        ReportDisplayFailure();
    }
}

void ShowOnscreenDisplayCommand::operator()(std::uint8_t transparency) const {
    try {
        // A preview shows whatever the settings say; the opacity in force comes
        // back unchanged, so cancelling the options leaves it exactly as it was.
        const std::uint8_t baseAlpha = onscreenDisplay.GetBaseAlpha();
        onscreenDisplay.SetTransparency(transparency);
        onscreenDisplay.Show();
        // Follows Show, so that the display comes up with the transparency being tried.
        onscreenDisplay.SetBaseAlpha(baseAlpha);
    } catch (const std::exception&) {
        ReportDisplayFailure();
    }
}

void TestVolumeCommand::operator()(unsigned) const {
    if (enabled) PlayTestSound();
}

void TestVolumeCommand::operator()(bool muted) const {
    if (enabled && !muted) PlayTestSound();
}
