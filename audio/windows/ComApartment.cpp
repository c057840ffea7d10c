// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/windows/ComApartment.h"

#include "core/windows/WindowsError.h"

#include <objbase.h>

ComApartment::ComApartment() {
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // A multithreaded apartment serves the endpoint interfaces as well.
    if (result == RPC_E_CHANGED_MODE) return;
    if (FAILED(result)) throw WinUtil::WindowsError(static_cast<DWORD>(result));
    initialised_ = true;  // S_FALSE too: it counts as one more initialisation
}

ComApartment::~ComApartment() {
    if (initialised_) CoUninitialize();
}
