// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/linux/DesktopEntry.h"

#include <glib.h>

#include <gtest/gtest.h>

namespace {

// Undoes the three layers the way a desktop does: string escapes (GKeyFile),
// then the quoting (shell rules, which the format follows), then "%%".
std::string ExecutableFromExec(const std::string& value) {
    // The value has to fit on one line: a raw line feed in it would end the Exec key early, so it
    // must arrive here already escaped.
    const std::string text = "[Desktop Entry]\nExec=" + value + "\n";
    GKeyFile* file = g_key_file_new();
    EXPECT_TRUE(g_key_file_load_from_data(file, text.c_str(), text.size(), G_KEY_FILE_NONE, nullptr));
    gchar* exec = g_key_file_get_string(file, "Desktop Entry", "Exec", nullptr);
    g_key_file_free(file);
    gint argc = 0;
    gchar** argv = nullptr;
    EXPECT_TRUE(g_shell_parse_argv(exec, &argc, &argv, nullptr));
    g_free(exec);
    EXPECT_EQ(argc, 1);
    // EXPECT_EQ lets the function go on after a mismatch, so an empty argv must not be indexed.
    std::string executable = argc > 0 ? argv[0] : "";
    g_strfreev(argv);
    // The search resumes behind the percent sign that was kept, so "%%%%" becomes "%%" and not
    // "%".
    for (std::size_t at = executable.find("%%"); at != std::string::npos; at = executable.find("%%", at + 1))
        executable.erase(at, 1);
    return executable;
}

TEST(DesktopEntry, ExecQuotesEveryPathSoItParsesBackToItself) {
    const char* paths[] = {
        "/usr/bin/Sonari",
        "/home/user/My Programs/Sonari",
        "/opt/a\"b/c'd/e`f/$HOME/g\\h/Sonari",
        "/opt/100% sure/Sonari",
        "/opt/tab\there/new\nline/Sonari",
        "/opt/;&|<>~*?#()/Sonari",
        "/opt/Grüße/Sonari",
    };
    for (const char* path : paths) EXPECT_EQ(ExecutableFromExec(QuoteDesktopEntryExec(path)), path) << path;
}

TEST(DesktopEntry, ExecEscapesAsTheSpecificationsExamplesDo) {
    EXPECT_EQ(QuoteDesktopEntryExec("/a b"), "\"/a b\"");
    // The key file layer turns the four backslashes into two, and the quoting layer turns those
    // into the one in the path.
    EXPECT_EQ(QuoteDesktopEntryExec("/a\\b"), "\"/a\\\\\\\\b\"");  // four backslashes in the file
    // Only the backslash is doubled for the key file: \\$ is read as \$, which the quoting rules
    // turn into a plain $.
    EXPECT_EQ(QuoteDesktopEntryExec("/a$b"), "\"/a\\\\$b\"");
    EXPECT_EQ(QuoteDesktopEntryExec("/a%b"), "\"/a%%b\"");
}

TEST(DesktopEntry, NamesTheProgramItsIconAndStartsItWithoutATerminal) {
    // TryExec holds the bare path while Exec is quoted, because only Exec is parsed as a command
    // line.
    EXPECT_EQ(MakeAutostartDesktopEntry("Sonari", "/usr/bin/sonari"),
              "[Desktop Entry]\nType=Application\nName=Sonari\n"
              "Comment=Control the master volume from the notification area, with hot keys and an on-screen display\n"
              "Icon=org.sonari.Sonari\nTryExec=/usr/bin/sonari\nExec=\"/usr/bin/sonari\"\nTerminal=false\n");
}

}  // namespace
