// SPDX-License-Identifier: GPL-3.0-or-later
// The settings on the system's own stores: the Run key of the current user's
// registry, and the configuration file in the roaming application data folder.
#include "settings/AutorunManager.h"
#include "settings/ConfigFile.h"
#include "settings/UserFolders.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// These tests use the real per-user stores of Windows, so they clean up what they write. What
// AutorunManager and ConfigFile store is read back by the helpers here, through the registry API
// and plain streams, and saved settings are also loaded again and compared as Config values. Tests
// that need a folder of their own pass a TemporaryFolder's path to ConfigFile; one uses the
// default location on purpose.
constexpr const wchar_t* RunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// A value name of its own keeps the test away from autorun entries under other names.
const wxString TestValueName = "SonariAutorunTest";

// The Run value's data, or nothing when there is none.
std::optional<std::wstring> ReadRunValue(const wxString& name) {
    wchar_t data[1024] = {};
    DWORD size = sizeof data;
    DWORD type = 0;
    // The size goes in as bytes, not characters. A missing value, one of another type and one too
    // long for the buffer all end as nullopt; on success RegGetValueW guarantees the terminating
    // null that the wstring below depends on.
    if (RegGetValueW(HKEY_CURRENT_USER, RunKey, name.wc_str(), RRF_RT_REG_SZ, &type, data, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(data);
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh folder under the system's temporary folder, removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // The name depends only on the process id, so two of these must not be alive at once in
        // one process. Ids are reused, which is why a folder left by an earlier run is cleared
        // first.
        path_ = std::filesystem::temp_directory_path() / ("sonari-settings-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

Config CustomConfig() {
    Config config;
    config.general.VolumeChangeStep = 7;
    return config;
}

}  // namespace

TEST(WindowsAutorunTest, RunValueHoldsTheQuotedPathAndGoesAway) {
    const wxString program = "C:\\Program Files\\Sonari\\sonari.exe";
    AutorunManager().Add(TestValueName, program);
    // Quoted, so that "C:\Program" is never started in its place.
    EXPECT_EQ(std::wstring(L"\"C:\\Program Files\\Sonari\\sonari.exe\""), ReadRunValue(TestValueName));

    // The same value name again, so the registry overwrites the data instead of keeping a second
    // value.
    AutorunManager().Add(TestValueName, "C:\\Sonari\\sonari.exe");
    EXPECT_EQ(std::wstring(L"\"C:\\Sonari\\sonari.exe\""), ReadRunValue(TestValueName)) << "replaced, not added";

    AutorunManager().Remove(TestValueName);
    EXPECT_FALSE(ReadRunValue(TestValueName));
    EXPECT_NO_FATAL_FAILURE(AutorunManager().Remove(TestValueName)) << "removing what is not there";
}

TEST(WindowsConfigFileTest, LivesInTheRoamingApplicationDataFolderUnderTheProgramsName) {
    wchar_t appData[MAX_PATH] = {};
    ASSERT_EQ(S_OK, SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData));
    EXPECT_EQ(std::filesystem::path(appData), GetUserConfigFolder());
    const ConfigFile file;
    // The subfolder carries the test program's name, so the save and the removal below stay out of
    // folders with other names.
    EXPECT_EQ(std::filesystem::path(appData) / "settings_windows_tests" / "config.xml", file.GetPath());

    file.Save(CustomConfig());
    EXPECT_EQ(CustomConfig(), file.Load());
    std::filesystem::remove_all(file.GetDirectory());
}

TEST(WindowsConfigFileTest, LinesEndWithCrLf) {
    TemporaryFolder folder;
    const ConfigFile file(folder.Path());
    file.Save(CustomConfig());
    const std::string bytes = ReadBytes(file.GetPath());
    // Without this check the loop below would also pass on a file that has no line breaks at all.
    ASSERT_NE(std::string::npos, bytes.find("\r\n"));
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        EXPECT_EQ('\r', bytes[at - 1]) << "a bare line feed at " << at;
    EXPECT_EQ(CustomConfig(), file.Load());
}

// The file open elsewhere without sharing: the replacement fails, and the
// previous file is still there byte for byte, with no temporary beside it.
TEST(WindowsConfigFileTest, FailedSaveLeavesThePreviousFile) {
    TemporaryFolder folder;
    const ConfigFile file(folder.Path());
    file.Save(CustomConfig());
    const std::string before = ReadBytes(file.GetPath());
    {
        // Share mode 0 refuses every other open of the file, including the delete access needed to
        // replace it.
        const HANDLE held = CreateFileW(file.GetPath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, held);
        try {
            file.Save(Config());
            ADD_FAILURE() << "the save reported success";
        } catch (const ConfigFile::SaveError& error) {
            EXPECT_EQ(file.GetPath(), error.path);
            EXPECT_TRUE(error.cause);
        }
        // The handle must be closed before the file is read again, as the share mode shuts out
        // this process too.
        CloseHandle(held);
    }
    EXPECT_EQ(before, ReadBytes(file.GetPath()));
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) left.push_back(entry.path().filename());
    // Exactly one name in the folder shows that the failed save removed its temporary.
    EXPECT_EQ(std::vector<std::filesystem::path>{"config.xml"}, left);

    // The same save succeeds once the handle is gone, so the open handle was what made it fail.
    file.Save(Config());
    EXPECT_EQ(Config(), file.Load());
}
