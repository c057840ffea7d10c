// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs/Dialog.h"

#include <wx/bitmap.h>
#include <wx/icon.h>

class ImageLabel;
class TextLabel;

// A painted dialog with a picture on the left and a bold header above a
// message on the right. Each part is made when first set; Layout arranges
// whichever parts exist.
class MessageDialog : public Dialog {
public:
    SONARI_ERROR(MessageDialog, SetImageError, Dialog::Error);
    SONARI_ERROR(MessageDialog, SetHeaderError, Dialog::Error);
    SONARI_ERROR(MessageDialog, SetMessageError, Dialog::Error);
    SONARI_ERROR(MessageDialog, SetHeaderColorError, Dialog::Error);

    explicit MessageDialog(const wxString& title);

    void SetImage(const wxIcon& icon);
    void SetImage(const wxBitmap& bitmap);
    void SetHeader(const wxString& text);
    void SetMessage(const wxString& text);
    void SetHeaderColor(unsigned char red, unsigned char green, unsigned char blue,
                        unsigned char alpha = wxALPHA_OPAQUE);

    // Arranges the parts and fits the dialog to them; call once, after the
    // parts and the buttons are set. Later calls (the toolkit's, on resizing)
    // only lay the arranged parts out again.
    bool Layout() override;

    ImageLabel* GetImageLabel() const noexcept { return image_; }
    TextLabel* GetHeaderLabel() const noexcept { return header_; }
    TextLabel* GetMessageLabel() const noexcept { return message_; }

private:
    TextLabel& Header();

    ImageLabel* image_ = nullptr;
    TextLabel* header_ = nullptr;
    TextLabel* message_ = nullptr;
    bool arranged_ = false;
};
