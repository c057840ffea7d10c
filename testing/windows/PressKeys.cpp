// SPDX-License-Identifier: GPL-3.0-or-later
// sonari-press-keys: presses a key combination through the system's input
// queue, as the keyboard would, for the tests of the program's hot keys.
// Wine hands such presses to the process that registered the combination,
// whichever window has the focus.
//
//   sonari-press-keys KEYS    e.g. ctrl+alt+5, ctrl+alt+multiply
//
// Keys: ctrl, alt, shift, a letter or digit, add, subtract, multiply, numpad0.
// Exit status 0 when the presses were queued, 2 on a key it does not know.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

WORD VirtualKeyOf(const std::string& name) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0])));
    const struct {
        const char* name;
        WORD key;
    } named[] = {{"ctrl", VK_CONTROL}, {"alt", VK_MENU},       {"shift", VK_SHIFT},         {"add", VK_ADD},
                 {"subtract", VK_SUBTRACT}, {"multiply", VK_MULTIPLY}, {"numpad0", VK_NUMPAD0}};
    for (const auto& key : named)
        if (name == key.name) return key.key;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sonari-press-keys KEYS\n");
        return 2;
    }
    std::vector<INPUT> inputs;
    const std::string keys = argv[1];
    for (std::size_t start = 0; start <= keys.size();) {
        const std::size_t end = std::min(keys.find('+', start), keys.size());
        const WORD key = VirtualKeyOf(keys.substr(start, end - start));
        if (!key) {
            std::fprintf(stderr, "sonari-press-keys: unknown key in %s\n", argv[1]);
            return 2;
        }
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
        start = end + 1;
    }
    // Released in the reverse order.
    for (std::size_t i = inputs.size(); i-- > 0;) {
        INPUT up = inputs[i];
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(up);
    }
    return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size() ? 0 : 1;
}
