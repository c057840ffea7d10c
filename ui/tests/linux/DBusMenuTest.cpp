// SPDX-License-Identifier: GPL-3.0-or-later
// The tray menu as a desktop that draws it itself sees it: a toolkit menu with
// a submenu of radio items and a check item, published by DBusMenu on a bus of
// the test's own, asked for and clicked over the bus as a desktop does.
#include "ui/linux/DBusMenu.h"

#include "testing/ChildProcess.h"
#include "testing/MainLoop.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <wx/menu.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using MainLoop::RunUntil;

constexpr const char* Interface = "com.canonical.dbusmenu";

struct VariantUnref {
    void operator()(GVariant* value) const { g_variant_unref(value); }
};
using Variant = std::unique_ptr<GVariant, VariantUnref>;

std::string Printed(GVariant* value) {
    gchar* text = g_variant_print(value, FALSE);
    std::string printed = text;
    g_free(text);
    return printed;
}

GVariant* Strings(std::initializer_list<const char*> strings) {
    const std::vector<const char*> list(strings);
    return g_variant_new_strv(list.data(), static_cast<gssize>(list.size()));
}

GVariant* Ints(std::initializer_list<gint32> ints) {
    const std::vector<gint32> list(ints);
    return g_variant_new_fixed_array(G_VARIANT_TYPE_INT32, list.data(), list.size(), sizeof(gint32));
}

// One entry of a layout as the desktop reads it.
struct Node {
    int id = 0;
    std::string text;  // the label, "-" for a separator
    std::string toggleType;
    int toggleState = -1;
    bool enabled = true;
    bool submenu = false;  // children-display is "submenu"
    std::vector<Node> children;
};

Node NodeOf(GVariant* layout) {
    Node node;
    GVariant* props = nullptr;
    GVariant* children = nullptr;
    g_variant_get(layout, "(i@a{sv}@av)", &node.id, &props, &children);
    const char* text = nullptr;
    if (g_variant_lookup(props, "label", "&s", &text)) node.text = text;
    if (g_variant_lookup(props, "type", "&s", &text) && std::string(text) == "separator") node.text = "-";
    if (g_variant_lookup(props, "toggle-type", "&s", &text)) node.toggleType = text;
    g_variant_lookup(props, "toggle-state", "i", &node.toggleState);
    gboolean enabled = TRUE;
    g_variant_lookup(props, "enabled", "b", &enabled);
    node.enabled = enabled;
    node.submenu = g_variant_lookup(props, "children-display", "&s", &text) && std::string(text) == "submenu";
    GVariantIter iter;
    g_variant_iter_init(&iter, children);
    GVariant* child = nullptr;
    while (g_variant_iter_next(&iter, "v", &child)) {
        node.children.push_back(NodeOf(child));
        g_variant_unref(child);
    }
    g_variant_unref(props);
    g_variant_unref(children);
    return node;
}

// The children of `node`, written as a menu is read: "(*)" a checked radio
// item, "[ ]" an unchecked check item, "~" a disabled item, ">" an item with a
// submenu, its children in braces.
std::string Describe(const Node& node) {
    std::string out;
    for (const Node& child : node.children) {
        if (!out.empty()) out += ", ";
        if (!child.enabled) out += "~";
        const bool on = child.toggleState == 1, off = child.toggleState == 0;
        if (child.toggleType == "radio") out += on ? "(*) " : off ? "( ) " : "(?) ";
        if (child.toggleType == "checkmark") out += on ? "[x] " : off ? "[ ] " : "[?] ";
        out += child.text;
        if (child.submenu) out += ">";
        if (!child.children.empty()) out += "{" + Describe(child) + "}";
    }
    return out;
}

void CollectIds(const Node& node, std::vector<int>& ids) {
    for (const Node& child : node.children) {
        ids.push_back(child.id);
        CollectIds(child, ids);
    }
}

class DBusMenuTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(daemon_.Started()) << "dbus-daemon cannot be started";
        const std::string address = daemon_.ReadLine();
        ASSERT_FALSE(address.empty()) << "dbus-daemon gave no address";
        server_ = Connect(address);
        client_ = Connect(address);
        ASSERT_TRUE(server_ && client_);
        subscription_ = g_dbus_connection_signal_subscribe(
            client_, g_dbus_connection_get_unique_name(server_), Interface, "LayoutUpdated", DBusMenu::ObjectPath,
            nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
            [](GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
               gpointer self) {
                guint32 revision = 0;
                gint32 parent = -1;
                g_variant_get(parameters, "(ui)", &revision, &parent);
                static_cast<DBusMenuTest*>(self)->layoutUpdates_.emplace_back(revision, parent);
            },
            this, nullptr);
        menu_ = std::make_unique<DBusMenu>(server_, [this] { Offer(); });
        ASSERT_TRUE(menu_->IsExported());
    }

    void TearDown() override {
        menu_.reset();
        if (client_ && subscription_) g_dbus_connection_signal_unsubscribe(client_, subscription_);
        for (GDBusConnection* bus : {client_, server_}) {
            if (!bus) continue;
            g_dbus_connection_close_sync(bus, nullptr, nullptr);
            g_object_unref(bus);
        }
        MainLoop::RunPending();
    }

    static GDBusConnection* Connect(const std::string& address) {
        GError* error = nullptr;
        GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        if (error) {
            ADD_FAILURE() << "cannot connect to the test's bus: " << error->message;
            g_error_free(error);
        }
        return bus;
    }

    // The menu as the program builds it for every showing: Help, the
    // output devices, Mute, a separator and Exit. The radio items get ids of
    // the toolkit's choosing, new ones each time.
    void Offer() {
        const int generation = ++built_;
        auto top = std::make_shared<wxMenu>();
        const auto record = [this, generation](std::string name) {
            return [this, generation, name](wxCommandEvent& event) {
                clicks_.push_back(std::to_string(generation) + " " + name + " " + std::to_string(event.GetInt()));
            };
        };
        top->Append(wxID_HELP, "&Help");
        top->Bind(wxEVT_MENU, record("Help"), wxID_HELP);
        auto* devices = new wxMenu;
        if (devices_.empty()) devices->Append(wxID_ANY, "No output device")->Enable(false);
        for (size_t i = 0; i < devices_.size(); ++i) {
            wxMenuItem* item = devices->AppendRadioItem(wxID_ANY, devices_[i]);
            if (i == current_) item->Check();
            (bindOnTop_ ? static_cast<wxMenu&>(*top) : *devices)
                .Bind(wxEVT_MENU, record(devices_[i].utf8_string()), item->GetId());
        }
        top->AppendSubMenu(devices, "&Output device");
        wxMenuItem* mute = top->AppendCheckItem(wxID_ANY, "&Mute");
        mute->Check(muted_);
        top->Bind(wxEVT_MENU, record("Mute"), mute->GetId());
        top->AppendSeparator();
        top->Append(wxID_EXIT, exitLabel_);
        top->Bind(wxEVT_MENU, record("Exit"), wxID_EXIT);
        menu_->SetMenu(std::move(top));
    }

    // Calls one of the menu's methods and waits, on the loop that answers it
    // too, for the reply; the error's message when it failed.
    std::pair<Variant, std::string> Call(const char* method, GVariant* arguments) {
        struct Pending {
            bool done = false;
            GVariant* value = nullptr;
            std::string error;
        } pending;
        // The call gives up well before the wait does, so the answer always comes.
        g_dbus_connection_call(
            client_, g_dbus_connection_get_unique_name(server_), DBusMenu::ObjectPath, Interface, method, arguments,
            nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
            [](GObject* bus, GAsyncResult* result, gpointer data) {
                auto& pending = *static_cast<Pending*>(data);
                GError* error = nullptr;
                pending.value = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &error);
                if (error) {
                    pending.error = error->message;
                    g_error_free(error);
                }
                pending.done = true;
            },
            &pending);
        EXPECT_TRUE(RunUntil([&] { return pending.done; })) << method << " was not answered";
        return {Variant(pending.value), pending.error};
    }

    // The answer, or a failure naming the method and the error.
    Variant Answer(const char* method, GVariant* arguments) {
        auto [value, error] = Call(method, arguments);
        EXPECT_TRUE(value) << method << " failed: " << error;
        return std::move(value);
    }

    std::pair<guint32, Node> Layout(int parent, int depth) {
        const Variant reply = Answer("GetLayout", g_variant_new("(ii@as)", parent, depth, Strings({})));
        if (!reply) return {0, {}};
        guint32 revision = 0;
        GVariant* layout = nullptr;
        g_variant_get(reply.get(), "(u@(ia{sv}av))", &revision, &layout);
        const Node node = NodeOf(layout);
        g_variant_unref(layout);
        return {revision, node};
    }

    // The id of the entry labelled `text`, anywhere in the menu.
    int IdOf(const std::string& text) {
        std::vector<const Node*> pending;
        const Node root = Layout(0, -1).second;
        pending.push_back(&root);
        while (!pending.empty()) {
            const Node* node = pending.back();
            pending.pop_back();
            if (node->text == text) return node->id;
            for (const Node& child : node->children) pending.push_back(&child);
        }
        ADD_FAILURE() << "no entry " << text;
        return -1;
    }

    bool AboutToShow(int id) {
        const Variant reply = Answer("AboutToShow", g_variant_new("(i)", id));
        gboolean needUpdate = FALSE;
        if (reply) g_variant_get(reply.get(), "(b)", &needUpdate);
        return needUpdate;
    }

    std::string Click(int id) {
        return Call("Event", g_variant_new("(isvu)", id, "clicked", g_variant_new_int32(0), 0u)).second;
    }

    // Waits for the clicks a handler has seen to reach `count`, and hands them over.
    std::vector<std::string> Clicks(size_t count) {
        EXPECT_TRUE(RunUntil([&] { return clicks_.size() >= count; }))
            << clicks_.size() << " of " << count << " clicks arrived";
        return std::exchange(clicks_, {});
    }

    ChildProcess daemon_{{"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"},
                         ChildProcess::Piped()};
    GDBusConnection* server_ = nullptr;
    GDBusConnection* client_ = nullptr;
    guint subscription_ = 0;
    std::unique_ptr<DBusMenu> menu_;

    // What the next menu offers.
    std::vector<wxString> devices_{"Speakers", "HDMI && DP_1", "Headphones"};
    size_t current_ = 1;
    bool muted_ = true;
    wxString exitLabel_ = "E&xit";
    bool bindOnTop_ = false;  // the devices' handlers on the top menu rather than on the submenu

    int built_ = 0;
    std::vector<std::string> clicks_;  // "GENERATION NAME CHECKED", by the handlers of menu GENERATION
    std::vector<std::pair<guint32, gint32>> layoutUpdates_;
};

TEST_F(DBusMenuTest, PublishesTheSubmenuAsATreeWithItsRadioAndCheckItems) {
    const Node root = Layout(0, -1).second;
    EXPECT_EQ("_Help, _Output device>{( ) Speakers, (*) HDMI & DP__1, ( ) Headphones}, [x] _Mute, -, E_xit",
              Describe(root));
    EXPECT_TRUE(root.submenu);
    // Numbered depth first: the submenu's items come before the item after it.
    std::vector<int> ids;
    CollectIds(root, ids);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}), ids);

    // Any entry answers as a parent, to the depth asked for.
    const int output = IdOf("_Output device");
    const Node submenu = Layout(output, -1).second;
    EXPECT_EQ(output, submenu.id);
    EXPECT_TRUE(submenu.submenu);
    EXPECT_EQ("( ) Speakers, (*) HDMI & DP__1, ( ) Headphones", Describe(submenu));
    EXPECT_EQ("_Help, _Output device>, [x] _Mute, -, E_xit", Describe(Layout(0, 1).second));
    EXPECT_EQ("", Describe(Layout(output, 0).second));
    EXPECT_EQ(Describe(submenu), Describe(Layout(output, 1).second));

    // Properties of submenu items, only those asked for.
    const int hdmi = IdOf("HDMI & DP__1"), mute = IdOf("_Mute");
    EXPECT_EQ("([(4, {'toggle-state': <1>}), (3, {'toggle-state': <0>}), (6, {'toggle-state': <1>})],)",
              Printed(Answer("GetGroupProperties",
                             g_variant_new("(@ai@as)", Ints({hdmi, hdmi - 1, mute}), Strings({"toggle-state"})))
                          .get()));
    EXPECT_EQ("(<'radio'>,)", Printed(Answer("GetProperty", g_variant_new("(is)", hdmi, "toggle-type")).get()));
    EXPECT_EQ("(<'checkmark'>,)", Printed(Answer("GetProperty", g_variant_new("(is)", mute, "toggle-type")).get()));
    EXPECT_EQ("(<'submenu'>,)",
              Printed(Answer("GetProperty", g_variant_new("(is)", output, "children-display")).get()));

    // Ids past the last entry name nothing.
    EXPECT_FALSE(Call("GetLayout", g_variant_new("(ii@as)", 9, -1, Strings({}))).first);
    EXPECT_FALSE(Call("GetProperty", g_variant_new("(is)", 9, "label")).first);
    EXPECT_NE("", Click(9));
}

TEST_F(DBusMenuTest, AClickOnASubmenuItemReachesItsHandler) {
    for (const bool onTop : {false, true}) {
        SCOPED_TRACE(onTop ? "handlers on the top menu" : "handlers on the submenu");
        bindOnTop_ = onTop;
        AboutToShow(0);
        const std::string generation = std::to_string(built_);

        EXPECT_EQ("", Click(IdOf("Headphones")));
        EXPECT_EQ(std::vector<std::string>{generation + " Headphones 1"}, Clicks(1));
        EXPECT_EQ("", Click(IdOf("_Mute")));
        EXPECT_EQ(std::vector<std::string>{generation + " Mute 0"}, Clicks(1));

        // The submenu's own entry and a separator do nothing; the clicks are
        // handled in order, so Help's event comes first or nothing came.
        EXPECT_EQ("", Click(IdOf("_Output device")));
        EXPECT_EQ("", Click(IdOf("-")));
        EXPECT_EQ("", Click(IdOf("_Help")));
        EXPECT_EQ(std::vector<std::string>{generation + " Help -1"}, Clicks(1));
    }
}

TEST_F(DBusMenuTest, EveryShowingAsksForAFreshMenuAndAChangeIsAnnounced) {
    const guint32 first = Layout(0, -1).first;
    const int output = IdOf("_Output device");
    const int hdmi = IdOf("HDMI & DP__1");
    MainLoop::RunPending();
    layoutUpdates_.clear();  // the first menu's

    // Opening the submenu builds the menu anew; the same entries under new
    // toolkit ids are no change, and the ids the desktop has reach the new menu.
    const int built = built_;
    EXPECT_FALSE(AboutToShow(output));
    EXPECT_EQ(built + 1, built_);
    EXPECT_EQ(first, Layout(0, -1).first);
    EXPECT_TRUE(layoutUpdates_.empty());
    EXPECT_EQ("", Click(hdmi));
    EXPECT_EQ(std::vector<std::string>{std::to_string(built_) + " HDMI && DP_1 1"}, Clicks(1));

    // Another default device.
    current_ = 0;
    EXPECT_TRUE(AboutToShow(output));
    ASSERT_TRUE(RunUntil([&] { return !layoutUpdates_.empty(); }));
    const auto [revision, parent] = layoutUpdates_.back();
    EXPECT_GT(revision, first);
    EXPECT_EQ(0, parent);
    const auto [second, after] = Layout(0, -1);
    EXPECT_EQ(revision, second);
    EXPECT_EQ("_Help, _Output device>{(*) Speakers, ( ) HDMI & DP__1, ( ) Headphones}, [x] _Mute, -, E_xit",
              Describe(after));

    // A device more: the items after it move on, and the desktop is told.
    layoutUpdates_.clear();
    devices_.push_back("USB headset");
    EXPECT_TRUE(AboutToShow(output));
    EXPECT_TRUE(RunUntil([&] { return !layoutUpdates_.empty(); }));
    EXPECT_EQ(9, IdOf("E_xit"));
    EXPECT_EQ("", Click(IdOf("E_xit")));
    EXPECT_EQ(std::vector<std::string>{std::to_string(built_) + " Exit -1"}, Clicks(1));

    // None at all: one disabled entry, which a click does not reach.
    layoutUpdates_.clear();
    devices_.clear();
    EXPECT_TRUE(AboutToShow(output));
    EXPECT_TRUE(RunUntil([&] { return !layoutUpdates_.empty(); }));
    EXPECT_EQ("_Help, _Output device>{~No output device}, [x] _Mute, -, E_xit", Describe(Layout(0, -1).second));
    EXPECT_EQ("", Click(IdOf("No output device")));
    EXPECT_EQ("", Click(IdOf("_Help")));
    EXPECT_EQ(std::vector<std::string>{std::to_string(built_) + " Help -1"}, Clicks(1));

    // Only a label changed, as when the interface language did.
    layoutUpdates_.clear();
    exitLabel_ = "&Beenden";
    EXPECT_TRUE(AboutToShow(0));
    EXPECT_TRUE(RunUntil([&] { return !layoutUpdates_.empty(); }));

    // Ids that name nothing are errors, alone or in a group.
    EXPECT_FALSE(Call("AboutToShow", g_variant_new("(i)", 99)).first);
    EXPECT_EQ("([], [99])",
              Printed(Answer("AboutToShowGroup", g_variant_new("(@ai)", Ints({output, 99}))).get()));
}

}  // namespace
