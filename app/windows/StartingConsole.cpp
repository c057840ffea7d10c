// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartingConsole.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

// A GUI program has no standard handles of its own: it attaches to its
// parent's console and points its C streams there. Wine gives the program
// the parent's console already, and refuses the attachment as denied.
namespace {

bool HasOutput(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void PointAtConsole(DWORD stream, FILE* file, int descriptor) {
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return;
    SetStdHandle(stream, console);
    const int opened = _open_osfhandle(reinterpret_cast<intptr_t>(console), _O_TEXT);
    if (opened < 0) return;
    _dup2(opened, descriptor);
    // The C runtime gives a GUI program's streams no descriptor; freopen
    // fails on them, so the stream is pointed at the descriptor itself.
    if (!freopen("CONOUT$", "w", file)) file->_file = descriptor;
    setvbuf(file, nullptr, _IONBF, 0);
}

}  // namespace

void UseStartingConsole() noexcept {
    const bool hasOutput = HasOutput(STD_OUTPUT_HANDLE);
    const bool hasError = HasOutput(STD_ERROR_HANDLE);
    if (hasOutput && hasError) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return;
    if (!hasOutput) PointAtConsole(STD_OUTPUT_HANDLE, stdout, 1);
    if (!hasError) PointAtConsole(STD_ERROR_HANDLE, stderr, 2);
}
