// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wrl/client.h>

#include <utility>

// Creates one of our own COM objects, which start with one reference, and
// hands that reference to the returned pointer. Not through Attach: the
// MinGW headers' Attach adds a reference of its own, and the object would
// never be released.
template <class Object, class... Arguments>
Microsoft::WRL::ComPtr<Object> MakeComObject(Arguments&&... arguments) {
    Microsoft::WRL::ComPtr<Object> object;
    *object.ReleaseAndGetAddressOf() = new Object(std::forward<Arguments>(arguments)...);
    return object;
}
