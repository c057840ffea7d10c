// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AutorunManager.h"

#include "core/ErrorInfo.h"
#include "settings/tests/TestFolder.h"
#include "settings/tests/linux/ScopedEnvironment.h"
#include "testing/MainLoop.h"
#include "testing/Shell.h"

#include <gio/gdesktopappinfo.h>

#include <gtest/gtest.h>

namespace {

// These tests let AutorunManager write its desktop entry below a temporary XDG_CONFIG_HOME and
// then judge the entry from outside: by its place on disk, by GLib's loader and parsers, by
// desktop-file-validate and by launching it. MakeProgram has to run before ExecutableOfEntry or a
// launch, because the loader refuses an entry whose program is missing. The launched script leaves
// its own path in Output(), which shows what was really started.
class AutorunManagerTest : public ::testing::Test {
protected:
    TestFolder folder;
    // Declared after folder because its initialiser uses it; on destruction the variable is
    // restored first and the folder removed last.
    ScopedEnvironment xdg{"XDG_CONFIG_HOME", (folder / "config").string()};

    std::filesystem::path Entry() const { return folder / "config" / "autostart" / "Sonari.desktop"; }

    // An executable that records the path it was started as; the desktop's
    // loader accepts only entries whose program exists.
    std::string MakeProgram(const std::filesystem::path& relative) const {
        const std::filesystem::path program = folder / relative;
        std::filesystem::create_directories(program.parent_path());
        // printf '%s' adds no newline, so the recorded file equals the path byte for byte.
        WriteBytes(program, "#!/bin/sh\nprintf '%s' \"$0\" > '" + Output().string() + "'\n");
        // Without the execute permission the loader would treat the program as missing.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program.string();
    }
    std::filesystem::path Output() const { return folder / "started"; }

    // The program the entry starts, as the desktop's own loader reads it.
    std::string ExecutableOfEntry() const {
        // Loading comes first as a check of its own; the marker text returned on failure can't
        // equal a program path, so the comparison in the test fails with a readable message.
        GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(Entry().c_str());
        if (!info) return "<not loadable>";
        GKeyFile* file = g_key_file_new();
        g_key_file_load_from_file(file, Entry().c_str(), G_KEY_FILE_NONE, nullptr);
        // This undoes only the key file's escapes; the quoting is left for g_shell_parse_argv. A
        // doubled percent sign is not reduced here, so program paths given to this helper should
        // hold none.
        gchar* exec = g_key_file_get_string(file, "Desktop Entry", "Exec", nullptr);
        gchar** argv = nullptr;
        gint argc = 0;
        g_shell_parse_argv(exec, &argc, &argv, nullptr);
        // An unquoted /opt/My App would split in two and give "<2 arguments>", which no absolute
        // path matches. The text is copied before argv is freed.
        std::string executable = argc == 1 ? argv[0] : "<" + std::to_string(argc) + " arguments>";
        g_strfreev(argv);
        g_free(exec);
        g_key_file_free(file);
        g_object_unref(info);
        return executable;
    }
};

TEST_F(AutorunManagerTest, AddWritesAnEntryThatStartsTheProgram) {
    const std::string program = MakeProgram("bin/Sonari");
    AutorunManager().Add("Sonari", program);
    ASSERT_TRUE(std::filesystem::is_regular_file(Entry()));
    EXPECT_EQ(ExecutableOfEntry(), program);
}

// The session reads the entry as any desktop entry: the reference checker
// accepts it whatever the program's path holds, and it names the icon.
TEST_F(AutorunManagerTest, TheEntryIsValidForTheDesktopWhateverThePath) {
    const std::filesystem::path paths[] = {
        "bin/sonari",
        std::filesystem::path("My Programs") / "it's \"$HOME\" `x` a\\b;&" / "Sonari app",
        std::filesystem::path("Gr\u00fc\u00dfe") / " leading space",
    };
    for (const std::filesystem::path& relative : paths) {
        const std::string program = MakeProgram(relative);
        AutorunManager().Add("Sonari", wxString::FromUTF8(program));
        // A valid entry makes the checker print nothing; 2>&1 brings its complaints into the
        // compared text.
        EXPECT_EQ(ShellOutput("desktop-file-validate " + Entry().string() + " 2>&1"), "") << ReadBytes(Entry());
        EXPECT_EQ(ExecutableOfEntry(), program);
        // The line feeds on both sides make this match a whole line, not part of a longer icon
        // name.
        EXPECT_NE(ReadBytes(Entry()).find("\nIcon=org.sonari.Sonari\n"), std::string::npos);
    }
}

TEST_F(AutorunManagerTest, AddAgainReplacesThePath) {
    // Both programs exist, so the loader would accept either path and only the comparison tells
    // which one the entry holds.
    AutorunManager().Add("Sonari", MakeProgram("old/place/Sonari"));
    const std::string moved = MakeProgram("new/place/Sonari");
    AutorunManager().Add("Sonari", moved);
    EXPECT_EQ(ExecutableOfEntry(), moved);
    // One file in the folder means that the second Add left neither another entry nor a temporary
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Entry().parent_path()), {}), 1);
}

TEST_F(AutorunManagerTest, RemoveDeletesTheEntryAndAMissingEntryIsNoError) {
    AutorunManager manager;
    // This program need not exist, since the test looks only at the entry's presence and never
    // loads it.
    manager.Add("Sonari", "/usr/bin/Sonari");
    manager.Remove("Sonari");
    EXPECT_FALSE(std::filesystem::exists(Entry()));
    EXPECT_NO_THROW(manager.Remove("Sonari"));
    EXPECT_NO_THROW(AutorunManager().Remove("Sonari"));
}

// A program path that is not UTF-8 text cannot go into an entry (it would
// read as an empty Exec that starts nothing): refused, with an earlier entry kept.
TEST_F(AutorunManagerTest, AProgramPathThatIsNotTextIsRefusedAndNoEntryWritten) {
    // In UTF-8 the byte E4 opens a three-byte sequence, and the "r" after it cannot continue one,
    // so the conversion fails.
    const std::string notText = "/opt/Son\xe4ri/Sonari";  // Latin-1 bytes
    const wxString command = wxString::FromUTF8(notText.data(), notText.size());
    // The rest of the test depends on this: the failed conversion reaches Add as an empty command.
    ASSERT_TRUE(command.empty()) << "the toolkit's conversion gives no text for such a path";
    try {
        AutorunManager().Add("Sonari", command);
        ADD_FAILURE() << "an entry was reported as written";
    } catch (const AutorunManager::AddError& error) {
        ASSERT_TRUE(error.cause);
        EXPECT_NE(std::string(error.cause->what()).find("not UTF-8 text"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(Entry()));

    const std::string program = MakeProgram("bin/Sonari");
    AutorunManager().Add("Sonari", program);
    EXPECT_THROW(AutorunManager().Add("Sonari", command), AutorunManager::AddError);
    EXPECT_EQ(ExecutableOfEntry(), program);
}

// The desktop starts autostart entries through the same loader; a path with
// spaces and shell characters must start exactly that program.
TEST_F(AutorunManagerTest, PathWithSpacesAndSpecialCharactersStartsThatProgram) {
    const std::string program = MakeProgram(std::filesystem::path("My Programs") / "it's \"$HOME\" `x` a\\b;&" / "Sonari app");

    AutorunManager().Add("Sonari", wxString::FromUTF8(program));
    EXPECT_EQ(ExecutableOfEntry(), program);

    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(Entry().c_str());
    ASSERT_NE(info, nullptr);
    GError* error = nullptr;
    // The launch returns without waiting for the script, and error stays null on success, hence
    // the guarded message.
    ASSERT_TRUE(g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error)) << (error ? error->message : "");
    g_object_unref(info);
    // The shell creates the output file empty before printf fills it, so the wait is for content,
    // not for existence.
    MainLoop::RunUntil([&] { return !ReadBytes(Output()).empty(); });
    EXPECT_EQ(ReadBytes(Output()), program);
}

TEST_F(AutorunManagerTest, FailureToWriteIsAnAddErrorNamingAppAndCommand) {
    std::filesystem::create_directories(folder / "config");
    // A plain file in the folder's place makes the write fail even for root, whom missing
    // permissions would not stop.
    WriteBytes(folder / "config" / "autostart", "a file where the folder should be");
    try {
        AutorunManager().Add("Sonari", "/usr/bin/Sonari");
        FAIL() << "no error";
    } catch (const AutorunManager::AddError& error) {
        EXPECT_STREQ(error.what(), "AutorunManager::AddError");
        // get_error_info gives null for a detail that was not attached, so each pointer is
        // asserted before it is dereferenced.
        ASSERT_NE(boost::get_error_info<AppNameInfo>(error), nullptr);
        EXPECT_STREQ(boost::get_error_info<AppNameInfo>(error)->c_str(), "Sonari");
        ASSERT_NE(boost::get_error_info<CommandInfo>(error), nullptr);
        EXPECT_STREQ(boost::get_error_info<CommandInfo>(error)->c_str(), "/usr/bin/Sonari");
        ASSERT_NE(error.cause, nullptr);
        // The cast succeeds only if the cause kept its dynamic type when it was stored in the
        // error.
        EXPECT_NE(dynamic_cast<const Core::SystemError*>(error.cause.get()), nullptr);
    }
}

}  // namespace
