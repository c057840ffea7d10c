// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/ChildProcess.h"

#include <windows.h>

#include <stdexcept>

namespace {

// One command line with each argument quoted as the C runtime parses it.
std::wstring CommandLine(const std::vector<std::string>& arguments) {
    std::wstring line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += L' ';
        // The length is passed explicitly, so neither call counts or writes a terminating null.
        const int size = MultiByteToWideChar(CP_UTF8, 0, argument.data(), static_cast<int>(argument.size()), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(size), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, argument.data(), static_cast<int>(argument.size()), wide.data(), size);
        // Quoting without exception lets an empty argument arrive too, as a bare pair of quotes.
        line += L'"';
        // Backslashes are special to the parser only in a run that ends at a quote, so the run is
        // counted and doubled just there: a\"b becomes a\\\"b, while C:\dir stays as it is.
        std::size_t backslashes = 0;
        for (wchar_t c : wide) {
            if (c == L'\\') {
                ++backslashes;
            } else {
                if (c == L'"') line.append(backslashes + 1, L'\\');
                backslashes = 0;
            }
            line += c;
        }
        line.append(backslashes, L'\\');
        line += L'"';
    }
    return line;
}

HANDLE AsHandle(std::intptr_t value) { return reinterpret_cast<HANDLE>(value); }
// Kernel handles are 32-bit values on 64-bit Windows too.
HANDLE OutputHandle(int value) { return LongToHandle(value); }

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) : ChildProcess(arguments, Output()) {}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const Output& output) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    HANDLE childOutput = nullptr;
    HANDLE readEnd = nullptr;
    if (output.kind == Output::Piped) {
        if (!CreatePipe(&readEnd, &childOutput, &inherit, 0)) throw std::runtime_error("CreatePipe");
        // The pipe was made with both ends inheritable; the child is to get the write end alone.
        SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    } else if (output.kind == Output::ToFile) {
        childOutput = CreateFileA(output.path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (childOutput == INVALID_HANDLE_VALUE) throw std::runtime_error("CreateFile " + output.path);
    }
    if (childOutput) {
        // The flag replaces all three standard handles, so input and error must be filled in with
        // the parent's own.
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = childOutput;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    }
    std::wstring line = CommandLine(arguments);
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, hence the mutable buffer.
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        pid_ = static_cast<pid_t>(process.dwProcessId);
        process_ = reinterpret_cast<std::intptr_t>(process.hProcess);
    }
    // The child has its own copy by now. While this one stayed open, the pipe would not break at
    // the child's end and ReadLine() would block.
    if (childOutput) CloseHandle(childOutput);
    if (readEnd) output_ = HandleToLong(readEnd);
}

ChildProcess::~ChildProcess() {
    // Stop() works through process_, so the handles are closed after it.
    Stop();
    if (output_ >= 0) CloseHandle(OutputHandle(output_));
    if (process_) CloseHandle(AsHandle(process_));
}

std::string ChildProcess::ReadLine() {
    std::string line;
    char c;
    DWORD read = 0;
    while (output_ >= 0 && ReadFile(OutputHandle(output_), &c, 1, &read, nullptr) && read == 1 && c != '\n') {
        if (c != '\r') line += c;
    }
    return line;
}

int ChildProcess::Wait() {
    if (status_ < 0 && process_) {
        WaitForSingleObject(AsHandle(process_), INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(AsHandle(process_), &code);
        // A code such as 0xC0000005 turns negative here; a later call then asks again, which the
        // process handle, open until destruction, allows.
        status_ = static_cast<int>(code);
    }
    return status_;
}

// A console-less program has no gentler request than closing its windows;
// the tests that need that send WM_CLOSE themselves.
int ChildProcess::Stop() {
    // The wait of zero length only asks whether the child still runs. 143 is what a child ended by
    // SIGTERM yields on Linux.
    if (status_ < 0 && process_ && WaitForSingleObject(AsHandle(process_), 0) == WAIT_TIMEOUT)
        TerminateProcess(AsHandle(process_), 143);
    return Wait();
}
