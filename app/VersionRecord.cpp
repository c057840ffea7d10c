#include "app/VersionRecord.h"

#include "app/ProductInfo.h"

#include <cstdint>
#include <fstream>
#include <system_error>

bool IsNewVersionInstalled(const std::filesystem::path& recordFile) {
    bool isNew = true;
    {
        std::ifstream in(recordFile);
        std::uint32_t stored = 0;
        if (in >> std::hex >> stored) isNew = stored != VersionRecord;
    }
    if (isNew) {
        std::error_code ignored;
        std::filesystem::create_directories(recordFile.parent_path(), ignored);
        std::ofstream out(recordFile, std::ios::trunc);
        out << "0x" << std::hex << VersionRecord << '\n';
    }
    return isNew;
}
