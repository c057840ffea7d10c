// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "input/KeySequence.h"
#include "ui/options/KeyCapture.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <wx/textctrl.h>

#include <functional>
#include <memory>

// A one-line text control that takes no typing: it captures the next key
// combination pressed while it has the focus, shows it and reports it with
// "Changed". Modifier keys alone change nothing; Tab still moves the focus.
class HotKeyEdit : public wxTextCtrl {
public:
    SONARI_ERROR(HotKeyEdit, Error, Core::RuntimeError);
    SONARI_ERROR(HotKeyEdit, CreateError, Error);
    SONARI_ERROR(HotKeyEdit, ConnectError, ::ConnectError);

    using ChangedHandler = std::function<void(const KeySequence&)>;

    // Throws CreateError.
    explicit HotKeyEdit(wxWindow* parent);
    ~HotKeyEdit() override;

    boost::signals2::connection ConnectChanged(const ChangedHandler& handler);

    // The last captured combination, if any.
    const std::unique_ptr<KeySequence>& GetKeySequence() const noexcept { return keySequence_; }

private:
    void Build();
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    KeyCapture capture_;
    std::unique_ptr<KeySequence> keySequence_;
    boost::signals2::signal<void(const KeySequence&)> changed_;
};
