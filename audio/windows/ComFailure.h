// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "core/ErrorInfo.h"

#include <boost/exception/get_error_info.hpp>

#include <unknwn.h>

// A failed COM call raises WinUtil::WindowsError with the HRESULT (its text
// is the system's) and a ComErrorInfo detail: the failing object's own error
// description, empty when it offers none.
void CheckCom(HRESULT result);
void CheckCom(HRESULT result, IUnknown* failing, REFIID failingInterface);

// Runs `work`; whatever it throws leaves as `WrappingError` with the failure
// as cause and the cause's ComErrorInfo copied on (empty when it had none),
// so that the operation's own error names the COM description too.
template <class WrappingError, class Work>
decltype(auto) WrapComFailures(Work&& work) {
    try {
        return work();
    } catch (...) {
        WrappingError error;
        Core::SetCauseFromCurrentException(error);
        const Core::ErrorString* description =
            error.cause ? boost::get_error_info<ComErrorInfo>(*error.cause) : nullptr;
        try {
            error << ComErrorInfo(description ? *description : Core::ErrorString());
        } catch (...) {
        }
        throw error;
    }
}
