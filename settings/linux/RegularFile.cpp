// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reads a whole file into memory, or gives nothing when it is not a regular file, exceeds maxSize
// or cannot be read; type and size come from the open descriptor, so they describe the file being
// read.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxSize) {
    // Non-blocking, so that opening a FIFO returns at once; its type then refuses it.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};

    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || static_cast<std::uint64_t>(status.st_size) > maxSize)
        return std::nullopt;
    std::string contents(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t got = read(fd, contents.data() + done, contents.size() - done);
        if (got < 0) return std::nullopt;
        if (got == 0) break;  // shrank meanwhile
        done += static_cast<std::size_t>(got);
    }
    // If 100 bytes were announced and 60 came, the zero padding beyond 60 is cut off.
    contents.resize(done);
    return contents;
}
