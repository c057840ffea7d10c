// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>

// A lock file under the user's home (or runtime) folder, held with flock: the
// kernel drops the lock with the last descriptor, so a killed process leaves
// no stale lock and a reused PID means nothing. Where no such folder can be
// used, an abstract socket named after the lock does the same job.
namespace {

[[noreturn]] void ThrowSystemError(int code) {
    InstanceLock::CreateError error;
    Core::SetCause(error, Core::SystemError(code, boost::system::generic_category()));
    throw error;
}

}  // namespace

struct InstanceLock::Impl {
    int fd = -1;
    bool held = false;
    std::filesystem::path file;

    ~Impl() {
        if (held && !file.empty()) unlink(file.c_str());  // tidy; the lock itself goes with the descriptor
        if (fd >= 0) close(fd);
    }

    // True when the folder could be used, whether or not the lock was free.
    bool TryFile(const char* folder, const std::string& name) {
        if (!folder || !*folder) return false;
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) return false;
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        const int candidate = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (candidate < 0) return false;
        struct stat status {};
        if (fstat(candidate, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != getuid()) {
            close(candidate);
            return false;
        }
        fd = candidate;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            held = true;
            file = path;
            // The PID is for whoever looks; the lock never trusts it.
            const std::string pid = std::to_string(getpid()) + "\n";
            if (ftruncate(fd, 0) == 0 && write(fd, pid.data(), pid.size()) < 0) {
                // A lock without its note is still a lock.
            }
        } else if (errno != EWOULDBLOCK) {
            ThrowSystemError(errno);
        }
        return true;
    }

    void TryAbstractSocket(const std::string& name) {
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) ThrowSystemError(errno);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string abstractName = name + "_" + std::to_string(getuid());
        const std::size_t length = std::min(abstractName.size(), sizeof address.sun_path - 1);
        std::memcpy(address.sun_path + 1, abstractName.data(), length);  // a leading NUL: no file, no stale name
        const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0) {
            held = true;
        } else if (errno != EADDRINUSE) {
            ThrowSystemError(errno);
        }
    }
};

InstanceLock::InstanceLock(const std::string& name) : impl_(std::make_unique<Impl>()) {
    if (impl_->TryFile(std::getenv("HOME"), name)) return;
    if (impl_->TryFile(std::getenv("XDG_RUNTIME_DIR"), name)) return;
    impl_->TryAbstractSocket(name);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::IsHeld() const noexcept { return impl_->held; }
