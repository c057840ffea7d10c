#include "settings/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace {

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

std::filesystem::path TemporaryName(const std::filesystem::path& path, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path name = path;
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(attempt);
    return name;
}

// Creates a new file; 0666 lets the user's umask decide, as for any file the program creates.
int CreateExclusive(const std::filesystem::path& path, std::filesystem::path& created) {
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        created = TemporaryName(path, attempt);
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
    std::filesystem::path temporaryPath;
    FileDescriptor file(CreateExclusive(path, temporaryPath));
    TemporaryFile temporary(temporaryPath);
    WriteAll(file.Get(), text);
    if (::fsync(file.Get()) != 0) ThrowErrno("fsync");
    file.Close();
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) ThrowErrno("rename");
    temporary.Release();
    SyncFolder(path.parent_path());
}
