// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"

#include <memory>
#include <string>

// One running Sonari per user: held from construction to destruction, and
// released by the system as well when the process dies in any way, so that
// no lock is ever left behind to stop the next start.
class InstanceLock {
public:
    SONARI_ERROR(InstanceLock, Error, Core::RuntimeError);
    // No place to hold the lock could be used; the cause tells why.
    SONARI_ERROR(InstanceLock, CreateError, Error);

    // `name` is the per-user lock name ("Sonari_" and the login name).
    explicit InstanceLock(const std::string& name);
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another process of this user holds it.
    bool IsHeld() const noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
