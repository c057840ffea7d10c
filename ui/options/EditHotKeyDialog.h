// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "input/KeySequence.h"
#include "ui/dialogs/Dialog.h"

#include <memory>

class HotKey;
class HotKeyEdit;
class TextLabel;
class wxButton;

// Asks for a new hot key for one command. Every captured combination is
// registered at once; OK is enabled only while the last one registered, and
// that registered hot key is the result.
class EditHotKeyDialog : public Dialog {
public:
    SONARI_ERROR(EditHotKeyDialog, CreateError, Core::RuntimeError);

    // Throws CreateError with the command and the current hot key.
    EditHotKeyDialog(wxWindow* parent, const wxString& command, const KeySequence& current);
    ~EditHotKeyDialog() override;

    // The registered hot key of the last captured combination, or empty.
    std::shared_ptr<HotKey> GetHotKey() const { return newHotKey_; }

    HotKeyEdit& Edit() const { return *edit_; }
    TextLabel& Prompt() const { return *prompt_; }
    wxButton& OkButton() const { return *ok_; }

private:
    void Build(const wxString& command, const KeySequence& current);
    void OnChanged(const KeySequence& sequence);

    std::shared_ptr<HotKey> newHotKey_;
    wxButton* ok_ = nullptr;
    TextLabel* prompt_ = nullptr;
    HotKeyEdit* edit_ = nullptr;
};
