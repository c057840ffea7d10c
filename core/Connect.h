// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "core/ErrorInfo.h"

#include <boost/signals2/connection.hpp>

#include <exception>

namespace Core {

// Connects `handler` to `signal`. A failure becomes the owner's ConnectError
// naming the signal, with the library's exception as its cause.
template <class OwnerConnectError, class Signal, class Handler>
boost::signals2::connection ConnectSignal(Signal& signal, const Handler& handler, const char* signalName) {
    try {
        return signal.connect(handler);
    } catch (const std::exception&) {
        OwnerConnectError error;
        SetCauseFromStdException(error);
        error << SignalNameInfo(signalName);
        throw error;
    }
}

}  // namespace Core
