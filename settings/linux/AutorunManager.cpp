#include "settings/AutorunManager.h"

#include "core/ErrorInfo.h"
#include "settings/ReplaceFile.h"
#include "settings/UserFolders.h"
#include "settings/linux/DesktopEntry.h"

#include <boost/system/error_code.hpp>

#include <system_error>

namespace {

std::filesystem::path EntryPath(const std::filesystem::path& folder, const wxString& name) {
    const std::string fileName = (name + ".desktop").utf8_string();
    return folder / std::u8string(fileName.begin(), fileName.end());
}

Core::ErrorString Utf8(const wxString& text) noexcept {
    try {
        const std::string utf8 = text.utf8_string();
        return Core::ErrorString(utf8.data(), utf8.size());
    } catch (...) {
        return {};
    }
}

}  // namespace

AutorunManager::AutorunManager() {
    try {
        folder_ = GetUserConfigFolder() / "autostart";
    } catch (...) {
        CreateError error;
        Core::SetCauseFromCurrentException(error);
        throw error;
    }
}

AutorunManager::~AutorunManager() = default;

void AutorunManager::Add(const wxString& name, const wxString& command) {
    try {
        std::filesystem::create_directories(folder_);
        ReplaceTextFile(EntryPath(folder_, name), MakeAutostartDesktopEntry(name.utf8_string(), command.utf8_string()));
    } catch (const std::system_error& failure) {
        AddError error;
        if (failure.code().category() == std::generic_category() || failure.code().category() == std::system_category())
            Core::SetCause(error, Core::SystemError(failure.code().value(), boost::system::generic_category()));
        else
            Core::SetCauseFromStdException(error);
        error << AppNameInfo(Utf8(name)) << CommandInfo(Utf8(command));
        throw error;
    } catch (...) {
        AddError error;
        Core::SetCauseFromCurrentException(error);
        error << AppNameInfo(Utf8(name)) << CommandInfo(Utf8(command));
        throw error;
    }
}

void AutorunManager::Remove(const wxString& name) noexcept {
    try {
        std::error_code ignored;
        std::filesystem::remove(EntryPath(folder_, name), ignored);
    } catch (...) {
    }
}
