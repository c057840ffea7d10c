// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/windows/ComObject.h"

#include <mmdeviceapi.h>

#include <functional>
#include <string>

// The COM object the device enumerator tells of device changes. It passes on
// the two that matter for following the default output: a new default render
// endpoint of the console role, and a device that stopped being usable (by
// its id). The handlers run on the enumerator's thread and must only post.
class DefaultDeviceWatcher final : public ComObject<IMMNotificationClient> {
public:
    using DefaultChangedHandler = std::function<void()>;
    using DeviceGoneHandler = std::function<void(std::wstring deviceId)>;

    DefaultDeviceWatcher(DefaultChangedHandler defaultChanged, DeviceGoneHandler deviceGone)
        : defaultChanged_(std::move(defaultChanged)), deviceGone_(std::move(deviceGone)) {}


    HRESULT STDMETHODCALLTYPE OnDeviceStateChanged(LPCWSTR deviceId, DWORD state) override;
    HRESULT STDMETHODCALLTYPE OnDeviceAdded(LPCWSTR deviceId) override;
    HRESULT STDMETHODCALLTYPE OnDeviceRemoved(LPCWSTR deviceId) override;
    HRESULT STDMETHODCALLTYPE OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR deviceId) override;
    HRESULT STDMETHODCALLTYPE OnPropertyValueChanged(LPCWSTR deviceId, const PROPERTYKEY key) override;

private:
    ~DefaultDeviceWatcher() override = default;
    HRESULT ReportGone(LPCWSTR deviceId) noexcept;

    DefaultChangedHandler defaultChanged_;
    DeviceGoneHandler deviceGone_;
};
