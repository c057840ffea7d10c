// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/tests/windows/PolicyConfigRefusals.h"
#include "audio/windows/ComObject.h"
#include "audio/windows/PolicyConfig.h"

// The policy-configuration object over the shared state: it makes an active
// render device the default of a role, which every process's notification
// clients then hear of. What else the interface offers is refused.
class TestPolicyConfig final : public PolicyConfigRefusals<ComObject<IPolicyConfig>> {
public:
    // E_INVALIDARG for a role out of range or an id that is no active output.
    HRESULT STDMETHODCALLTYPE SetDefaultEndpoint(LPCWSTR deviceId, ERole role) override;
};
