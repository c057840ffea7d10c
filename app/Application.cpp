#include "app/Application.h"

#include "app/ProductInfo.h"

#include <wx/app.h>
#include <wx/intl.h>

Application::Application() {
    // Building starts once the interface language is set up; from here on every
    // failure is reported as one error whose cause tells what went wrong.
    Core::WrapFailures<CreateError>([this] { Construct(); });
}

Application::~Application() = default;

void Application::Construct() {
    wxTheApp->SetAppName(ProductName);
    // A tray program has no main window; closing a dialog must not end it.
    wxTheApp->SetExitOnFrameDelete(false);
}
