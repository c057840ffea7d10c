// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/HelpPages.h"

#include "ui/dialogs/HelpPlatform.h"

#include <wx/translation.h>

namespace {

// Generates the HTML of the two help pages from translated texts, platform notes and the hot-key
// rows. MakeHelpPage picks the page by name, the page function joins the shared head, its own body
// and the options paragraph, and the finished text gets extra spaces where lines may break. The
// pages link to each other by the names MakeHelpPage accepts, so the links and those names must
// stay equal.
const char* const Indent = "&nbsp;&nbsp;&nbsp;&nbsp;";

// Leaves the body, an outer font, the centring, the heading and an inner font open. The caller
// writes the title next and must close them: the inner font and heading right after the title, the
// outer font and body at the end of the page.
wxString Head() {
    return wxString(R"(<html><header><meta http-equiv="Content-Type" content="text/html; charset=)") +
           GetHelpPageCharset() +
           R"("/></header><body style={font-family: Helvetica, Tahoma, Verdana, sans-serif; font-size: 12px}>)"
           R"(<font color=#001b6c><center><h3><font color=#2A63F3>)";
}

wxString OptionsLinkParagraph() {
    // The link target is part of the translated text. A translation has to keep
    // "emit:OptionsLinkClicked" as it is, since HelpDialog compares the name after the prefix
    // exactly.
    return wxGetTranslation(
        "<p>You can change any hot-key with <a href='emit:OptionsLinkClicked'>\"Options\"</a> dialog.</p>");
}

wxString HowToUsePage() {
    wxString page = Head();
    page << wxGetTranslation("How To Use") << R"(</font></h3></center><p><font color=#2A63F3><b>1. )"
         << wxGetTranslation("Using mouse wheel as volume control.") << "</b></font></p><p>" << Indent
         << wxGetTranslation("Press and hold down <i>Left (or Right) Mouse Button</i> (or <i>Ctrl+Alt</i> key "
                             "sequence) \t\t\t\tthen just scroll mouse wheel to adjust volume level.");
    // The note closes the paragraph before it and opens its own, which the next piece of markup
    // closes. With an empty note nothing is added and that same closing tag ends the earlier
    // paragraph instead, so the markup balances both ways.
    if (const wxString note = GetMouseLimitNote(); !note.empty()) page << "</p><p>" << Indent << note;
    page << R"(</p><p><font color=#2A63F3><b>2. )"
         << wxGetTranslation("Seting volume level by single press of hot key.") << "</b></font></p><p>" << Indent
         << wxGetTranslation(
                "To set volume level by only single press of hotkey you can use <i>Ctrl+Alt+&lt;Number&gt;</i> key "
                "sequence. Where is the <i>&lt;Number&gt;</i> is a one of keys with numbers from \"1\" to \"9\" or "
                "\"0\". Thus, the hot key ending with \"1\" sets the volume to 10% of the maximum, the hot key, "
                "ending with \"2\" sets the volume to 20% of the maximum and so on. The hot key ending with \"0\" "
                "key sets the maximum volume level.")
         << "</p><p>" << Indent
         << wxGetTranslation(
                "For example, to set volume to 50% from maximal level just press <i>Ctrl+Alt+5</i> hotkey.")
         << R"(</p><p><font color=#2A63F3><b>3. )" << wxGetTranslation("And one more way to control the volume.")
         << "</b></font></p><p>" << Indent
         << wxGetTranslation(
                "Use <i>Ctrl+Alt+Add</i> hotkey to increase the volume, and <i>Ctrl+Alt+Subtract</i> to decrease.")
         << "</p><p>" << Indent
         << wxGetTranslation("If you want to mute sound press <i>Ctrl+Alt+Numpad 0</i>.");
    // Works like the mouse note above: an empty text leaves no blank paragraph behind.
    if (const wxString note = GetSessionNote(); !note.empty()) page << "</p><p>" << Indent << note;
    page << R"(</p><p><font color=#2A63F3><b>)" << wxGetTranslation("Enjoy:)") << "</b></font></p><p>"
         << wxGetTranslation(
                "All available hot keys you can see on <a href='hotKeysPage'>\"Hot-key list\"</a> page.")
         << "</p>" << OptionsLinkParagraph() << "</font></body></html>";
    return page;
}

// Plain concatenation, so a "%" in a translation or a row is never taken
// for a placeholder.
wxString TableRows(const HelpRows& rows) {
    wxString html;
    // Flipped after each row, so the first row is white, the second pale blue, the third white
    // again.
    bool white = true;
    for (const auto& [command, keys] : rows) {
        // Each sequence kept in one piece ("Ctrl + Alt + 1"): the view lays the
        // pieces of a line out in the window's direction, which in a
        // right-to-left language would put the keys in reverse order.
        wxString sequences = keys;
        // Only a plus with a space on both sides is replaced: "Ctrl + Alt" becomes
        // "Ctrl&nbsp;+&nbsp;Alt", while a "+" without those spaces stays as it is.
        sequences.Replace(" + ", "&nbsp;+&nbsp;");
        html << "<tr bgcolor=#" << (white ? "ffffff" : "f6faff") << "><td>" << command << "</td><td>" << sequences
             << "</td></tr>";
        white = !white;
    }
    return html;
}

wxString HotKeysPage(const HelpRows& rows) {
    wxString page = Head();
    // Unlike the other page, the centring stays open past the heading, so the table is centred
    // too; it is closed after the table.
    page << wxGetTranslation("Hot-Key List")
         << R"(</font></h3><p><table cellpadding='3' border='0' cellspacing='2'><th bgcolor=#2B9900><b><font color=#ffffff>)"
         << wxGetTranslation("Command") << R"(</font></b></th><th bgcolor=#2B9900><b><font color=#ffffff>)"
         << wxGetTranslation("Hot-key") << "</font></b></th>" << TableRows(rows) << "</table></p></center>"
         << OptionsLinkParagraph()
         << wxGetTranslation("<p>Back to <a href='howToUsePage'>\"How To Use\"</a> page.</p>")
         << "</font></body></html>";
    return page;
}

}  // namespace

// Adds a space after wide punctuation, because the HTML view breaks lines at spaces and such text
// often has none. A stop between two letters gets a space after it; one followed by a space, a tag
// or the end of the text is left alone.
wxString WithBreaksAfterWideStops(const wxString& html) {
    // 、 。 ， ； ： ！ ？ ） 」 』
    static const wxString stops = wxString::FromUTF8("\u3001\u3002\uFF0C\uFF1B\uFF1A\uFF01\uFF1F\uFF09\u300D\u300F");
    wxString broken;
    // Only a starting size: the result grows beyond it by one character for each space added.
    broken.reserve(html.length());
    for (auto c = html.begin(); c != html.end(); ++c) {
        broken += *c;
        const auto next = c + 1;
        // The end is tested before next is read, which matters when the text finishes with a stop.
        if (stops.Find(*c) != wxNOT_FOUND && next != html.end() && *next != ' ' && *next != '<') broken += ' ';
    }
    return broken;
}

wxString MakeHelpPage(const wxString& name, const HelpRows& rows) {
    // Applied to the whole page, so translated texts, notes and table rows are all covered.
    if (name == HowToUsePageName) return WithBreaksAfterWideStops(HowToUsePage());
    if (name == HotKeysPageName) return WithBreaksAfterWideStops(HotKeysPage(rows));
    // HelpDialog takes the empty string as "no such page" and keeps showing the current one.
    return wxString();
}
