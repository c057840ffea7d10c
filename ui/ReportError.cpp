// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReportError.h"

#include "core/Log.h"
#include "ui/ErrorDialog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The messages whose dialogs are open now, innermost last. A hot key pressed
// again while its failure is on screen would otherwise stack one modal dialog
// on another; the same message counts as the same failure.
std::vector<std::string> openMessages;

class OpenMessage {
public:
    explicit OpenMessage(const std::string& message) : message_(message) { openMessages.push_back(message); }
    ~OpenMessage() {
        const auto found = std::find(openMessages.rbegin(), openMessages.rend(), message_);
        if (found != openMessages.rend()) openMessages.erase(std::next(found).base());
    }
    OpenMessage(const OpenMessage&) = delete;
    OpenMessage& operator=(const OpenMessage&) = delete;

private:
    std::string message_;
};

}  // namespace

void ReportError(const wxString& message, const Core::ErrorString& details) noexcept {
    Core::ErrorString text;
    try {
        const wxScopedCharBuffer utf8 = message.utf8_str();
        text = Core::ErrorString(utf8.data(), utf8.length());
    } catch (...) {
        // Show what can be shown: the details alone.
    }
    try {
        const std::string key = text.IsNull() ? std::string() : std::string(text.View());
        if (std::find(openMessages.begin(), openMessages.end(), key) != openMessages.end()) {
            Core::LogError(key + " (again, while its dialog is open)", details);
            return;
        }
        const OpenMessage open(key);
        ShowErrorDialog(text, details);
        return;
    } catch (...) {
        // Without the bookkeeping the dialog is still shown.
    }
    ShowErrorDialog(text, details);
}
