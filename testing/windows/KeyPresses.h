// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A key combination as the keyboard sends it through the system's input
// queue: each key pressed in the order given, then released in reverse.

#include <windows.h>

#include <vector>

inline std::vector<INPUT> KeyPresses(const std::vector<WORD>& keys) {
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (std::size_t i = keys.size(); i-- > 0;) {
        INPUT up = inputs[i];
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(up);
    }
    return inputs;
}

// Queues the inputs; true when the system took them all.
inline bool SendInputs(const std::vector<INPUT>& inputs) {
    std::vector<INPUT> queued = inputs;
    return SendInput(static_cast<UINT>(queued.size()), queued.data(), sizeof(INPUT)) == queued.size();
}
