// SPDX-License-Identifier: GPL-3.0-or-later
// sonari-press-keys: presses a key combination through the system's input
// queue, as the keyboard would, for the tests of the program's hot keys.
// Wine hands such presses to the process that registered the combination,
// whichever window has the focus.
//
//   sonari-press-keys KEYS    e.g. ctrl+alt+5, ctrl+alt+multiply
//
// Exit status 0 when the presses were queued, 2 on a key it does not know.
#include "testing/windows/KeyNames.h"
#include "testing/windows/KeyPresses.h"

#include <windows.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<WORD> keys = argc == 2 ? KeyNames::Parse(argv[1]) : std::vector<WORD>{};
    if (keys.empty()) {
        std::fprintf(stderr, "usage: sonari-press-keys KEYS (ctrl, alt, shift, a letter or digit, add, subtract, "
                             "multiply, numpad0, joined by +)\n");
        return 2;
    }
    return SendInputs(KeyPresses(keys)) ? 0 : 1;
}
