#pragma once

// Helpers for tests that drive dialogs on the session's display.

#include <wx/colour.h>
#include <wx/dialog.h>
#include <wx/string.h>

#include <functional>

class wxButton;

namespace DialogTest {

// Lets the toolkit process what is pending (drawing, layout, mapping).
void Settle(int rounds = 20);

// Runs `dialog` modally and calls `act` once it is shown; gives up (ending
// the run with wxID_ABORT) when the dialog never shows. Returns the result.
int RunModal(wxDialog& dialog, const std::function<void()>& act);

// Clicks the middle of `window` with the pointer, as a user would.
void Click(wxWindow& window);

// The button of `parent` whose label, without mnemonics, is `label`.
wxButton* FindButton(wxWindow& parent, const wxString& label);

// The colour the X server shows at a screen position, read with ImageMagick's
// import; an invalid colour when it cannot be read.
wxColour ScreenPixel(const wxPoint& screen);

// Loads the compiled test catalogue `name` as the only one in use; an empty
// name removes every catalogue.
void UseCatalogue(const wxString& name);

}  // namespace DialogTest
