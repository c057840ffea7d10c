// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/tests/windows/test-endpoint/TestPolicyConfig.h"

#include "audio/tests/windows/test-endpoint/SharedEndpoints.h"

#include <cwchar>

// The role is checked first because it indexes `defaultRender`. Every accepted request counts in
// `defaultsSet`, even for the device that is already the default, but only a real change wakes the
// listeners.
HRESULT STDMETHODCALLTYPE TestPolicyConfig::SetDefaultEndpoint(LPCWSTR deviceId, ERole role) {
    if (role < 0 || role >= ERole_enum_count) return E_INVALIDARG;
    LockedEndpoints locked;
    const TestDevice* device = locked.Find(deviceId);
    if (!device || device->flow != eRender || device->state != DEVICE_STATE_ACTIVE) return E_INVALIDARG;
    ++locked->defaultsSet;
    if (std::wcscmp(locked->defaultRender[role], device->id) == 0) return S_OK;
    CopyId(locked->defaultRender[role], device->id);
    locked.MarkChanged();
    return S_OK;
}
