#include "app/MessageFeed.h"

#include "app/WindowsMessageMonitor.h"
#include "core/Error.h"

#include <glib-unix.h>
#include <glib.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <mutex>

namespace {

// Messages posted to the GUI thread. Any thread may post; an eventfd wakes the
// GUI thread's main loop, which drains the queue in posting order.
class PostedMessages {
public:
    static PostedMessages& Get() {
        static PostedMessages queue;
        return queue;
    }

    int Descriptor() const noexcept { return eventFd_; }

    void Post(const MSG& message) {
        {
            std::lock_guard lock(mutex_);
            messages_.push_back(message);
        }
        const std::uint64_t one = 1;
        // The counter only wakes the loop; a full counter still leaves it readable.
        [[maybe_unused]] ssize_t written = write(eventFd_, &one, sizeof one);
    }

    std::deque<MSG> Take() {
        std::uint64_t count = 0;
        [[maybe_unused]] ssize_t read_ = read(eventFd_, &count, sizeof count);
        std::deque<MSG> taken;
        std::lock_guard lock(mutex_);
        taken.swap(messages_);
        return taken;
    }

private:
    PostedMessages() : eventFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

    int eventFd_;
    std::mutex mutex_;
    std::deque<MSG> messages_;
};

gboolean OnPosted(gint, GIOCondition, gpointer) {
    const WindowsMessageMonitor& monitor = WindowsMessageMonitor::Instance();
    for (const MSG& message : PostedMessages::Get().Take()) monitor.Dispatch(message);
    return G_SOURCE_CONTINUE;
}

}  // namespace

MessageFeed::MessageFeed() {
    const int fd = PostedMessages::Get().Descriptor();
    if (fd < 0) {
        WindowsMessageMonitor::CreateError error;
        error.cause = std::make_shared<Core::SystemError>(errno, boost::system::generic_category());
        throw error;
    }
    source_ = g_unix_fd_add(fd, G_IO_IN, OnPosted, nullptr);
}

MessageFeed::~MessageFeed() {
    if (source_) g_source_remove(source_);
}

void PostGuiThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    try {
        MSG msg{};
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        msg.time = static_cast<DWORD>(g_get_monotonic_time() / 1000);
        PostedMessages::Get().Post(msg);
    } catch (...) {
        // Out of memory: the message is lost, as a full system queue would lose it.
    }
}
