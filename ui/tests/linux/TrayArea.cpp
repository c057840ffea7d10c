// SPDX-License-Identifier: GPL-3.0-or-later
// The tray of an X session: a tray host that embeds each icon's window
// (XEmbed), worked with xdotool, and the toolkit's menus as GTK shows them.

#include "ui/tests/TrayArea.h"

#include "testing/Shell.h"
#include "ui/tests/XWindows.h"

#include <gtk/gtk.h>
#include <wx/menu.h>

namespace TrayArea {

namespace {

std::string At(const wxRect& place) {
    const wxPoint middle = place.GetPosition() + wxPoint(place.width / 2, place.height / 2);
    return "mousemove " + std::to_string(middle.x) + " " + std::to_string(middle.y);
}

}  // namespace

// Embedded, that is reparented into the tray host, and given its size.
wxRect IconPlace() {
    const std::vector<unsigned long> icons = XWindows::XEmbedClients();
    if (icons.size() != 1 || XWindows::ParentOf(icons[0]) == XWindows::Root()) return {};
    const XWindows::Rect geometry = XWindows::Geometry(icons[0]);
    if (geometry.width <= 1) return {};
    return {geometry.x, geometry.y, geometry.width, geometry.height};
}

bool ShowsNoIcon() { return XWindows::XEmbedClients().empty(); }

void Click(const wxRect& place, Button button) {
    Shell("xdotool " + At(place) + " click " + (button == Button::Left ? "1" : "3"));
}

void DoubleClick(const wxRect& place) { Shell("xdotool " + At(place) + " click --repeat 2 --delay 60 1"); }

void Type(const std::vector<std::string>& keys) {
    std::string command = "xdotool key --delay 80";
    for (const std::string& key : keys) command += " " + key;
    Shell(command);
}

std::vector<std::string> ShownEntries(wxMenu& menu) {
    GtkWidget* shown = menu.m_menu;
    if (!shown || !gtk_widget_get_mapped(shown)) return {};
    std::vector<std::string> labels;
    GList* children = gtk_container_get_children(GTK_CONTAINER(shown));
    for (GList* child = children; child; child = child->next) {
        GtkWidget* entry = GTK_WIDGET(child->data);
        if (!gtk_widget_get_visible(entry)) continue;
        // The text shown: a stock item's own label names its stock id.
        GtkWidget* text = GTK_IS_SEPARATOR_MENU_ITEM(entry) ? nullptr : gtk_bin_get_child(GTK_BIN(entry));
        labels.emplace_back(text && GTK_IS_LABEL(text) ? gtk_label_get_text(GTK_LABEL(text)) : "");
    }
    g_list_free(children);
    return labels;
}

}  // namespace TrayArea
