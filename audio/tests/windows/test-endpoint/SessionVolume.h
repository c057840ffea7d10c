// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/windows/ComObject.h"

#include <audiopolicy.h>

#include <atomic>

// A process's own session on a test device: its volume is kept in the
// object alone, as it plays no sound and no other process sees it.
class SessionVolume final : public ComObject<ISimpleAudioVolume> {
public:
    HRESULT STDMETHODCALLTYPE SetMasterVolume(float level, LPCGUID) override {
        if (!(level >= 0.0f && level <= 1.0f)) return E_INVALIDARG;
        level_ = level;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetMasterVolume(float* level) override {
        if (!level) return E_POINTER;
        *level = level_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetMute(BOOL muted, LPCGUID) override {
        muted_ = muted != FALSE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetMute(BOOL* muted) override {
        if (!muted) return E_POINTER;
        *muted = muted_ ? TRUE : FALSE;
        return S_OK;
    }

private:
    std::atomic<float> level_{1.0f};
    std::atomic<bool> muted_{false};
};

// Hands out the process's session volume; session control, which tells of
// a session's state and events, is not offered.
class SessionManager final : public ComObject<IAudioSessionManager> {
public:
    HRESULT STDMETHODCALLTYPE GetAudioSessionControl(LPCGUID, DWORD, IAudioSessionControl** control) override {
        if (control) *control = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetSimpleAudioVolume(LPCGUID, DWORD, ISimpleAudioVolume** volume) override {
        if (!volume) return E_POINTER;
        *volume = new SessionVolume;
        return S_OK;
    }
};
