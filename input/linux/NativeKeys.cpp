// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/NativeKeys.h"

#include "input/linux/KeySymbols.h"

#include <X11/Xutil.h>

#include <unordered_map>

namespace {

// The reverse of the hot keys' table, so a captured key registers as the same key.
const std::unordered_map<KeySym, std::uint16_t>& VirtualKeysBySymbol() {
    static const auto table = [] {
        std::unordered_map<KeySym, std::uint16_t> symbols;
        for (std::uint16_t code = 1; code <= 0xFE; ++code) {
            const KeySym symbol = KeySymbolOf(VirtualKey(code));
            if (symbol != NoSymbol) symbols.emplace(symbol, code);  // the first, generic code wins
        }
        return symbols;
    }();
    return table;
}

}  // namespace

VirtualKey VirtualKeyOfSymbol(unsigned long symbol) noexcept {
    KeySym lower = symbol, upper = symbol;
    XConvertCase(symbol, &lower, &upper);
    const auto& table = VirtualKeysBySymbol();
    const auto found = table.find(lower);
    return VirtualKey(found != table.end() ? found->second : 0);
}
