// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VersionRecord.h"

#include "app/ProductInfo.h"
#include "settings/RegularFile.h"
#include "settings/ReplaceFile.h"

#include <boost/format.hpp>

#include <cstdint>
#include <sstream>
#include <system_error>

bool IsNewVersionInstalled(const std::filesystem::path& recordFile) {
    bool isNew = true;
    if (const std::optional<std::string> text = ReadRegularFile(recordFile, 64)) {
        std::istringstream in(*text);
        std::uint32_t stored = 0;
        if (in >> std::hex >> stored) isNew = stored != VersionRecord;
    }
    if (isNew) {
        try {
            std::error_code ignored;
            std::filesystem::create_directories(recordFile.parent_path(), ignored);
            ReplaceTextFile(recordFile, (boost::format("0x%x\n") % VersionRecord).str());
        } catch (const std::exception&) {
            // Without a record the help window opens again at the next start; nothing else is lost.
        }
    }
    return isNew;
}
