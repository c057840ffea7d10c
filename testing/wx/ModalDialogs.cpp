// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/wx/ModalDialogs.h"

#include "testing/MainLoop.h"
#include "testing/wx/GuiDriver.h"

#include <gtest/gtest.h>
#include <wx/time.h>

#include <algorithm>

namespace GuiDriver {

namespace {

// Acts on modal dialogs from within their own loops. A timer, which those loops keep serving,
// calls Look(), which lists the modal dialogs, tracks the accepted ones in seen_ and runs the
// action on one that is up. DuringModal() and RunModal() build on this: they set up a watcher,
// then make the call that blocks until the dialog ends.
constexpr int LookEveryMs = 20;

std::vector<wxDialog*> ModalDialogs() {
    std::vector<wxDialog*> dialogs;
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && InModalRun(*dialog)) dialogs.push_back(dialog);
    }
    return dialogs;
}

}  // namespace

ModalWatcher::ModalWatcher(std::function<bool(wxDialog&)> accepts, std::function<void(wxDialog&)> act)
    : accepts_(std::move(accepts)), act_(std::move(act)) {
    // The handler holds `this`, so the watcher must stay in place; timer_ is the last member and
    // goes first, before what Look() uses.
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
    timer_.Start(LookEveryMs);
}

ModalWatcher::Seen& ModalWatcher::Track(wxDialog& dialog) {
    for (Seen& seen : seen_) {
        if (seen.dialog.get() == &dialog) return seen;
    }
    // The patience of Look() is counted from this first sighting.
    seen_.push_back({&dialog, wxGetLocalTimeMillis()});
    return seen_.back();
}

void ModalWatcher::Look() {
    // A dialog is acted on once per modal run: forget those that are gone or no longer modal.
    std::erase_if(seen_, [](const Seen& seen) { return !seen.dialog || !InModalRun(*seen.dialog); });
    for (wxDialog* dialog : ModalDialogs()) {
        if (!accepts_(*dialog)) continue;
        Seen& seen = Track(*dialog);
        if (seen.acted) continue;
        if (!IsUp(*dialog)) {
            if (wxGetLocalTimeMillis() - seen.since > MainLoop::Patience.count()) {
                seen.acted = true;
                ADD_FAILURE() << "the modal dialog \"" << dialog->GetTitle() << "\" never came up";
                dialog->EndModal(wxID_ABORT);
            }
            continue;
        }
        // Marked before Settle() and the action, as both may run the loop and so enter Look()
        // again, which may also change seen_ and leave this reference dangling.
        seen.acted = true;
        ++count_;
        Settle();
        // One dialog per look: acting may open or end others.
        act_(*dialog);
        return;
    }
}

void DuringModal(const std::function<void()>& run, const std::function<void()>& steps) {
    bool acted = false;
    ModalWatcher watcher([&](wxDialog&) { return !acted; }, [&](wxDialog&) {
        // Set before the steps, so that a further dialog they open is not taken for the awaited
        // one.
        acted = true;
        steps();
        for (wxDialog* dialog : ModalDialogs()) dialog->EndModal(wxID_CANCEL);
    });
    run();
    EXPECT_TRUE(acted) << "no modal dialog came up";
}

int RunModal(wxDialog& dialog, const std::function<void()>& steps) {
    int result = wxID_NONE;
    DuringModal([&] { result = dialog.ShowModal(); }, steps);
    return result;
}

}  // namespace GuiDriver
