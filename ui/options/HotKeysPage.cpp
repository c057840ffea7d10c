// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/HotKeysPage.h"

#include "core/Connect.h"
#include "core/ErrorInfo.h"
#include "input/HotKey.h"
#include "ui/Icon.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <algorithm>
#include <new>

namespace {

constexpr int IconSize = 16;

// The image list wants every picture at its own size; an icon file may
// offer another size first.
wxBitmap SmallIconBitmap(const wxString& name) {
    wxBitmap bitmap(*Icon::Create(name));
    if (bitmap.GetWidth() != IconSize || bitmap.GetHeight() != IconSize) {
        bitmap = wxBitmap(bitmap.ConvertToImage().Rescale(IconSize, IconSize, wxIMAGE_QUALITY_HIGH));
    }
    return bitmap;
}

}  // namespace

HotKeysPage::HotKeysPage(wxWindow* parent) : Page(parent, _("Hot Keys")) {
    WrapBuildFailures<wxWidgetsError, std::bad_alloc>([this] { Build(); });
}

HotKeysPage::~HotKeysPage() = default;

void HotKeysPage::Build() {
    list_ = new wxListView(this, 0, wxDefaultPosition, wxDefaultSize,
                           wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES, wxDefaultValidator, "listCtrl");
    FillImageList();
    list_->AppendColumn(_("Command"), wxLIST_FORMAT_LEFT);
    list_->AppendColumn(_("Hot key"), wxLIST_FORMAT_LEFT);
    InsertRows();
    SizeList();
    list_->Select(0);
    list_->Focus(0);
    list_->EnsureVisible(0);

    edit_ = new wxButton(this, 1, _("Edit..."), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    reset_ = new wxButton(this, 2, _("Reset settings"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                          "button");

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(list_, 0, wxALL | wxEXPAND, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(edit_, 0, wxALL, 5);
    buttons->Add(reset_, 0, wxALL, 5);
    column->Add(buttons, 0, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(column, 0, wxALL | wxEXPAND, 5);
    SetSizerAndFit(sizer);

    edit_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { editClicked_(); });
    list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { editClicked_(); });
    // A dialog made wider by another page leaves no empty column at the right.
    list_->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        const int last = list_->GetColumnCount() - 1;
        int rest = list_->GetClientSize().x;
        for (int column = 0; column < last; ++column) rest -= list_->GetColumnWidth(column);
        if (rest > list_->GetColumnWidth(last)) list_->SetColumnWidth(last, rest);
    });
    reset_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { resetClicked_(); });
}

void HotKeysPage::FillImageList() {
    auto images = std::make_unique<wxImageList>(IconSize, IconSize, true);
    for (const char* name : {":/Registered", ":/NotRegistered", ":/Modified"}) images->Add(SmallIconBitmap(name));
    // The list owns it, so it outlives every paint of the list.
    list_->AssignImageList(images.release(), wxIMAGE_LIST_SMALL);
}

void HotKeysPage::InsertRows() {
    for (std::size_t row = 0; row < HotKeyCount; ++row) {
        const wxString name = GetTranslatedHotKeyDescription(static_cast<HotKeyIds>(row));
        if (list_->InsertItem(static_cast<long>(row), name, -1) < 0) {
            wxWidgetsError error("Can't insert item into list view.");
            error << CommandInfo(Core::ErrorString(name.utf8_string()));
            throw error;
        }
    }
}

void HotKeysPage::SizeList() {
    wxClientDC dc(list_);
    dc.SetFont(list_->GetFont());
    // The generic list's auto-size leaves out the icon before the text while
    // the list is not shown yet, so the longest name must fit as well.
    int longest = 0;
    for (long row = 0; row < list_->GetItemCount(); ++row) {
        longest = std::max(longest, dc.GetTextExtent(list_->GetItemText(row, 0)).x);
    }
    list_->SetColumnWidth(0, wxLIST_AUTOSIZE);
    list_->SetColumnWidth(0, std::max(list_->GetColumnWidth(0), longest + IconSize + 16));
    list_->SetColumnWidth(1, 18 * dc.GetCharWidth());
    SetListMinSize();
}

void HotKeysPage::SetListMinSize() {
    wxRect row, last;
    list_->GetItemRect(0, row);
    const int rows = list_->GetItemCount();
    list_->GetItemRect(rows - 1, last);
    int width = 4;
    for (int column = 0; column < list_->GetColumnCount(); ++column) width += list_->GetColumnWidth(column);
    // A row's height for the header, where the rows are placed below it; Windows
    // places them below its own, higher header, and a border around them.
    const int border = list_->GetSize().y - list_->GetClientSize().y;
    const int height = std::max((rows + 1) * (row.height + 1), last.GetBottom() + 2 + border);
    list_->SetMinSize(wxSize(width, height));
    // The notebook and the dialog size themselves by the largest page.
    InvalidateBestSize();
}

// Key names are English and sequences can be long ("Ctrl + Alt + Numpad 0"):
// the column grows to show each one whole, and the page with it.
void HotKeysPage::FitKeyColumn(int column, const wxString& text) {
    wxClientDC dc(list_);
    dc.SetFont(list_->GetFont());
    const int needed = dc.GetTextExtent(text).x + 3 * dc.GetCharWidth();
    if (needed <= list_->GetColumnWidth(column)) return;
    list_->SetColumnWidth(column, needed);
    SetListMinSize();
}

void HotKeysPage::ShowKeySequence(HotKeyIds id, const KeySequence& sequence) {
    const wxString text = sequence.ToString();
    if (!list_->SetItem(id, 1, text)) throw wxWidgetsError("Can't set item of list view.");
    FitKeyColumn(1, text);
}

void HotKeysPage::ShowDesktopKeys(const std::array<wxString, HotKeyCount>& keys) {
    if (list_->GetColumnCount() < 3) {
        list_->AppendColumn(_("Desktop's key"), wxLIST_FORMAT_LEFT);
        list_->SetColumnWidth(2, wxLIST_AUTOSIZE_USEHEADER);
    }
    for (std::size_t row = 0; row < HotKeyCount; ++row) {
        const wxString text = keys[row].empty() ? _("Not bound") : keys[row];
        if (!list_->SetItem(static_cast<long>(row), 2, text)) throw wxWidgetsError("Can't set item of list view.");
        FitKeyColumn(2, text);
    }
}

wxString HotKeysPage::GetDesktopKeyText(HotKeyIds id) const {
    return list_->GetColumnCount() < 3 ? wxString() : list_->GetItemText(id, 2);
}

// Changes are made on copies and swapped in, so a failure leaves the row as it was.
template <class Change>
void HotKeysPage::ChangeRow(HotKeyIds id, const KeySequence& sequence, Change&& change) {
    Core::WrapFailuresOf<SetHotKeyError, std::exception>(std::forward<Change>(change), [&](SetHotKeyError& error) {
        error << HotKeyIdInfo(id) << KeySequenceInfo(sequence);
    });
    EmitChanged();
}

void HotKeysPage::SetHotKey(HotKeyIds id, const KeySequence& sequence) {
    ChangeRow(id, sequence, [&] {
        auto shown = shown_;
        shown[id] = sequence;
        ShowKeySequence(id, sequence);
        shown_.swap(shown);
    });
}

void HotKeysPage::SetHotKey(HotKeyIds id, const std::shared_ptr<HotKey>& hotKey) {
    const KeySequence sequence = hotKey->GetKeySequence();
    ChangeRow(id, sequence, [&] {
        auto pending = pending_;
        auto shown = shown_;
        pending[id] = hotKey;
        shown[id] = sequence;
        ShowKeySequence(id, sequence);
        pending_.swap(pending);
        shown_.swap(shown);
    });
}

void HotKeysPage::SetHotKeyState(HotKeyIds id, HotKeyState state) { list_->SetItemImage(id, state); }

int HotKeysPage::GetSelectedRow() const { return static_cast<int>(list_->GetFirstSelected()); }

wxString HotKeysPage::GetCommandName(HotKeyIds id) const { return list_->GetItemText(id, 0); }

KeySequence HotKeysPage::GetKeySequence(HotKeyIds id) const {
    const auto found = shown_.find(id);
    return found != shown_.end() ? found->second : KeySequence();
}

int HotKeysPage::GetHotKeyState(HotKeyIds id) const {
    wxListItem item;
    item.SetId(id);
    item.SetMask(wxLIST_MASK_IMAGE);
    // Windows' list says "no image" as -2.
    return list_->GetItem(item) ? std::max(-1, item.GetImage()) : -1;
}

wxString HotKeysPage::GetHotKeyText(HotKeyIds id) const { return list_->GetItemText(id, 1); }

boost::signals2::connection HotKeysPage::ConnectEditClicked(const ClickedHandler& handler) {
    return Core::ConnectSignal<Page::ConnectError>(editClicked_, handler, "EditClicked");
}

boost::signals2::connection HotKeysPage::ConnectResetClicked(const ClickedHandler& handler) {
    return Core::ConnectSignal<Page::ConnectError>(resetClicked_, handler, "ResetClicked");
}
