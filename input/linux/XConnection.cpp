// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/linux/XConnection.h"

#include "core/ErrorInfo.h"
#include "core/linux/MainLoopPriority.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>
#include <glib.h>

#include <algorithm>
#include <memory>

// The main loop wakes up for the connection's socket, and also for events
// Xlib has already read into its queue while waiting for some reply, which
// the socket no longer announces.
struct XConnection::Source {
    GSource base;
    XConnection* connection;
    gpointer tag;

    static gboolean Prepare(GSource* source, gint* timeout) {
        *timeout = -1;
        Display* display = reinterpret_cast<Source*>(source)->connection->display_;
        XFlush(display);
        return XQLength(display) > 0;
    }

    static gboolean Check(GSource* source) {
        auto* self = reinterpret_cast<Source*>(source);
        return (g_source_query_unix_fd(source, self->tag) & G_IO_IN) || XQLength(self->connection->display_) > 0;
    }

    static gboolean Dispatch(GSource* source, GSourceFunc, gpointer) {
        reinterpret_cast<Source*>(source)->connection->DispatchPending();
        return G_SOURCE_CONTINUE;
    }

    static GSourceFuncs Funcs;
};

GSourceFuncs XConnection::Source::Funcs = {Prepare, Check, Dispatch, nullptr, nullptr, nullptr};

namespace {

std::unique_ptr<XConnection>& TheConnection() {
    static std::unique_ptr<XConnection> connection;
    return connection;
}

}  // namespace

XConnection& XConnection::Instance() {
    auto& connection = TheConnection();
    if (connection) return *connection;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        OpenError error;
        error << NameInfo(XDisplayName(nullptr));
        throw error;
    }
    int xiOpcode = 0, event = 0, error = 0;
    int major = 2, minor = 2;
    int xkbOpcode = 0, xkbEvent = 0, xkbError = 0, xkbMajor = XkbMajorVersion, xkbMinor = XkbMinorVersion;
    if (!XQueryExtension(display, "XInputExtension", &xiOpcode, &event, &error) ||
        XIQueryVersion(display, &major, &minor) != Success || (major == 2 && minor < 2) ||
        !XkbQueryExtension(display, &xkbOpcode, &xkbEvent, &xkbError, &xkbMajor, &xkbMinor)) {
        XCloseDisplay(display);
        OpenError openError;
        openError << NameInfo(XDisplayName(nullptr));
        throw openError;
    }
    connection.reset(new XConnection(display, xiOpcode, xkbEvent));
    return *connection;
}

XConnection::XConnection(Display* display, int xiOpcode, int xkbEventBase)
    : display_(display), root_(DefaultRootWindow(display)), xiOpcode_(xiOpcode), xkbEventBase_(xkbEventBase) {
    // The keyboard state travels with the event stream, so a raw event is read
    // against the modifiers and buttons held when it happened, not later.
    XkbSelectEventDetails(display_, XkbUseCoreKbd, XkbStateNotify, XkbAllStateComponentsMask,
                          XkbModifierStateMask | XkbGroupStateMask | XkbPointerButtonMask);
    XkbStateRec state{};
    if (XkbGetState(display_, XkbUseCoreKbd, &state) == Success) {
        state_.modifiers = state.mods;
        state_.group = state.group;
        state_.buttons = state.ptr_buttons;
    }
    masks_ = XModifierMasks::Read(display_);

    source_ = reinterpret_cast<Source*>(g_source_new(&Source::Funcs, sizeof(Source)));
    source_->connection = this;
    source_->tag = g_source_add_unix_fd(&source_->base, ConnectionNumber(display_), G_IO_IN);
    g_source_set_priority(&source_->base, LowerThanToolkitEvents);
    g_source_attach(&source_->base, nullptr);
}

XConnection::~XConnection() {
    g_source_destroy(&source_->base);
    g_source_unref(&source_->base);
    XCloseDisplay(display_);
}

int XConnection::AddListener(Listener listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void XConnection::RemoveListener(int id) noexcept {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void XConnection::WantRawEvent(int type) noexcept {
    if (rawEventUsers_.size() <= static_cast<std::size_t>(type)) rawEventUsers_.resize(type + 1);
    if (rawEventUsers_[type]++ == 0) SelectRawEvents();
}

void XConnection::UnwantRawEvent(int type) noexcept {
    if (rawEventUsers_.size() <= static_cast<std::size_t>(type) || rawEventUsers_[type] == 0) return;
    if (--rawEventUsers_[type] == 0) SelectRawEvents();
}

void XConnection::SelectRawEvents() noexcept {
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    for (std::size_t type = 0; type < rawEventUsers_.size(); ++type)
        if (rawEventUsers_[type]) XISetMask(bits, type);
    XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
    XISelectEvents(display_, root_, &mask, 1);
    XFlush(display_);
}

void XConnection::Track(const XEvent& event) noexcept {
    if (event.type == xkbEventBase_) {
        const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
        if (xkb.any.xkb_type == XkbStateNotify) {
            state_.modifiers = xkb.state.mods;
            state_.group = xkb.state.group;
            state_.buttons = xkb.state.ptr_buttons;
        }
    } else if (event.type == MappingNotify) {
        XMappingEvent mapping = event.xmapping;
        XRefreshKeyboardMapping(&mapping);
        if (mapping.request == MappingModifier) masks_ = XModifierMasks::Read(display_);
    }
}

void XConnection::DispatchPending() noexcept {
    // Only what has arrived so far: under a flood of input the loop would
    // otherwise never return, and the toolkit's own connection would not be
    // read meanwhile (Xlib keeps every queue entry it ever needed).
    for (int count = XEventsQueued(display_, QueuedAfterReading); count > 0; --count) {
        XEvent event;
        XNextEvent(display_, &event);
        Track(event);
        const bool hasData = event.type == GenericEvent && XGetEventData(display_, &event.xcookie);
        // Listeners only decide and post; they never add or remove listeners.
        for (auto& [id, listener] : listeners_) {
            try {
                listener(event);
            } catch (...) {
                // An exception must not unwind into the main loop.
            }
        }
        if (hasData) XFreeEventData(display_, &event.xcookie);
    }
}

// The innermost trap of this connection gets the errors; traps nest.
namespace {
XErrorTrap* innermostTrap = nullptr;
}

XErrorTrap::XErrorTrap(Display* display) noexcept
    : display_(display), outer_(innermostTrap), previous_(nullptr) {
    XSync(display_, False);  // errors of earlier requests are not ours to catch
    previous_ = XSetErrorHandler(&XErrorTrap::OnError);
    innermostTrap = this;
}

XErrorTrap::~XErrorTrap() {
    XSync(display_, False);
    innermostTrap = outer_;
    XSetErrorHandler(previous_);
}

int XErrorTrap::Check() noexcept {
    XSync(display_, False);
    return firstError_;
}

int XErrorTrap::OnError(Display* display, XErrorEvent* event) {
    XErrorTrap* trap = innermostTrap;
    if (!trap || trap->display_ != display) return trap && trap->previous_ ? trap->previous_(display, event) : 0;
    if (!trap->firstError_) trap->firstError_ = event->error_code;
    return 0;
}
