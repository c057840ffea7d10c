// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "input/KeySequence.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <functional>
#include <memory>

// One system-wide hot key, registered from construction to destruction. Its
// "Pressed" signal fires, on the GUI thread, whenever the user presses the key
// sequence anywhere in the system. Held by shared ownership.
class HotKey {
public:
    SONARI_ERROR(HotKey, Error, Core::RuntimeError);
    SONARI_ERROR(HotKey, RegisterError, Error);
    SONARI_ERROR(HotKey, CreateError, Error);
    SONARI_ERROR(HotKey, FatalError, Core::FatalError);
    SONARI_ERROR(HotKey, ConnectError, ::ConnectError);

    using PressedHandler = std::function<void()>;

    // Throws RegisterError when the system refuses the key sequence,
    // FatalError when the system has no hot keys at all, CreateError when the
    // press reports cannot be connected.
    explicit HotKey(const KeySequence& sequence);
    ~HotKey();

    HotKey(const HotKey&) = delete;
    HotKey& operator=(const HotKey&) = delete;

    const KeySequence& GetKeySequence() const noexcept { return keySequence_; }
    // The id the system knows it by; ids come from one counter and are never reused.
    int GetRegistrationId() const noexcept { return registrationId_; }

    boost::signals2::connection ConnectPressed(const PressedHandler& handler);

private:
    using PressedSignal = boost::signals2::signal<void()>;

    void OnPressed(const KeySequence& pressed) const;
    // Inside a catch handler: throws HotKeyError with the failure as cause and this key sequence.
    template <class HotKeyError>
    [[noreturn]] void ThrowWithSequence() const;

    int registrationId_ = -1;
    KeySequence keySequence_;
    // Shared with the handler running it, so a handler may destroy this hot key.
    std::shared_ptr<PressedSignal> pressed_;
    boost::signals2::scoped_connection pressConnection_;
};
