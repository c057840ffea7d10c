// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OutputDeviceCommands.h"

#include "app/FeedbackCommands.h"
#include "audio/VolumeControl.h"
#include "core/Log.h"
#include "ui/ReportError.h"
#include "ui/SystemTrayIcon.h"

#include <wx/translation.h>

#include <string>

namespace {

// Switches the default output device, either to one given by id or to the next in order, and
// confirms the result to the user. Both commands go through SwitchTo, which reports its own
// failures, so callers need only its result. The text here is just marked for translation; it is
// translated when an error is reported.
constexpr const char* SwitchFailed = wxTRANSLATE("Can't switch the output device.");

// Makes the output the default and shows its level; false after reporting a failure.
bool SwitchTo(VolumeControl& volumeControl, ShowOnscreenDisplayCommand& showOnscreenDisplay, const std::string& id) {
    try {
        volumeControl.SetDefaultOutputDevice(id);
        // Asked after the switch, so mute state and level are those of the new output.
        if (volumeControl.IsMuted()) {
            showOnscreenDisplay(true);
        } else {
            showOnscreenDisplay(volumeControl.GetLevel());
        }
        return true;
    } catch (const Core::Error& error) {
        ReportError(wxGetTranslation(SwitchFailed), Core::GetDetails(error));
        return false;
    }
}

}  // namespace

std::vector<OutputDevice> ListOutputDevices(VolumeControl& volumeControl) {
    try {
        return volumeControl.GetOutputDevices();
    } catch (const Core::Error& error) {
        Core::LogWarning("the output devices cannot be listed: " + std::string(Core::GetChain(error).View()));
    }
    return {};
}

void ChooseOutputDeviceCommand::operator()(const std::string& id) const {
    SwitchTo(volumeControl, showOnscreenDisplay, id);
}

void NextOutputDeviceCommand::operator()() const {
    std::vector<OutputDevice> outputs;
    try {
        outputs = volumeControl.GetOutputDevices();
    } catch (const Core::Error& error) {
        ReportError(wxGetTranslation(SwitchFailed), Core::GetDetails(error));
        return;
    }
    // Points into `outputs`, which must therefore stay alive and unchanged until the notice is
    // shown.
    const OutputDevice* next = NextAfterDefault(outputs);
    if (!next) {
        trayIcon.ShowNotice(_("Output device"), _("No output device"));
        return;
    }
    // The id selects the device and the name is only for display. After a failed switch no notice
    // appears, as the error was already reported.
    if (SwitchTo(volumeControl, showOnscreenDisplay, next->id))
        trayIcon.ShowNotice(_("Output device"), wxString::FromUTF8(next->name));
}
