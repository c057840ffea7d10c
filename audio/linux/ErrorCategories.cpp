// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/linux/ErrorCategories.h"

#include <alsa/asoundlib.h>
#include <pulse/error.h>

#include <string>

namespace {

class PulseAudioErrorCategory : public boost::system::error_category {
public:
    const char* name() const noexcept override { return "PulseAudio"; }
    std::string message(int code) const override {
        const char* text = pa_strerror(code);
        // A std::string must not be built from a null pointer, so a code for which the library has
        // no text gets a fixed one.
        return text ? text : "Unknown error";
    }
};

class AlsaErrorCategory : public boost::system::error_category {
public:
    const char* name() const noexcept override { return "ALSA"; }
    std::string message(int code) const override {
        const char* text = snd_strerror(code);
        return text ? text : "Unknown error";
    }
};

}  // namespace

const boost::system::error_category& PulseAudioCategory() noexcept {
    // Error codes compare their categories by address, so each function has to return the same
    // object every time. A local static is built on first use, even when several threads ask at
    // once.
    static const PulseAudioErrorCategory category;
    return category;
}

const boost::system::error_category& AlsaCategory() noexcept {
    static const AlsaErrorCategory category;
    return category;
}
