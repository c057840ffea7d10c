// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"

// A failed waveform-audio mixer call, with the result code it returned. The
// text is a fixed English one per code, from the general multimedia results;
// the mixer's own codes read "Unknown mixer error.".
class MultimediaError : public Core::ErrorImpl<MultimediaError, Core::Error> {
public:
    explicit MultimediaError(unsigned code) noexcept : code_(code) {}

    unsigned Code() const noexcept { return code_; }
    const char* what() const noexcept override;

private:
    unsigned code_;
};

// The text of a mixer result code; never null.
const char* MultimediaErrorText(unsigned code) noexcept;
