// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/linux/DesktopEntry.h"

namespace {

// Inside a quoted argument these four must be preceded by a backslash.
bool NeedsBackslashInQuotes(char c) { return c == '"' || c == '`' || c == '$' || c == '\\'; }

// The string-value escapes, applied to the whole value after the quoting rule.
std::string EscapeStringValue(std::string_view value) {
    std::string escaped;
    for (char c : value) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\t': escaped += "\\t"; break;
            case '\r': escaped += "\\r"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string EscapeLine(std::string_view value) {
    std::string escaped = EscapeStringValue(value);
    if (!escaped.empty() && escaped.front() == ' ') escaped.replace(0, 1, "\\s");
    return escaped;
}

}  // namespace

std::string QuoteDesktopEntryExec(std::string_view executable) {
    std::string quoted = "\"";
    for (char c : executable) {
        if (NeedsBackslashInQuotes(c)) quoted += '\\';
        quoted += c;
        if (c == '%') quoted += '%';  // a literal percent sign, not a field code
    }
    quoted += '"';
    return EscapeStringValue(quoted);
}

std::string MakeAutostartDesktopEntry(std::string_view name, std::string_view executable) {
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=" + EscapeLine(name) + "\n";
    text += "Comment=" + std::string(AutostartComment) + "\n";
    text += "Icon=" + std::string(AutostartIcon) + "\n";
    // TryExec: once the program is gone, the session skips the entry instead
    // of failing to start it at every logon.
    text += "TryExec=" + EscapeLine(executable) + "\n";
    text += "Exec=" + QuoteDesktopEntryExec(executable) + "\n";
    text += "Terminal=false\n";
    return text;
}
