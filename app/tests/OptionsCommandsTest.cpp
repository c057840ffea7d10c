// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/Commands.h"
#include "app/OptionsCommands.h"
#include "input/HotKey.h"
#include "input/HotKeyList.h"
#include "testing/BlockedAutostart.h"
#include "testing/wx/ModalDialogs.h"
#include "ui/ErrorDialog.h"
#include "ui/OnscreenDisplay.h"
#include "settings/LanguageList.h"
#include "settings/Wx28Languages.h"
#include "ui/options/GeneralPage.h"
#include "ui/options/HotKeysPage.h"
#include "ui/options/OptionsDialog.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/spinctrl.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A real Application in the session: real hot keys, sound server and tray.
// The options commands reach it as the show-options command does.
class OptionsCommandsTest : public testing::Test {
protected:
    // One Application serves the whole suite, so what a test changes in it is seen by the tests
    // after it. The folder and the version file must exist before it is constructed.
    static void SetUpTestSuite() {
        const fs::path folder = ConfigFile().GetDirectory();
        fs::create_directories(folder);
        std::ofstream(folder / "version") << "0x10007\n";  // no first-start help window
        application.emplace();
    }
    static void TearDownTestSuite() { application.reset(); }

    void SetUp() override {
        // Without a file at the start, its existence after an apply shows that the apply saved.
        fs::remove(ConfigPath());
        dialog = std::make_unique<OptionsDialog>();
        FillOptionsDialog(Targets(), *dialog);
        snapshot = Settings();
    }
    // Only the settings are put back. Steps held by the commands and hot keys in force stay
    // changed unless the test itself resets them.
    void TearDown() override {
        dialog.reset();
        Settings() = snapshot;
    }

    static Commands& AppCommands() { return application->GetCommands(); }
    static const OptionsTargets& Targets() { return AppCommands().showOptions.targets; }
    static Config& Settings() { return Targets().settings; }
    // The application's file: the same default location.
    static ConfigFile File() { return ConfigFile(); }
    static fs::path ConfigPath() { return File().GetPath(); }
    // Makes a new command on each call, working on whichever dialog the fixture holds at that
    // moment.
    bool Apply() { return ApplyOptionsCommand(Targets(), *dialog)(); }

    // An optional lets the suite decide when the Application is built and destroyed, instead of
    // leaving that to static initialisation and program exit.
    static inline std::optional<Application> application;
    std::unique_ptr<OptionsDialog> dialog;
    Config snapshot;
};

TEST_F(OptionsCommandsTest, ApplyingWithoutChangesWritesNothing) {
    EXPECT_TRUE(Apply());
    EXPECT_FALSE(fs::exists(ConfigPath()));
}

// English (United States) needs no catalogue, and the page shows it as the
// built-in English: left as it is, it stays what it was.
TEST_F(OptionsCommandsTest, AnEnglishVariantShownAsEnglishIsNoChange) {
    const Wx28Language* english = FindWx28LanguageByLocale("en_US");
    ASSERT_TRUE(english);
    const int unitedStates = english->code;
    // Were the two the same, the test would pass without showing anything.
    ASSERT_NE(unitedStates, GetBuiltInLanguage().id);
    Settings().general.LanguageId = unitedStates;
    // The dialog from SetUp was filled before the language changed, so a new one has to be filled.
    dialog = std::make_unique<OptionsDialog>();
    FillOptionsDialog(Targets(), *dialog);
    EXPECT_EQ(GetBuiltInLanguage().id, dialog->General().GetSelectedLanguageId());
    EXPECT_TRUE(Apply());
    // The page reports the built-in id, yet the setting must keep the variant: what the page shows
    // must not be written back as if the user had chosen it.
    EXPECT_EQ(unitedStates, Settings().general.LanguageId);
    EXPECT_FALSE(fs::exists(ConfigPath()));
}

TEST_F(OptionsCommandsTest, ApplyingTheStepAloneSavesItAndTheCommandsUseIt) {
    dialog->General().VolumeChangeStepControl().SetValue(7);
    EXPECT_TRUE(Apply());
    EXPECT_TRUE(fs::exists(ConfigPath()));
    EXPECT_EQ(7, Settings().general.VolumeChangeStep);
    EXPECT_EQ(7, AppCommands().incVolume.step);
    EXPECT_EQ(7, AppCommands().decVolume.step);
    // The smooth command has a step of its own, which the option must not touch.
    EXPECT_EQ(1, AppCommands().smoothIncVolume.step);
    // Loads the file again, so this checks what was written and not just what is in memory.
    EXPECT_EQ(7, File().Load().general.VolumeChangeStep);
    // The commands belong to the shared Application and TearDown does not reset them.
    AppCommands().incVolume.step = AppCommands().decVolume.step = snapshot.general.VolumeChangeStep;
}

TEST_F(OptionsCommandsTest, AFailedAutorunWriteStopsTheApplyAndSavesNothing) {
    if (BlockedAutostart::Impossibility()) GTEST_SKIP() << BlockedAutostart::Impossibility();
    const BlockedAutostart blocked;
    // Starting from false makes ticking the box a real change. The snapshot is taken again so that
    // the comparison below and TearDown use this state.
    Settings().general.AutorunAtStartup = false;
    snapshot = Settings();
    dialog->General().AutorunBox().SetValue(true);
    // A second, harmless change: it must not be kept either when the autorun write fails.
    dialog->General().VolumeChangeStepControl().SetValue(9);

    // Every error dialog is closed as soon as it is up, and counted.
    GuiDriver::WhenModal<ErrorDialog> closer([](ErrorDialog& error) { error.EndModal(wxID_OK); });
    EXPECT_FALSE(Apply());
    // Exactly one dialog: the failure is reported, and reported once.
    EXPECT_EQ(1, closer.Count());
    EXPECT_FALSE(Settings().general.AutorunAtStartup);
    EXPECT_EQ(snapshot.general.VolumeChangeStep, Settings().general.VolumeChangeStep);
    EXPECT_FALSE(fs::exists(ConfigPath()));
}

// A folder where the file should be: no rename can replace it, not even the superuser's.
TEST_F(OptionsCommandsTest, AFailedSaveIsShownWithThePathAndTheApplyFails) {
    // Creates a folder under the file's own name, not just the folders above it.
    fs::create_directories(ConfigPath());
    dialog->General().VolumeChangeStepControl().SetValue(9);

    std::vector<wxString> shown;
    GuiDriver::WhenModal<ErrorDialog> closer([&](ErrorDialog& error) {
        shown.push_back(error.GetMessage());
        error.EndModal(wxID_OK);
    });
    EXPECT_FALSE(Apply()) << "the dialog must stay open on OK";
    // Stops the test here when nothing was shown, as the next line reads the first message.
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("Can't save settings to \"" + ConfigPath().string() + "\".", shown[0].utf8_string());
    EXPECT_TRUE(fs::is_directory(ConfigPath()));
    fs::remove(ConfigPath());
    // Puts the step back whether or not the failed apply had already handed it to the commands.
    AppCommands().incVolume.step = AppCommands().decVolume.step = snapshot.general.VolumeChangeStep;
}

// Follows one hot key from the page to the list in force, the settings and the file, then back to
// its default.
TEST_F(OptionsCommandsTest, APendingHotKeyIsInstalledAndSaved) {
    const KeySequence chosen(Modifiers(Modifiers::Ctrl | Modifiers::Alt | Modifiers::Shift), VirtualKey(0x4B));  // K
    dialog->HotKeys().SetHotKey(ShowOptions, std::make_shared<HotKey>(chosen));
    EXPECT_TRUE(Apply());
    ASSERT_TRUE(Targets().hotKeys.GetHotKey(ShowOptions));
    EXPECT_EQ(chosen, Targets().hotKeys.GetHotKey(ShowOptions)->GetKeySequence());
    EXPECT_EQ(chosen, Settings().hotKeys[ShowOptions]);
    EXPECT_TRUE(dialog->HotKeys().GetPendingHotKeys().empty());
    EXPECT_EQ(HotKeysPage::Registered, dialog->HotKeys().GetHotKeyState(ShowOptions));
    EXPECT_EQ(chosen, File().Load().hotKeys[ShowOptions]);

    // Back to the default, through the restore command and another apply.
    RestoreDefaultHotKeysCommand(Targets().hotKeys, dialog->HotKeys())();
    // Restoring only changes the page: the default waits as pending until the next apply. One
    // entry is pending because only this hot key differs from its default.
    EXPECT_EQ(HotKeysPage::Modified, dialog->HotKeys().GetHotKeyState(ShowOptions));
    EXPECT_EQ(1u, dialog->HotKeys().GetPendingHotKeys().size());
    EXPECT_TRUE(Apply());
    EXPECT_EQ(GetDefaultHotKeys()[ShowOptions], Targets().hotKeys.GetHotKey(ShowOptions)->GetKeySequence());
}

// Needs the default hot keys in force in the shared Application, which is why the test before it
// ends by applying them again.
TEST_F(OptionsCommandsTest, RestoringWhileEveryDefaultIsInForceLeavesNothingPending) {
    RestoreDefaultHotKeysCommand(Targets().hotKeys, dialog->HotKeys())();
    EXPECT_TRUE(dialog->HotKeys().GetPendingHotKeys().empty());
    for (std::size_t id = 0; id < HotKeyCount; ++id) {
        EXPECT_EQ(HotKeysPage::Registered, dialog->HotKeys().GetHotKeyState(static_cast<HotKeyIds>(id))) << id;
    }
}

// The value passed to the command is for that one showing; the base alpha must come out the same,
// not merely close.
TEST_F(OptionsCommandsTest, APreviewLeavesTheTransparencyInForceExactly) {
    OnscreenDisplay& display = Targets().onscreenDisplay;
    const std::uint8_t before = display.GetBaseAlpha();
    AppCommands().showOnscreenDisplay(static_cast<std::uint8_t>(73));
    EXPECT_EQ(before, display.GetBaseAlpha());
    // The display belongs to the shared Application, so it is hidden before the next test.
    display.Hide();
}

}  // namespace
