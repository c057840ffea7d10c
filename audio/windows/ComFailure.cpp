// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/windows/ComFailure.h"

#include "core/windows/WindowsError.h"

#include <oaidl.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <string>

using Microsoft::WRL::ComPtr;

namespace {

// Every failure gives an empty text, as this runs while another error is being reported.
Core::ErrorString Utf8(const wchar_t* text) noexcept {
    if (!text || !*text) return {};
    // A length of -1 makes the size include the terminator: "é" gives 3, cut back to 2 below. So 1
    // means no text and 0 a failed conversion.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    try {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
        bytes.resize(static_cast<std::size_t>(size - 1));
        return Core::ErrorString(bytes);
    } catch (...) {
        return {};
    }
}

// The description the failing object left for this thread, if it says it leaves any.
Core::ErrorString DescriptionFrom(IUnknown* failing, REFIID failingInterface) noexcept {
    if (!failing) return {};
    ComPtr<ISupportErrorInfo> support;
    if (FAILED(failing->QueryInterface(IID_PPV_ARGS(&support)))) return {};
    // Compared with S_OK because S_FALSE, the answer for no, also passes as success.
    if (support->InterfaceSupportsErrorInfo(failingInterface) != S_OK) return {};
    ComPtr<IErrorInfo> info;
    // This also clears the thread's error object, so the description can be fetched only once.
    if (GetErrorInfo(0, &info) != S_OK || !info) return {};
    BSTR description = nullptr;
    if (FAILED(info->GetDescription(&description))) return {};
    Core::ErrorString text = Utf8(description);
    SysFreeString(description);
    return text;
}

}  // namespace

void CheckCom(HRESULT result) {
    CheckCom(result, nullptr, IID_IUnknown);
}

void CheckCom(HRESULT result, IUnknown* failing, REFIID failingInterface) {
    if (SUCCEEDED(result)) return;
    WinUtil::WindowsError error(static_cast<DWORD>(result));
    try {
        // A failure to attach the description must not replace the error that carries the HRESULT.
        error << ComErrorInfo(DescriptionFrom(failing, failingInterface));
    } catch (...) {
    }
    throw error;
}
