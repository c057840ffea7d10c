// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include "app/Commands.h"
#include "app/LayoutDirection.h"
#include "app/ProductInfo.h"
#include "app/VersionRecord.h"
#include "audio/VolumeBackend.h"
#include "audio/VolumeControl.h"
#include "core/GuiThread.h"
#include "input/DesktopShortcuts.h"
#include "input/HotKeyList.h"
#include "input/MouseHook.h"
#include "settings/AutorunManager.h"
#include "settings/ExecutablePath.h"
#include "settings/PathText.h"
#include "ui/DesktopTrayItem.h"
#include "ui/OnscreenDisplay.h"
#include "ui/SystemTrayIcon.h"
#include "ui/TrayIconList.h"
#include "ui/dialogs/NonregisteredHotKeysDialog.h"

#include <wx/app.h>
#include <wx/settings.h>

#include <functional>

Application::Application() {
    DesktopTrayItem::ConnectEarly();  // while the settings and the sound server are read
    SetLanguage(0);  // the system's language until the settings say otherwise
    // From here on every failure is reported as one error whose cause tells what went wrong.
    Core::WrapFailures<CreateError>([this] { Construct(); });
}

Application::~Application() = default;

Commands& Application::GetCommands() noexcept { return *commands; }

void Application::Construct() {
    wxTheApp->SetAppName(ProductName);
    // A tray program has no main window; closing a dialog must not end it.
    wxTheApp->SetExitOnFrameDelete(false);

    settings = configFile.Load();
    // Settings that name the system's language keep the one set up above:
    // setting it up again would cost as much as the first time.
    if (settings.general.LanguageId != GetUserLanguageId()) SetLanguage(settings.general.LanguageId);
    CreateObjects();
    ConnectSignals();
    try {
        if (settings.general.AutorunAtStartup) {
            EnableAutorun();
        } else {
            DisableAutorun();
        }
    } catch (...) {
        // Start-up goes on without the autostart entry.
    }
    RunStartUpActions();
}

void Application::CreateObjects() {
    // Where the platform builds the volume backend on a thread of its own,
    // the sound system is waited for there while the toolkit loads its theme,
    // which the tray icon would otherwise wait for.
    auto pendingBackend = StartCreatingVolumeBackend();
    trayIcons = std::make_shared<TrayIconList>(settings.general.ShowPercentageInTrayIcon);
    wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);  // loads the theme

    volumeControl = std::make_shared<VolumeControl>(pendingBackend.get());
    const bool muted = volumeControl->IsMuted();
    const unsigned level = volumeControl->GetLevel();
    trayIcon = std::make_shared<SystemTrayIcon>(muted ? trayIcons->GetMutedIcon() : trayIcons->GetIcon(level),
                                                ProductName, settings.general.DisplayTrayIcon);

    hotKeys = std::make_shared<HotKeyList>();
    for (std::size_t id = 0; id < HotKeyCount; ++id) {
        // A key another program holds leaves its id without a hot key.
        hotKeys->Assign(static_cast<HotKeyIds>(id), settings.hotKeys.keys[id]);
    }
    desktopShortcuts = std::make_unique<DesktopShortcuts>(
        [this](HotKeyIds id) { hotKeys->ReportPressed(id); },
        [this](const std::vector<HotKeyIds>& unbound) { WarnOfUnboundShortcuts(unbound); });
    desktopShortcutKeys = settings.hotKeys.keys;
    desktopShortcuts->Bind(desktopShortcutKeys);

    mouseHook = &MouseHook::Instance();
    mouseHook->IsMouseEnabled = settings.mouse.IsMouseEnabled;
    mouseHook->Modifiers = settings.mouse.Modifiers;
    mouseHook->UseMouseButtons = settings.mouse.UseMouseButtons;

    onscreenDisplay.reset(new OnscreenDisplay(muted, static_cast<int>(level)));
    onscreenDisplay->SetTransparency(settings.general.OnScreenTransparency);

    commands = std::make_shared<Commands>(*this, settings, *trayIcons, *volumeControl, *trayIcon, *hotKeys,
                                          *onscreenDisplay, *mouseHook);
}

void Application::ConnectSignals() {
    Commands& c = *commands;
    volumeControl->ConnectLevelChanged(std::ref(c.updateTrayIcon));
    volumeControl->ConnectSoundMuted(std::ref(c.updateTrayIcon));
    volumeControl->ConnectLevelChanged(std::ref(c.showOnscreenDisplay));
    volumeControl->ConnectSoundMuted(std::ref(c.showOnscreenDisplay));
    volumeControl->ConnectLevelChanged(std::ref(c.testVolume));
    volumeControl->ConnectSoundMuted(std::ref(c.testVolume));

    hotKeys->ConnectPressed(IncVolume, std::ref(c.incVolume));
    hotKeys->ConnectPressed(DecVolume, std::ref(c.decVolume));
    for (std::size_t index = 0; index < c.setVolume.size(); ++index) {
        hotKeys->ConnectPressed(static_cast<HotKeyIds>(SetVolume10 + index), std::ref(c.setVolume[index]));
    }
    hotKeys->ConnectPressed(MuteSound, std::ref(c.muteSound));
    hotKeys->ConnectSmoothIncVolumePressed(std::ref(c.smoothIncVolume));
    hotKeys->ConnectSmoothDecVolumePressed(std::ref(c.smoothDecVolume));

    mouseHook->ConnectLeftButtonClicked(std::ref(c.incVolume));
    mouseHook->ConnectMiddleButtonClicked(std::ref(c.muteSound));
    mouseHook->ConnectRightButtonClicked(std::ref(c.decVolume));
    mouseHook->ConnectWheelScrolledUp(std::ref(c.incVolume));
    mouseHook->ConnectWheelScrolledDown(std::ref(c.decVolume));

    hotKeys->ConnectPressed(ShowOptions, [&c] { c.showOptions(0); });
    hotKeys->ConnectPressed(Exit, std::ref(c.exitWithConfirm));
    hotKeys->ConnectPressed(NextOutputDevice, std::ref(c.nextOutputDevice));
    trayIcon->ConnectLeftButtonDown([&c] { c.showOptions(0); });
    trayIcon->ConnectMenuRequested(std::ref(c.showMainMenu));
    trayIcon->ConnectWheelScrolledUp(std::ref(c.incVolume));
    trayIcon->ConnectWheelScrolledDown(std::ref(c.decVolume));
}

void Application::Perform(const RemoteRequest& request) {
    Commands& c = *commands;
    switch (request.action) {
        case RemoteRequest::Action::VolumeUp:
            c.incVolume();
            break;
        case RemoteRequest::Action::VolumeDown:
            c.decVolume();
            break;
        case RemoteRequest::Action::SetVolume:
            SetVolumeCommand(request.level, *volumeControl)();
            break;
        case RemoteRequest::Action::ToggleMute:
            c.muteSound();
            break;
        case RemoteRequest::Action::Options:
            c.showOptions(0);
            break;
        case RemoteRequest::Action::Quit:
            break;
    }
}

void Application::RunStartUpActions() {
    if (IsNewVersionInstalled()) commands->showHelp();

    std::vector<wxString> unregistered;
    for (std::size_t id = 0; id < HotKeyCount; ++id) {
        if (!hotKeys->GetHotKey(static_cast<HotKeyIds>(id))) {
            unregistered.push_back(GetTranslatedHotKeyDescription(static_cast<HotKeyIds>(id)));
        }
    }
    if (!unregistered.empty() && ShowNonregisteredHotKeysDialog(unregistered)) commands->showOptions(1);
}

// Out of the bus's callback, so the dialog's loop does not run inside it;
// one warning at a time, however often the desktop answers.
void Application::WarnOfUnboundShortcuts(const std::vector<HotKeyIds>& unbound) {
    std::vector<wxString> names;
    for (const HotKeyIds id : unbound) names.push_back(GetTranslatedHotKeyDescription(id));
    const std::weak_ptr<int> alive = lifetime;
    GuiThread::PostWhileAlive(alive, [this, names, alive] {
        if (warningOfUnbound) return;
        warningOfUnbound = true;
        const bool edit = ShowNonregisteredHotKeysDialog(names);
        if (alive.expired()) return;
        warningOfUnbound = false;
        if (edit) commands->showOptions(1);
    });
}

void Application::SetLanguage(int languageId) noexcept {
    locale.Set(languageId, settings.general.LanguagesPath);
    FollowInterfaceDirection(locale.IsRightToLeft());
}

void Application::SaveSettings() {
    // Edited hot keys are asked of the desktop again.
    if (settings.hotKeys.keys != desktopShortcutKeys) {
        desktopShortcutKeys = settings.hotKeys.keys;
        desktopShortcuts->Bind(desktopShortcutKeys);
    }
    configFile.Save(settings);
}

void Application::EnableAutorun() {
    Core::WrapFailuresOf<EnableAutorunError, AutorunManager::Error>([] {
        AutorunManager autorun;
        autorun.Add(ProductName, wxString(WideFromPath(GetExecutablePath())));
    });
}

void Application::DisableAutorun() {
    // Removing reports nothing; only a registration place that cannot be opened fails.
    Core::WrapFailuresOf<EnableAutorunError, AutorunManager::CreateError>([] {
        AutorunManager autorun;
        autorun.Remove(ProductName);
    });
}
