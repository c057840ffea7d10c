// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <wx/dialog.h>

#include <functional>

class GeneralPage;
class HotKeysPage;
class MousePage;
class wxButton;
class wxNotebook;

// The tabbed options dialog. It knows nothing about the settings: whoever
// opens it fills the pages, connects "OkClicked" and "ApplyClicked" to the
// operation that applies them, and runs it with Execute.
class OptionsDialog : public wxDialog {
public:
    SONARI_ERROR(OptionsDialog, Error, Core::RuntimeError);
    SONARI_ERROR(OptionsDialog, CreateError, Error);
    SONARI_ERROR(OptionsDialog, ExecuteError, Error);
    SONARI_ERROR(OptionsDialog, ConnectError, ::ConnectError);

    // Handlers run in connection order and the run stops at the first one
    // that fails; the emission is true only if every handler that ran succeeded.
    struct AllOk {
        using result_type = bool;
        template <class Iterator>
        bool operator()(Iterator first, Iterator last) const {
            for (; first != last; ++first) {
                if (!*first) return false;
            }
            return true;
        }
    };

    using ClickedHandler = std::function<bool()>;

    enum PageIndex { GeneralPageIndex = 0, HotKeysPageIndex = 1, MousePageIndex = 2 };

    // Throws CreateError.
    OptionsDialog();
    ~OptionsDialog() override;

    boost::signals2::connection ConnectOkClicked(const ClickedHandler& handler);
    boost::signals2::connection ConnectApplyClicked(const ClickedHandler& handler);

    // Shows the page, starts clean (Apply disabled) and runs modally until the
    // dialog is closed. Throws ExecuteError.
    void Execute(int page);

    GeneralPage& General() const { return *general_; }
    HotKeysPage& HotKeys() const { return *hotKeys_; }
    MousePage& Mouse() const { return *mouse_; }
    wxNotebook& Notebook() const { return *notebook_; }
    wxButton& OkButton() const { return *ok_; }
    wxButton& ApplyButton() const { return *apply_; }
    // True while there are changes that were not applied.
    bool IsChanged() const noexcept { return changed_; }

private:
    using ClickedSignal = boost::signals2::signal<bool(), AllOk>;

    void Build();
    void OnPageChanged();
    void OnOk();
    void OnApply();

    bool changed_ = false;
    wxNotebook* notebook_ = nullptr;
    GeneralPage* general_ = nullptr;
    HotKeysPage* hotKeys_ = nullptr;
    MousePage* mouse_ = nullptr;
    wxButton* ok_ = nullptr;
    wxButton* apply_ = nullptr;
    ClickedSignal okClicked_;
    ClickedSignal applyClicked_;
};
