// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/IconPicture.h"

#include <windows.h>

// The system picks the image of its default icon size from the group or the
// .ico file; the toolkit's icon takes over the handle and destroys it.
bool LoadIconPicture(wxIcon& icon, const PictureName& picture) {
    const HINSTANCE module = picture.isResource ? GetModuleHandleW(nullptr) : nullptr;
    const UINT flags = LR_DEFAULTSIZE | (picture.isResource ? 0 : LR_LOADFROMFILE);
    const HANDLE handle = LoadImageW(module, picture.name.wc_str(), IMAGE_ICON, 0, 0, flags);
    if (!handle) return false;
    if (!icon.CreateFromHICON(static_cast<WXHICON>(handle))) {
        DestroyIcon(static_cast<HICON>(handle));
        return false;
    }
    return icon.IsOk();
}
