#pragma once

class Application;
class Commands;
class SystemTrayIcon;

// The commands that open windows or end the program.

// One options dialog at a time: a second request while it is open does nothing.
class ShowOptionsCommand {
public:
    explicit ShowOptionsCommand(Application& application) : application(application) {}

    void operator()() { (*this)(0); }
    void operator()(int page);  // 0 General, 1 Hot Keys, 2 Mouse

    Application& application;
    bool shown = false;
};

class ShowMainMenuCommand {
public:
    ShowMainMenuCommand(SystemTrayIcon& trayIcon, Commands& commands) : trayIcon(trayIcon), commands(commands) {}

    void operator()() const;

    SystemTrayIcon& trayIcon;
    Commands& commands;
};

class ShowHelpCommand {
public:
    explicit ShowHelpCommand(Application& application) : application(application) {}

    void operator()() const;

    Application& application;
};

class ShowAboutDialogCommand {
public:
    void operator()() const;
};

// Leaves the main loop at once; the exit hook then tears everything down.
class ExitCommand {
public:
    void operator()() const;
};

// Asks first; a second request while the question is open does nothing.
class ExitWithConfirmCommand {
public:
    void operator()();

    bool asking = false;
};
