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
#include <optional>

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

    void ClearWakeUp() {
        std::uint64_t count = 0;
        [[maybe_unused]] ssize_t read_ = read(eventFd_, &count, sizeof count);
    }

    // The oldest message, if any. Taken one at a time so that a handler that
    // runs a modal loop leaves the rest to that loop, in order.
    std::optional<MSG> TakeOne() {
        std::lock_guard lock(mutex_);
        if (messages_.empty()) return std::nullopt;
        const MSG message = messages_.front();
        messages_.pop_front();
        return message;
    }

private:
    PostedMessages() : eventFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

    int eventFd_;
    std::mutex mutex_;
    std::deque<MSG> messages_;
};

gboolean OnPosted(gint, GIOCondition, gpointer) {
    PostedMessages& queue = PostedMessages::Get();
    queue.ClearWakeUp();
    const WindowsMessageMonitor& monitor = WindowsMessageMonitor::Instance();
    while (const auto message = queue.TakeOne()) monitor.Dispatch(*message);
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
    GSource* source = g_unix_fd_source_new(fd, G_IO_IN);
    // Handlers may run modal loops (dialogs, menus); messages must keep flowing inside them.
    g_source_set_can_recurse(source, TRUE);
    g_source_set_callback(source, G_SOURCE_FUNC(OnPosted), nullptr, nullptr);
    source_ = g_source_attach(source, nullptr);
    g_source_unref(source);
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
