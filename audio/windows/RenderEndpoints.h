// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/OutputDevice.h"

#include <mmdeviceapi.h>
#include <wrl/client.h>

#include <string>
#include <vector>

// The active render endpoints, as the enumerator lists them: each with its
// id and friendly name in UTF-8 (the id where the endpoint has no name), the
// console role's default marked. Throws WinUtil::WindowsError with a
// ComErrorInfo detail (see CheckCom).
std::vector<OutputDevice> ActiveRenderEndpoints(IMMDeviceEnumerator& enumerator);

// The active render endpoint with this id (UTF-8). Throws as above, with
// HRESULT_FROM_WIN32(ERROR_NOT_FOUND) when no such endpoint is active: an
// unknown id, one that went away, a capture endpoint's, or text that is not
// UTF-8.
Microsoft::WRL::ComPtr<IMMDevice> ActiveRenderEndpoint(IMMDeviceEnumerator& enumerator, const std::string& id);

// UTF-16 text as UTF-8; what is not valid UTF-16 becomes U+FFFD.
std::string Utf8FromWide(const std::wstring& text);
