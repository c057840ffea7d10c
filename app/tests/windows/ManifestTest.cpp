// SPDX-License-Identifier: GPL-3.0-or-later
// The manifest built into sonari.exe, read as the loader reads it: an
// activation context made from the executable's manifest resource.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// SONARI_EXE_FROM_TESTS is the executable's path relative to this test's folder.
std::wstring SonariExe() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.erase(folder.find_last_of(L"\\/") + 1);
    return folder + SONARI_EXE_FROM_TESTS;
}

class ActivationContext {
public:
    explicit ActivationContext(const std::wstring& executable) {
        ACTCTXW request = {};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = executable.c_str();
        request.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
        handle_ = CreateActCtxW(&request);
    }
    ~ActivationContext() {
        if (handle_ != INVALID_HANDLE_VALUE) ReleaseActCtx(handle_);
    }
    ActivationContext(const ActivationContext&) = delete;
    ActivationContext& operator=(const ActivationContext&) = delete;

    HANDLE Handle() const { return handle_; }

    // The value of a windowsSettings element, or "" where there is none.
    std::wstring Setting(const wchar_t* nameSpace, const wchar_t* name) const {
        wchar_t value[128] = {};
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, handle_, nameSpace, name, value, 128, &written)) return {};
        return value;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace

TEST(ManifestTest, AsksForPerMonitorDpiAwareness) {
    const ActivationContext context(SonariExe());
    ASSERT_NE(INVALID_HANDLE_VALUE, context.Handle()) << "no manifest in sonari.exe, error " << GetLastError();
    // Windows 10 from version 1703 reads the first, earlier systems the second.
    struct Case {
        const wchar_t* nameSpace;
        const wchar_t* name;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness", L"PerMonitorV2, PerMonitor"},
        {L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware", L"true/pm"},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(std::wstring(entry.value), context.Setting(entry.nameSpace, entry.name))
            << std::string(entry.name, entry.name + wcslen(entry.name));
    }
}
