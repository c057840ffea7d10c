// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mmdeviceapi.h>

#include <atomic>
#include <functional>
#include <string>

// The COM object the device enumerator tells of device changes. It passes on
// the two that matter for following the default output: a new default render
// endpoint of the console role, and a device that stopped being usable (by
// its id). The handlers run on the enumerator's thread and must only post.
// Created with one reference, its creator's.
class DefaultDeviceWatcher final : public IMMNotificationClient {
public:
    using DefaultChangedHandler = std::function<void()>;
    using DeviceGoneHandler = std::function<void(std::wstring deviceId)>;

    DefaultDeviceWatcher(DefaultChangedHandler defaultChanged, DeviceGoneHandler deviceGone)
        : defaultChanged_(std::move(defaultChanged)), deviceGone_(std::move(deviceGone)) {}

    DefaultDeviceWatcher(const DefaultDeviceWatcher&) = delete;
    DefaultDeviceWatcher& operator=(const DefaultDeviceWatcher&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE OnDeviceStateChanged(LPCWSTR deviceId, DWORD state) override;
    HRESULT STDMETHODCALLTYPE OnDeviceAdded(LPCWSTR deviceId) override;
    HRESULT STDMETHODCALLTYPE OnDeviceRemoved(LPCWSTR deviceId) override;
    HRESULT STDMETHODCALLTYPE OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR deviceId) override;
    HRESULT STDMETHODCALLTYPE OnPropertyValueChanged(LPCWSTR deviceId, const PROPERTYKEY key) override;

private:
    ~DefaultDeviceWatcher() = default;
    HRESULT ReportGone(LPCWSTR deviceId) noexcept;

    std::atomic<ULONG> references_{1};
    DefaultChangedHandler defaultChanged_;
    DeviceGoneHandler deviceGone_;
};
