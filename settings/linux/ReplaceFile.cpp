// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ReplaceFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace {

// Replaces a file's contents by writing the text to a new temporary beside it, flushing that to
// disk and renaming it over the target, so the target holds either the old text or the new. Two
// guards close the descriptor and unlink the temporary when a step throws. Before each
// replacement, temporaries of processes that no longer run are swept away, recognised by the
// process id in their names.
[[noreturn]] void ThrowErrno(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const noexcept { return fd_; }
    // Gives up the descriptor before closing it, so the destructor does not close the same number
    // again when this throws. Unlike the destructor it reports the error, since a late write
    // failure can surface here.
    void Close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) ThrowErrno("close");
    }

private:
    int fd_;
};

// Removes the temporary file unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::filesystem::path& Path() const noexcept { return path_; }
    void Release() noexcept { path_.clear(); }

private:
    std::filesystem::path path_;
};

// "<file>.tmp-<pid>-<counter>-<attempt>", so that a leftover tells whose it was.
constexpr std::string_view TemporaryMark = ".tmp-";

std::filesystem::path TemporaryName(const std::filesystem::path& path, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path name = path;
    // The counter rises with each call, retries included: process 1234 gets "-1234-0-0" first and,
    // if that exists, "-1234-1-1".
    name += std::string(TemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
            std::to_string(attempt);
    return name;
}

// The process id in a temporary's name after "<file>.tmp-", or 0 when the name is not one of ours.
pid_t OwnerOfTemporary(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) return 0;
    name.remove_prefix(prefix.size());
    pid_t pid = 0;
    int dashes = 0;
    for (char c : name) {
        if (c == '-') {
            ++dashes;
        } else if (c < '0' || c > '9') {
            return 0;
        } else if (dashes == 0) {
            // Checked before multiplying, so the value stays at or below 100000009 and cannot
            // overflow.
            if (pid > 10000000) return 0;
            pid = pid * 10 + (c - '0');
        }
    }
    // "1234-0-0" gives 1234; "1234-0" has one dash too few and gives 0.
    return dashes == 2 ? pid : 0;
}

// Creates a new file; 0666 lets the user's umask decide, as for any file the program creates.
int CreateExclusive(const std::filesystem::path& path, std::filesystem::path& created) {
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        created = TemporaryName(path, attempt);
        // O_EXCL makes an existing name fail with EEXIST, the one error that leads to another
        // attempt.
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) ThrowErrno("open");
    }
    throw std::system_error(EEXIST, std::generic_category(), "open");
}

void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("write");
        }
        // A write may take fewer bytes than offered; the loop goes on with the rest.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Makes the rename itself durable; some file systems refuse to sync a folder, which is harmless.
void SyncFolder(const std::filesystem::path& folder) noexcept {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void ReplaceTextFile(const std::filesystem::path& path, std::string_view text) {
    RemoveLeftoverTemporaries(path);
    std::filesystem::path temporaryPath;
    FileDescriptor file(CreateExclusive(path, temporaryPath));
    TemporaryFile temporary(temporaryPath);
    WriteAll(file.Get(), text);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    if (::fsync(file.Get()) != 0) ThrowErrno("fsync");
    file.Close();
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) ThrowErrno("rename");
    // Once renamed, the temporary's name is no longer ours to unlink.
    temporary.Release();
    SyncFolder(path.parent_path());
}

void RemoveLeftoverTemporaries(const std::filesystem::path& path) noexcept {
    try {
        const std::string prefix = path.filename().string() + std::string(TemporaryMark);
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
            const pid_t owner = OwnerOfTemporary(entry.path().filename().string(), prefix);
            // This process's own temporaries are skipped, as another thread may be writing one.
            if (owner <= 0 || owner == ::getpid()) continue;
            // Signal 0 sends nothing and merely tests for the process. EPERM means it exists under
            // another user, so just ESRCH counts as gone.
            if (::kill(owner, 0) == 0 || errno != ESRCH) continue;  // its writer may still be at work
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    } catch (...) {
        // Leftovers stay until the next attempt.
    }
}
