#include "app/Application.h"
#include "app/Commands.h"
#include "app/OptionsCommands.h"
#include "input/HotKey.h"
#include "input/HotKeyList.h"
#include "testing/wx/ModalDialogs.h"
#include "ui/ErrorDialog.h"
#include "ui/OnscreenDisplay.h"
#include "ui/options/GeneralPage.h"
#include "ui/options/HotKeysPage.h"
#include "ui/options/OptionsDialog.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/spinctrl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

// A real Application in the session: real hot keys, sound server and tray.
class OptionsCommandsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const fs::path folder = ConfigFile().GetDirectory();
        fs::create_directories(folder);
        std::ofstream(folder / "version") << "0x10007\n";  // no first-start help window
        application.emplace();
    }
    static void TearDownTestSuite() { application.reset(); }

    void SetUp() override {
        fs::remove(ConfigPath());
        dialog = std::make_unique<OptionsDialog>();
        FillOptionsDialog(*application, *dialog);
        snapshot = application->settings;
    }
    void TearDown() override {
        dialog.reset();
        application->settings = snapshot;
    }

    static fs::path ConfigPath() { return application->configFile.GetPath(); }
    bool Apply() { return ApplyOptionsCommand(*application, *dialog)(); }

    static inline std::optional<Application> application;
    std::unique_ptr<OptionsDialog> dialog;
    Config snapshot;
};

TEST_F(OptionsCommandsTest, ApplyingWithoutChangesWritesNothing) {
    EXPECT_TRUE(Apply());
    EXPECT_FALSE(fs::exists(ConfigPath()));
}

TEST_F(OptionsCommandsTest, ApplyingTheStepAloneSavesItAndTheCommandsUseIt) {
    dialog->General().VolumeChangeStepControl().SetValue(7);
    EXPECT_TRUE(Apply());
    EXPECT_TRUE(fs::exists(ConfigPath()));
    EXPECT_EQ(7, application->settings.general.VolumeChangeStep);
    EXPECT_EQ(7, application->commands->incVolume.step);
    EXPECT_EQ(7, application->commands->decVolume.step);
    EXPECT_EQ(1, application->commands->smoothIncVolume.step);
    EXPECT_EQ(7, application->configFile.Load().general.VolumeChangeStep);
    application->commands->incVolume.step = application->commands->decVolume.step = snapshot.general.VolumeChangeStep;
}

TEST_F(OptionsCommandsTest, AFailedAutorunWriteStopsTheApplyAndSavesNothing) {
    // An autostart "folder" that is a file cannot take the entry.
    const fs::path autostart = fs::path(std::getenv("XDG_CONFIG_HOME")) / "autostart";
    fs::remove_all(autostart);
    std::ofstream(autostart) << "not a folder";
    application->settings.general.AutorunAtStartup = false;
    snapshot = application->settings;
    dialog->General().AutorunBox().SetValue(true);
    dialog->General().VolumeChangeStepControl().SetValue(9);

    // Every error dialog is closed as soon as it is up, and counted.
    GuiDriver::WhenModal<ErrorDialog> closer([](ErrorDialog& error) { error.EndModal(wxID_OK); });
    EXPECT_FALSE(Apply());
    EXPECT_EQ(1, closer.Count());
    EXPECT_FALSE(application->settings.general.AutorunAtStartup);
    EXPECT_EQ(snapshot.general.VolumeChangeStep, application->settings.general.VolumeChangeStep);
    EXPECT_FALSE(fs::exists(ConfigPath()));
    fs::remove(autostart);
}

TEST_F(OptionsCommandsTest, APendingHotKeyIsInstalledAndSaved) {
    const KeySequence chosen(Modifiers(Modifiers::Ctrl | Modifiers::Alt | Modifiers::Shift), VirtualKey(0x4B));  // K
    dialog->HotKeys().SetHotKey(ShowOptions, std::make_shared<HotKey>(chosen));
    EXPECT_TRUE(Apply());
    ASSERT_TRUE(application->hotKeys->GetHotKey(ShowOptions));
    EXPECT_EQ(chosen, application->hotKeys->GetHotKey(ShowOptions)->GetKeySequence());
    EXPECT_EQ(chosen, application->settings.hotKeys[ShowOptions]);
    EXPECT_TRUE(dialog->HotKeys().GetPendingHotKeys().empty());
    EXPECT_EQ(HotKeysPage::Registered, dialog->HotKeys().GetHotKeyState(ShowOptions));
    EXPECT_EQ(chosen, application->configFile.Load().hotKeys[ShowOptions]);

    // Back to the default, through the restore command and another apply.
    RestoreDefaultHotKeysCommand(*application, dialog->HotKeys())();
    EXPECT_EQ(HotKeysPage::Modified, dialog->HotKeys().GetHotKeyState(ShowOptions));
    EXPECT_EQ(1u, dialog->HotKeys().GetPendingHotKeys().size());
    EXPECT_TRUE(Apply());
    EXPECT_EQ(GetDefaultHotKeys()[ShowOptions], application->hotKeys->GetHotKey(ShowOptions)->GetKeySequence());
}

TEST_F(OptionsCommandsTest, RestoringWhileEveryDefaultIsInForceLeavesNothingPending) {
    RestoreDefaultHotKeysCommand(*application, dialog->HotKeys())();
    EXPECT_TRUE(dialog->HotKeys().GetPendingHotKeys().empty());
    for (std::size_t id = 0; id < HotKeyCount; ++id) {
        EXPECT_EQ(HotKeysPage::Registered, dialog->HotKeys().GetHotKeyState(static_cast<HotKeyIds>(id))) << id;
    }
}

TEST_F(OptionsCommandsTest, APreviewLeavesTheTransparencyInForceExactly) {
    OnscreenDisplay& display = *application->onscreenDisplay;
    const std::uint8_t before = display.GetBaseAlpha();
    application->commands->showOnscreenDisplay(static_cast<std::uint8_t>(73));
    EXPECT_EQ(before, display.GetBaseAlpha());
    display.Hide();
}

}  // namespace
