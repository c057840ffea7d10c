// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ReplaceFile.h"

#include <windows.h>

#include <cwchar>
#include <string>
#include <system_error>

namespace {

// Replaces a text file by writing a temporary beside it and moving that over the target, so a
// failed write leaves the old file untouched. The temporary's name ends in the process id, by
// which RemoveLeftoverTemporaries later recognises those of ended processes. Windows keeps only
// one last error per thread, so it has to be fetched before any clean-up call.
[[noreturn]] void ThrowLastError(const char* what) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// Text files end their lines with CR LF here.
std::string WithCrLf(std::string_view text) {
    std::string result;
    // Room for one line break in 16 characters; the string still grows when there are more.
    result.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        // Expects bare line feeds: "a\n" becomes three bytes.
        if (c == '\n') result += '\r';
        result += c;
    }
    return result;
}

}  // namespace

void ReplaceTextFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temporary = path;
    // Staying in the target's folder keeps both names on one volume, where the move is a rename.
    temporary += L".tmp-" + std::to_wstring(GetCurrentProcessId());
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) ThrowLastError("CreateFileW");
    const std::string bytes = WithCrLf(text);
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size() && FlushFileBuffers(file);
    // Saved before CloseHandle can change it. A short write may leave it at 0, and
    // ERROR_WRITE_FAULT then stands in.
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (!ok) {
        DeleteFileW(temporary.c_str());
        throw std::system_error(static_cast<int>(error ? error : ERROR_WRITE_FAULT), std::system_category(), "WriteFile");
    }
    if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD moveError = GetLastError();
        DeleteFileW(temporary.c_str());
        throw std::system_error(static_cast<int>(moveError), std::system_category(), "MoveFileExW");
    }
}

void RemoveLeftoverTemporaries(const std::filesystem::path& path) noexcept {
    // A temporary is named after its process; one whose process is gone is a leftover.
    try {
        const std::wstring prefix = path.filename().wstring() + L".tmp-";
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
            const std::wstring name = entry.path().filename().wstring();
            if (name.compare(0, prefix.size(), prefix) != 0) continue;
            const DWORD pid = static_cast<DWORD>(std::wcstoul(name.c_str() + prefix.size(), nullptr, 10));
            // wcstoul gives 0 for a suffix that doesn't start with a number, and such files are
            // left alone.
            if (!pid || pid == GetCurrentProcessId()) continue;
            if (const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid)) {
                // A process handle is signalled once the process ends, so a timeout after zero
                // milliseconds means it still runs.
                const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
                CloseHandle(process);
                if (running) continue;
            }
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    } catch (...) {
        // Leftovers stay until the next attempt.
    }
}
