#pragma once

#include "core/Error.h"

#include <memory>

class wxLocale;

// The central object: owns the settings and every long-lived object of the
// program and connects them. Any failure while it is built, after the
// interface language is set up, becomes Application::CreateError.
class Application {
public:
    SONARI_ERROR(Application, Error, Core::RuntimeError);
    SONARI_ERROR(Application, CreateError, Error);
    SONARI_ERROR(Application, EnableAutorunError, Error);

    Application();
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    void Construct();

    std::unique_ptr<wxLocale> locale_;
};
