#include "ui/ReportError.h"

#include "ui/ErrorDialog.h"

void ReportError(const wxString& message, const Core::ErrorString& details) noexcept {
    Core::ErrorString text;
    try {
        const wxScopedCharBuffer utf8 = message.utf8_str();
        text = Core::ErrorString(utf8.data(), utf8.length());
    } catch (...) {
        // Show what can be shown: the details alone.
    }
    ShowErrorDialog(text, details);
}
