// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Steps inside the modal loops that dialogs run. A test sets up what acts
// before the call that opens the dialog; the dialog's own loop then runs it
// once the dialog is up.

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <functional>
#include <vector>

namespace GuiDriver {

// Calls `act` on each modal dialog that `accepts` takes, once the dialog is up
// and drawn. A dialog that stays modal without coming up fails the test and is
// ended with wxID_ABORT, so that the test goes on.
class ModalWatcher {
public:
    ModalWatcher(std::function<bool(wxDialog&)> accepts, std::function<void(wxDialog&)> act);
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    // How many dialogs it acted on.
    int Count() const { return count_; }

private:
    struct Seen {
        wxWeakRef<wxDialog> dialog;
        wxLongLong since;
        bool acted = false;
    };

    void Look();
    Seen& Track(wxDialog& dialog);

    std::function<bool(wxDialog&)> accepts_;
    std::function<void(wxDialog&)> act_;
    std::vector<Seen> seen_;
    int count_ = 0;
    wxTimer timer_;
};

// Acts on each modal dialog of type D once it is up, for dialogs that the code
// under test opens itself.
template <class D>
class WhenModal : public ModalWatcher {
public:
    explicit WhenModal(std::function<void(D&)> act)
        : ModalWatcher([](wxDialog& dialog) { return dynamic_cast<D*>(&dialog) != nullptr; },
                       [act = std::move(act)](wxDialog& dialog) { act(dynamic_cast<D&>(dialog)); }) {}
};

// Runs `run`, which opens a modal dialog, with `steps` inside its loop once
// the dialog is up; a dialog still modal after the steps is cancelled, so that
// `run` returns. Fails the test when no dialog came up.
void DuringModal(const std::function<void()>& run, const std::function<void()>& steps);

// Runs `dialog` modally with `steps` inside; returns its result.
int RunModal(wxDialog& dialog, const std::function<void()>& steps);

}  // namespace GuiDriver
