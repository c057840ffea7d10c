// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/tests/windows/TestEndpointControl.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

namespace {

// The control program, by its path from this test program's folder.
std::wstring ControlProgram() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    // Without a separator find_last_of gives npos, and npos + 1 is 0, so the folder is empty.
    return folder.substr(0, folder.find_last_of(L"\\/") + 1) + SONARI_TEST_ENDPOINT_CONTROL;
}

}  // namespace

std::string TestEndpoint::Control(const std::string& arguments) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inherited, 0)) {
        ADD_FAILURE() << "no pipe for the control program";
        return {};
    }
    // Both ends were created inheritable; the child needs only the writing one.
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writing;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    // Widening char by char is right only for ASCII. Arguments with spaces must arrive already
    // quoted.
    std::wstring commandLine = L"\"" + ControlProgram() + L"\" " + std::wstring(arguments.begin(), arguments.end());
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                        nullptr, nullptr, &startup, &process);
    // While this process holds a writing end, ReadFile never sees the pipe end and the loop below
    // would hang.
    CloseHandle(writing);
    std::string output;
    if (started) {
        char buffer[512];
        DWORD read = 0;
        while (ReadFile(reading, buffer, sizeof buffer, &read, nullptr) && read > 0) output.append(buffer, read);
        // Waiting comes after reading, since a child blocked on a full pipe would never exit.
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    CloseHandle(reading);
    // Stays 1 when the program could not be started.
    DWORD status = 1;
    if (started) {
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    EXPECT_TRUE(started && status == 0) << "sonari-test-endpoint " << arguments << ": status " << status;
    // Output of "50\r\n" becomes "50"; line breaks between lines are kept as \n.
    output.erase(std::remove(output.begin(), output.end(), '\r'), output.end());
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
}
