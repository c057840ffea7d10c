#pragma once

// Platform seam of the message monitor: brings the GUI thread's messages to
// WindowsMessageMonitor::Dispatch. On Windows a message-retrieval hook; on
// Linux a queue of posted messages watched by the GUI thread's main loop.
class MessageFeed {
public:
    // Throws WindowsMessageMonitor::CreateError when the feed cannot be attached.
    MessageFeed();
    ~MessageFeed();

    MessageFeed(const MessageFeed&) = delete;
    MessageFeed& operator=(const MessageFeed&) = delete;

private:
    unsigned int source_ = 0;
};
