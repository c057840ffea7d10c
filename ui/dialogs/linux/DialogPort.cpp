#include "ui/dialogs/DialogPort.h"

#include "ui/dialogs/Dialog.h"

#include <wx/dc.h>

// GTK draws each child in a window of its own and never shows the parent's
// painting through it, so there is nothing to switch off on the dialog; the
// labels draw the dialog's background under themselves instead.
void AllowPaintingUnderChildren(wxWindow&) {}

void PaintUnderLabel(wxWindow& label, wxDC& dc) {
    if (const auto* dialog = dynamic_cast<const Dialog*>(label.GetParent()))
        dialog->PaintBackground(dc, label.GetPosition());
}
