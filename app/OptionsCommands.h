#pragma once

class Application;
class HotKeysPage;
class OptionsDialog;

// The commands that live only while the options dialog is open.

// Applies the dialog's settings in order; stops at the first failure, reports
// it, and saves whatever changed before it. True when everything was applied.
class ApplyOptionsCommand {
public:
    ApplyOptionsCommand(Application& application, OptionsDialog& optionsDialog)
        : application(application), optionsDialog(optionsDialog) {}

    bool operator()() const;

    Application& application;
    OptionsDialog& optionsDialog;
};

// Lets the user capture a new hot key for the selected row.
class EditHotKeyCommand {
public:
    explicit EditHotKeyCommand(HotKeysPage& hotKeysPage) : hotKeysPage(hotKeysPage) {}

    void operator()() const;

    HotKeysPage& hotKeysPage;
};

// Puts the default hot keys on the page, pending where they differ from those in force.
class RestoreDefaultHotKeysCommand {
public:
    RestoreDefaultHotKeysCommand(Application& application, HotKeysPage& hotKeysPage)
        : application(application), hotKeysPage(hotKeysPage) {}

    void operator()() const;

    Application& application;
    HotKeysPage& hotKeysPage;
};

// Fills the open dialog from the settings in force and connects its commands.
void FillOptionsDialog(Application& application, OptionsDialog& dialog);
