// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/SystemHotKeys.h"

#include "core/GuiThread.h"
#include "input/linux/KeySymbols.h"
#include "input/linux/ServerConsumedKeys.h"
#include "input/linux/X11Error.h"
#include "input/linux/XConnection.h"

#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <vector>

// Hot keys on X11: a passive key grab on the root window for every
// combination of the key's modifiers with the lock modifiers. The server
// refuses a combination another client holds (BadAccess) but not one this
// client holds already, so our own registrations are kept here.
namespace {

struct Registration {
    int id;
    KeyCode key;
    unsigned int mask;                  // X modifiers, locks excluded
    std::vector<unsigned int> grabbed;  // mask with each lock combination
    KeySequence sequence;
};

class Registry {
public:
    static Registry& Get(XConnection& connection) {
        static Registry registry(connection);
        return registry;
    }

    void Add(int id, const KeySequence& sequence, KeySym symbol) {
        Display* display = connection_.Get();
        const KeyCode key = XKeysymToKeycode(display, symbol);
        if (!key) throw Core::SystemError(X11Error::NoKeyCode, X11Error::Category());
        unsigned int mask = 0;
        if (!connection_.Masks().ToX(sequence.modifiers, mask))
            throw Core::SystemError(X11Error::NoModifier, X11Error::Category());
        if (Find(key, mask)) throw Core::SystemError(X11Error::AlreadyRegistered, X11Error::Category());

        Registration registration{id, key, mask, {}, sequence};
        for (unsigned int locks : connection_.Masks().LockCombinations()) registration.grabbed.push_back(mask | locks);
        {
            XErrorTrap trap(display);
            for (unsigned int grab : registration.grabbed)
                XGrabKey(display, key, grab, connection_.Root(), False, GrabModeAsync, GrabModeAsync);
            if (const int error = trap.Check()) {
                // Releases only what we got; another client's grabs stay its own.
                for (unsigned int grab : registration.grabbed) XUngrabKey(display, key, grab, connection_.Root());
                throw Core::SystemError(error, X11Error::Category());
            }
        }
        registrations_.push_back(std::move(registration));
        if (registrations_.size() == 1) connection_.WantRawEvent(XI_RawKeyPress);
    }

    void Remove(int id) noexcept {
        const auto found = std::ranges::find(registrations_, id, &Registration::id);
        if (found == registrations_.end()) return;
        {
            XErrorTrap trap(connection_.Get());
            for (unsigned int grab : found->grabbed) XUngrabKey(connection_.Get(), found->key, grab, connection_.Root());
        }
        registrations_.erase(found);
        if (registrations_.empty()) connection_.UnwantRawEvent(XI_RawKeyPress);
    }

private:
    explicit Registry(XConnection& connection) : connection_(connection) {
        connection_.AddListener([this](XEvent& event) { OnEvent(event); });
    }

    const Registration* Find(KeyCode key, unsigned int mask) const noexcept {
        for (const Registration& registration : registrations_)
            if (registration.key == key && registration.mask == mask) return &registration;
        return nullptr;
    }

    void OnEvent(XEvent& event) noexcept {
        if (event.type == KeyPress) {
            // A grab of ours fired: the server did not act on the key itself.
            const XModifierMasks& masks = connection_.Masks();
            Post(Find(event.xkey.keycode, masks.Significant(event.xkey.state)));
        } else if (event.type == GenericEvent && event.xcookie.extension == connection_.XInputOpcode() &&
                   event.xcookie.evtype == XI_RawKeyPress && event.xcookie.data) {
            // The server keeps presses bound to its own actions from every
            // client; their raw event is all we see. Presses the server does
            // deliver come as KeyPress above, so they are not taken twice.
            const auto* raw = static_cast<const XIRawEvent*>(event.xcookie.data);
            const XConnection::KeyboardState& state = connection_.State();
            const Registration* registration =
                Find(static_cast<KeyCode>(raw->detail), connection_.Masks().Significant(state.modifiers));
            if (registration &&
                IsConsumedByServer(connection_.Get(), registration->key, state.modifiers, state.group))
                Post(registration);
        }
    }

    // Reported from the GUI thread's queue, not from inside the X connection's
    // event source, so that a handler's modal loop still sees further X events.
    static void Post(const Registration* registration) noexcept {
        if (!registration) return;
        GuiThread::Post([sequence = registration->sequence] { SystemHotKeys::ReportPressed(sequence); });
    }

    XConnection& connection_;
    std::vector<Registration> registrations_;
};

}  // namespace

void SystemHotKeys::Register(int id, const KeySequence& sequence) {
    const KeySym symbol = KeySymbolOf(sequence.key);
    if (symbol == NoSymbol) throw Core::SystemError(X11Error::NoKeySymbol, X11Error::Category());
    XConnection* connection = nullptr;
    try {
        connection = &XConnection::Instance();
    } catch (...) {
        UnavailableError error;
        Core::SetCauseFromCurrentException(error);
        throw error;
    }
    Registry::Get(*connection).Add(id, sequence, symbol);
}

void SystemHotKeys::Unregister(int id) noexcept {
    try {
        Registry::Get(XConnection::Instance()).Remove(id);
    } catch (...) {
        // Without a connection nothing was registered.
    }
}
