// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <dlfcn.h>

// A shared library loaded the first time one of its functions is called
// rather than linked: linking maps it and runs its relocations before the
// program starts, whether or not it is used then. Each stand-in function is
// defined under the library's own name, checked against its header, and
// passes the call on; without the library it fails as the library would.
namespace LazyLibrary {

// Loads the library; nullptr where it cannot be.
inline void* Load(const char* soname) noexcept { return dlopen(soname, RTLD_NOW | RTLD_LOCAL); }

template <typename Function>
Function Resolve(void* library, const char* name) noexcept {
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

}  // namespace LazyLibrary

// Opens a stand-in's body: calls the function of that name in the library
// that `loadLibrary()` returns, resolved once, and returns its result if the
// library has it.
#define SONARI_LAZY_CALL(loadLibrary, name)                                                   \
    static const auto call = LazyLibrary::Resolve<decltype(&name)>(loadLibrary(), #name);    \
    if (call) return call
