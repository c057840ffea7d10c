// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pieces the demo programs share to show windows and save their screenshots.

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/translation.h>

class wxTopLevelWindow;

// Loads one catalogue file as the translation of every domain asked for.
class CatalogueFile : public wxTranslationsLoader {
public:
    explicit CatalogueFile(wxString path) : path_(std::move(path)) {}
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override;
    wxArrayString GetAvailableTranslations(const wxString&) const override { return wxArrayString(1, "de"); }

private:
    wxString path_;
};

// Makes the catalogue file the interface's translation, as if it were German.
void UseCatalogue(const wxString& path);

// The screenshot demos' start: "OUTPUT_FOLDER [CATALOGUE.mo]" on the command
// line, the toolkit started without our arguments, the catalogue in use. The
// folder, or empty after printing why the start failed.
wxString StartScreenshotDemo(int argc, char** argv);

// Runs the toolkit's events for a while: windows map, lay out and paint.
void Settle(int milliseconds);

// Shows the window, saves what the screen shows of it to `file` with
// ImageMagick's import, hides it again; prints the outcome.
bool Capture(wxTopLevelWindow& window, const wxString& file);

// Saves the whole screen to `file`, for windows the toolkit does not own
// (the native message box); prints the outcome.
bool CaptureScreen(const wxString& file);
