// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/system/error_code.hpp>

// Error categories whose messages are the sound system's own texts, for
// Core::SystemError: PulseAudio's error codes and ALSA's (negative) codes.
const boost::system::error_category& PulseAudioCategory() noexcept;
const boost::system::error_category& AlsaCategory() noexcept;
