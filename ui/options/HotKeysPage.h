// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/HotKeyIds.h"
#include "input/KeySequence.h"
#include "ui/options/Page.h"

#include <array>
#include <map>
#include <memory>

class HotKey;
class wxButton;
class wxImageList;
class wxListView;

// The second options page: each command with its hot key and an icon saying
// whether the key works. It only shows and collects; the hot keys created
// here wait in the pending map until the options are applied.
class HotKeysPage : public Page {
public:
    SONARI_ERROR(HotKeysPage, SetHotKeyError, Core::RuntimeError);

    // The values are the rows' icon indices.
    enum HotKeyState { Registered = 0, NotRegistered = 1, Modified = 2 };

    using PendingHotKeys = std::map<HotKeyIds, std::shared_ptr<HotKey>>;
    using ClickedHandler = std::function<void()>;

    // Throws Page::CreateError when the list or memory fails.
    explicit HotKeysPage(wxWindow* parent);
    ~HotKeysPage() override;

    // Shows a key sequence in the row, creating nothing. Throws SetHotKeyError.
    void SetHotKey(HotKeyIds id, const KeySequence& sequence);
    // Shows a newly created hot key in the row and keeps it pending, in place
    // of an earlier one for the row. Throws SetHotKeyError.
    void SetHotKey(HotKeyIds id, const std::shared_ptr<HotKey>& hotKey);
    void SetHotKeyState(HotKeyIds id, HotKeyState state);
    // Adds a column with the keys the desktop bound as global shortcuts (see
    // DesktopKeyTexts); "" for a command it left unbound.
    void ShowDesktopKeys(const std::array<wxString, HotKeyCount>& keys);
    // The desktop's key shown in the row; "" without that column.
    wxString GetDesktopKeyText(HotKeyIds id) const;

    // The selected row's id, or -1 when no row is selected.
    int GetSelectedRow() const;
    wxString GetCommandName(HotKeyIds id) const;
    // The key sequence shown in the row; an empty one for a row never set.
    KeySequence GetKeySequence(HotKeyIds id) const;
    // The row's icon index, as set by SetHotKeyState; -1 before that.
    int GetHotKeyState(HotKeyIds id) const;
    wxString GetHotKeyText(HotKeyIds id) const;

    const PendingHotKeys& GetPendingHotKeys() const noexcept { return pending_; }
    // Releases the pending hot keys; whoever else holds one keeps it.
    void ClearPendingHotKeys() noexcept { pending_.clear(); }

    boost::signals2::connection ConnectEditClicked(const ClickedHandler& handler);
    boost::signals2::connection ConnectResetClicked(const ClickedHandler& handler);

    wxListView& List() const { return *list_; }
    wxButton& EditButton() const { return *edit_; }
    wxButton& ResetButton() const { return *reset_; }

private:
    void Build();
    void FillImageList();
    void InsertRows();
    void SizeList();
    void SetListMinSize();
    void FitKeyColumn(int column, const wxString& text);
    void ShowKeySequence(HotKeyIds id, const KeySequence& sequence);
    // Runs a change of row `id`; a failure leaves as SetHotKeyError naming the row, "Changed" follows success.
    template <class Change>
    void ChangeRow(HotKeyIds id, const KeySequence& sequence, Change&& change);

    wxListView* list_ = nullptr;
    wxButton* edit_ = nullptr;
    wxButton* reset_ = nullptr;
    std::map<HotKeyIds, KeySequence> shown_;
    PendingHotKeys pending_;
    boost::signals2::signal<void()> editClicked_;
    boost::signals2::signal<void()> resetClicked_;
};
