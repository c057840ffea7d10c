// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Icon.h"

#include "core/ErrorInfo.h"
#include "ui/IconPicture.h"

namespace {

// Attaches the icon's name to an error of Icon.
struct Named {
    const wxString& name;
    void operator()(Core::Error& error) const { error << NameInfo(Core::ErrorString(name.utf8_string())); }
};

}  // namespace

std::shared_ptr<wxIcon> Icon::Create(const wxString& name) {
    auto icon = Core::WrapFailuresOf<CreateError, std::exception>(
        [&] {
            auto created = std::make_shared<wxIcon>();
            const bool loaded = LoadIconPicture(*created, ParsePictureName(name)) && created->IsOk();
            return loaded ? created : nullptr;
        },
        Named{name});
    if (!icon) {
        CreateError error;
        Named{name}(error);
        throw error;
    }
    return icon;
}

void Icon::Load(std::shared_ptr<wxIcon>& icon, const wxString& name) {
    if (!icon) {
        icon = Core::WrapFailuresOf<LoadError, std::exception>([] { return std::make_shared<wxIcon>(); }, Named{name});
    }
    wxIcon loaded;
    if (!LoadIconPicture(loaded, ParsePictureName(name))) {
        LoadError error;
        Named{name}(error);
        throw error;
    }
    // Assigning into the shared object, not replacing the pointer, is what
    // lets every holder see the new picture.
    *icon = loaded;
}
