// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the configuration reader. Whatever the input, the
// reader must return, the result must hold only usable values, and writing it
// and reading it back must give the same configuration.
#include "settings/ConfigArchive.h"
#include "settings/ConfigLimits.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Config config;
    ReadConfigArchive(in, config);
    if (!ConfigLimits::IsUsable(config)) {
        std::fputs("unusable configuration read\n", stderr);
        std::abort();
    }
    std::istringstream written(WriteConfigArchive(config));
    Config again;
    again.general.LanguageId = config.general.LanguageId + 1;  // must be overwritten
    ReadConfigArchive(written, again);
    if (!(again == config)) {
        std::fputs("configuration changed on a round trip\n", stderr);
        std::abort();
    }
    return 0;
}
