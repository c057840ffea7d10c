// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AutorunManager.h"

#include "core/ErrorInfo.h"
#include "settings/RegularFile.h"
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

// A failed system call leaves as the system's own error, so the details
// describe the errno rather than the library's wording.
template <class Work>
void KeepingSystemErrors(Work&& work) {
    try {
        work();
    } catch (const std::system_error& failure) {
        const std::error_category& category = failure.code().category();
        if (category != std::generic_category() && category != std::system_category()) throw;
        throw Core::SystemError(failure.code().value(), boost::system::generic_category());
    }
}

}  // namespace

AutorunManager::AutorunManager()
    : folder_(Core::WrapFailures<CreateError>([] { return GetUserConfigFolder() / "autostart"; })) {}

AutorunManager::~AutorunManager() = default;

void AutorunManager::Add(const wxString& name, const wxString& command) {
    Core::WrapFailures<AddError>(
        [&] {
            // A path that is not UTF-8 text reaches here empty; a desktop entry
            // holds only UTF-8, so there is no entry that could start it.
            if (command.empty()) {
                throw Core::RuntimeError("the program's path is empty or not UTF-8 text; an autostart entry cannot hold it");
            }
            const std::filesystem::path path = EntryPath(folder_, name);
            const std::string entry = MakeAutostartDesktopEntry(name.utf8_string(), command.utf8_string());
            // Every start asks for the entry; it is written only when it
            // differs, so a start does not wait for the disk's flushes.
            if (ReadRegularFile(path, entry.size()) == entry) return;
            KeepingSystemErrors([&] {
                std::filesystem::create_directories(folder_);
                ReplaceTextFile(path, entry);
            });
        },
        [&](AddError& error) { error << AppNameInfo(Utf8(name)) << CommandInfo(Utf8(command)); });
}

void AutorunManager::Remove(const wxString& name) noexcept {
    try {
        std::error_code ignored;
        std::filesystem::remove(EntryPath(folder_, name), ignored);
    } catch (...) {
    }
}
