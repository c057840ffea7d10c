// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstanceLock.h"

#include <wx/defs.h>  // the feature switches, which the next header expects
#include <wx/snglinst.h>

#include <windows.h>

// A named mutex, which the system releases when the process ends in any way.
struct InstanceLock::Impl {
    wxSingleInstanceChecker checker;
};

InstanceLock::InstanceLock(const std::string& name) : impl_(std::make_unique<Impl>()) {
    // The installer and uninstaller look for this one, whoever runs Sonari:
    // never taken, never closed, it lives as long as the process.
    static const HANDLE installerMutex = CreateMutexW(nullptr, FALSE, L"SonariMutex");
    (void)installerMutex;
    if (!impl_->checker.Create(wxString::FromUTF8(name))) throw CreateError();
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::IsHeld() const noexcept { return !impl_->checker.IsAnotherRunning(); }
