// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

// The GUI thread runs every handler of the program. Work that arises on
// another thread (the sound server's client), or inside an event source that
// must return before the work may run (a hook, an X event source that cannot
// be re-entered), is posted here and runs on the GUI thread from its event
// loop, one piece at a time in posting order. Work keeps flowing inside modal
// loops (dialogs, menus) that a piece of work opens.
namespace GuiThread {

// Safe to call from any thread. Work that throws is logged and the queue goes
// on; work posted while memory runs out is lost, as a full system queue would
// lose it.
void Post(std::function<void()> work) noexcept;

// Posts `work` to run only if `owner` is still alive when its turn comes. The
// owner is checked on the GUI thread, where it must also be destroyed.
template <class Work>
void PostWhileAlive(std::weak_ptr<void> owner, Work work) noexcept {
    Post([owner = std::move(owner), work = std::move(work)]() mutable {
        if (owner.lock()) work();
    });
}

}  // namespace GuiThread
