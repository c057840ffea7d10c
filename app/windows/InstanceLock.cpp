// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstanceLock.h"

#include <wx/snglinst.h>

// A named mutex, which the system releases when the process ends in any way.
struct InstanceLock::Impl {
    wxSingleInstanceChecker checker;
};

InstanceLock::InstanceLock(const std::string& name) : impl_(std::make_unique<Impl>()) {
    if (!impl_->checker.Create(wxString::FromUTF8(name))) throw CreateError();
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::IsHeld() const noexcept { return !impl_->checker.IsAnotherRunning(); }
