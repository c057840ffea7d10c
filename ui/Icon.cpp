#include "ui/Icon.h"

#include "core/ErrorInfo.h"
#include "ui/IconPicture.h"

namespace {

Core::ErrorString ErrorName(const wxString& name) { return Core::ErrorString(name.utf8_string()); }

}  // namespace

std::shared_ptr<wxIcon> Icon::Create(const wxString& name) {
    std::shared_ptr<wxIcon> icon;
    bool loaded = false;
    try {
        icon = std::make_shared<wxIcon>();
        loaded = LoadIconPicture(*icon, ParsePictureName(name));
    } catch (const std::exception&) {
        CreateError error;
        Core::SetCauseFromStdException(error);
        error << NameInfo(ErrorName(name));
        throw error;
    }
    if (!loaded || !icon->IsOk()) {
        CreateError error;
        error << NameInfo(ErrorName(name));
        throw error;
    }
    return icon;
}

void Icon::Load(std::shared_ptr<wxIcon>& icon, const wxString& name) {
    try {
        if (!icon) icon = std::make_shared<wxIcon>();
    } catch (const std::exception&) {
        LoadError error;
        Core::SetCauseFromStdException(error);
        error << NameInfo(ErrorName(name));
        throw error;
    }
    wxIcon loaded;
    if (!LoadIconPicture(loaded, ParsePictureName(name))) {
        LoadError error;
        error << NameInfo(ErrorName(name));
        throw error;
    }
    // Assigning into the shared object, not replacing the pointer, is what
    // lets every holder see the new picture.
    *icon = loaded;
}
