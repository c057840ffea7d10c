// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "input/Modifiers.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <wx/statbox.h>

#include <functional>

class wxCheckBox;
class wxStaticBoxSizer;

// The choice of modifier keys for the mouse: four key boxes and the box that
// lets a held mouse button stand in for them. Every click reports the keys.
class ModifiersGroup : public wxStaticBox {
public:
    SONARI_ERROR(ModifiersGroup, ConnectError, ::ConnectError);

    using ModifiersChangedHandler = std::function<void(Modifiers)>;

    ModifiersGroup(Modifiers initial, wxWindow* parent);

    // Sets the key boxes from the bits; emits nothing.
    void SetModifiers(Modifiers modifiers);
    // The set the key boxes show now.
    Modifiers GetModifiers() const;

    // Enables or disables the box with all five check boxes.
    bool Enable(bool enable = true) override;

    boost::signals2::connection ConnectModifiersChanged(const ModifiersChangedHandler& handler);

    wxCheckBox& ControlBox() const { return *control_; }
    wxCheckBox& WinBox() const { return *win_; }
    wxCheckBox& AltBox() const { return *alt_; }
    wxCheckBox& ShiftBox() const { return *shift_; }
    wxCheckBox& MouseButtonsBox() const { return *mouseButtons_; }
    // The group's layout, for the page to place.
    wxStaticBoxSizer* BoxSizer() const { return boxSizer_; }

private:
    wxCheckBox* shift_ = nullptr;
    wxCheckBox* control_ = nullptr;
    wxCheckBox* win_ = nullptr;
    wxCheckBox* alt_ = nullptr;
    wxCheckBox* mouseButtons_ = nullptr;
    wxStaticBoxSizer* boxSizer_ = nullptr;
    boost::signals2::signal<void(Modifiers)> modifiersChanged_;
};
