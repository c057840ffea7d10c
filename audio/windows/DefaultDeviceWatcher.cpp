// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/windows/DefaultDeviceWatcher.h"

#include "core/Log.h"

// A device that leaves the active state may be the one in use; whether it
// is, is decided where the device in use is known.
HRESULT STDMETHODCALLTYPE DefaultDeviceWatcher::OnDeviceStateChanged(LPCWSTR deviceId, DWORD state) {
    return state == DEVICE_STATE_ACTIVE ? S_OK : ReportGone(deviceId);
}

// A new device that becomes the default is announced as a default change.
HRESULT STDMETHODCALLTYPE DefaultDeviceWatcher::OnDeviceAdded(LPCWSTR) {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE DefaultDeviceWatcher::OnDeviceRemoved(LPCWSTR deviceId) {
    return ReportGone(deviceId);
}

// A null id says that no render endpoint is left; following then finds none.
HRESULT STDMETHODCALLTYPE DefaultDeviceWatcher::OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR) {
    if (flow != eRender || role != eConsole) return S_OK;
    try {
        defaultChanged_();
    } catch (...) {
        Core::LogCurrentException("a change of the default output could not be followed");
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE DefaultDeviceWatcher::OnPropertyValueChanged(LPCWSTR, const PROPERTYKEY) {
    return S_OK;
}

HRESULT DefaultDeviceWatcher::ReportGone(LPCWSTR deviceId) noexcept {
    if (!deviceId) return S_OK;
    try {
        deviceGone_(deviceId);
    } catch (...) {
        Core::LogCurrentException("a lost output device could not be followed");
    }
    return S_OK;
}
