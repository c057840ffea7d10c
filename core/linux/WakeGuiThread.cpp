// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PostedWork.h"

#include "core/Error.h"
#include "core/Log.h"
#include "core/linux/MainLoopPriority.h"

#include <glib-unix.h>
#include <glib.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

// An eventfd watched by the GLib main loop that the toolkit drives: a write
// from any thread wakes the loop, which drains the queue.
namespace {

gboolean OnWoken(gint fd, GIOCondition, gpointer) {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t readBytes = read(fd, &count, sizeof count);
    PostedWork::Queue().RunPending();
    return G_SOURCE_CONTINUE;
}

int AttachedDescriptor() {
    static const int fd = [] {
        const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (descriptor < 0) {
            Core::LogError("posted work cannot wake the event loop", Core::SystemError(errno, boost::system::generic_category()));
            return descriptor;
        }
        GSource* source = g_unix_fd_source_new(descriptor, G_IO_IN);
        // Work may open modal loops (dialogs, menus); the queue must keep draining inside them.
        g_source_set_can_recurse(source, TRUE);
        g_source_set_priority(source, LowerThanToolkitEvents);
        g_source_set_callback(source, G_SOURCE_FUNC(OnWoken), nullptr, nullptr);
        g_source_attach(source, nullptr);
        g_source_unref(source);
        return descriptor;
    }();
    return fd;
}

}  // namespace

void WakeGuiThread() noexcept {
    const int fd = AttachedDescriptor();
    if (fd < 0) return;
    const std::uint64_t one = 1;
    // The counter only wakes the loop; a full counter still leaves it readable.
    [[maybe_unused]] const ssize_t written = write(fd, &one, sizeof one);
}
