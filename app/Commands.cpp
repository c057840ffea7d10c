#include "app/Commands.h"

#include "app/Application.h"

#include <wx/translation.h>

Commands::Commands(Application& application)
    : updateTrayIcon(*application.trayIcon, *application.volumeControl, *application.trayIcons),
      setVolume10(*application.volumeControl),
      setVolume20(*application.volumeControl),
      setVolume30(*application.volumeControl),
      setVolume40(*application.volumeControl),
      setVolume50(*application.volumeControl),
      setVolume60(*application.volumeControl),
      setVolume70(*application.volumeControl),
      setVolume80(*application.volumeControl),
      setVolume90(*application.volumeControl),
      setVolume100(*application.volumeControl),
      incVolume(application.settings.general.VolumeChangeStep, *application.volumeControl),
      decVolume(application.settings.general.VolumeChangeStep, *application.volumeControl),
      smoothIncVolume(1, *application.volumeControl),
      smoothDecVolume(1, *application.volumeControl),
      muteSound(*application.volumeControl),
      showOptions(application),
      showMainMenu(*application.trayIcon, *this),
      showHelp(application),
      showOnscreenDisplay(application.settings.general.ShowOnScreenDisplay, *application.onscreenDisplay),
      testVolume(application.settings.general.PlaySound) {
    // Kept in the language of this moment, also after a language change.
    trayIconErrorMessage = wxGetTranslation("Can't update icon in system tray.");
}
