// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ConfigArchive.h"

#include "settings/ConfigLimits.h"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/version.hpp>

#include <iterator>
#include <locale>
#include <span>
#include <sstream>
#include <stdexcept>

// Class versions: each added its fields at the end, so older files still load.
BOOST_CLASS_VERSION(Config, 1)
BOOST_CLASS_VERSION(GeneralConfig, 4)
BOOST_CLASS_VERSION(HotKeysConfig, 1)
BOOST_CLASS_VERSION(MouseConfig, 1)
BOOST_CLASS_TRACKING(Config, boost::serialization::track_never)
BOOST_CLASS_TRACKING(GeneralConfig, boost::serialization::track_never)
BOOST_CLASS_TRACKING(HotKeysConfig, boost::serialization::track_never)
BOOST_CLASS_TRACKING(MouseConfig, boost::serialization::track_never)

namespace {

using boost::serialization::make_nvp;

// The library checks an end tag by reading the expected name at the index of
// the parsed tag's length, past the name's end when the tag is longer. Names
// therefore live in zero-filled buffers, and input whose end tags are longer
// than the buffers is cut before such a tag (the check would reject the tag
// anyway, so what is read stays the same).
constexpr std::size_t MaxTagLength = 63;

struct ElementName {
    char text[MaxTagLength + 1];
    operator const char*() const noexcept { return text; }
};

constexpr ElementName ConfigName{"Config"}, GeneralName{"General"}, HotKeysName{"HotKeys"}, MouseName{"Mouse"},
    AutorunAtStartupName{"AutorunAtStartup"}, DisplayTrayIconName{"DisplayTrayIcon"}, LanguageIdName{"LanguageId"},
    PlaySoundName{"PlaySound"}, ShowOnScreenDisplayName{"ShowOnScreenDisplay"},
    OnScreenTransparencyName{"OnScreenTransparency"}, VolumeChangeStepName{"VolumeChangeStep"},
    ShowPercentageInTrayIconName{"ShowPercentageInTrayIcon"}, ModifiersName{"Modifiers"},
    VirtualKeyName{"VirtualKey"}, IsMouseEnabledName{"IsMouseEnabled"}, UseMouseButtonsName{"UseMouseButtons"};

// A configuration is about 1.5 KB; reading stops long after any real one ends.
constexpr std::size_t MaxArchiveSize = 1 << 20;

bool EndsTagName(char c) noexcept { return c == '>' || c == '<' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void CutAtOverlongEndTag(std::string& text) {
    for (std::size_t at = text.find("</"); at != std::string::npos; at = text.find("</", at + 2)) {
        std::size_t end = at + 2;
        while (end < text.size() && !EndsTagName(text[end])) ++end;
        if (end - (at + 2) > MaxTagLength) {
            text.resize(at);
            return;
        }
    }
}

std::string ReadLimited(std::istream& in) {
    std::string text;
    char chunk[4096];
    while (text.size() < MaxArchiveSize && in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    return text;
}

// A value that parsed but that the program cannot use; ends the load like a parse error.
struct UnusableValue : std::runtime_error {
    UnusableValue() : std::runtime_error("unusable value in the configuration") {}
};

template <class T, class Archive>
T Read(Archive& archive, const char* name) {
    T value{};
    archive >> make_nvp(name, value);
    return value;
}

template <class Archive>
int ReadChecked(Archive& archive, const char* name, bool (*isUsable)(int)) {
    const int value = Read<int>(archive, name);
    if (!isUsable(value)) throw UnusableValue();
    return value;
}

struct UnsupportedVersion : std::runtime_error {
    UnsupportedVersion() : std::runtime_error("class version newer than the program's") {}
};

// The library no longer rejects class versions from the future; a newer
// program's layout cannot be read here, so the section counts as unreadable.
template <class T>
void CheckVersion(unsigned int version) {
    if (version > boost::serialization::version<T>::value) throw UnsupportedVersion();
}

template <class Archive, class T>
void Write(Archive& archive, const char* name, T value) {
    archive << make_nvp(name, value);
}

// Marks the stream failed before the archive reading it is destroyed: the
// reader parses the closing tag in its destructor, and a damaged end would
// make it throw from there and end the program, unless the stream has failed.
class FailStreamOnExit {
public:
    explicit FailStreamOnExit(std::istream& in) : in_(in) {}
    ~FailStreamOnExit() { in_.setstate(std::ios::failbit); }
    FailStreamOnExit(const FailStreamOnExit&) = delete;
    FailStreamOnExit& operator=(const FailStreamOnExit&) = delete;

private:
    std::istream& in_;
};

}  // namespace

// Element order is the order in which the class versions added the fields.
template <class Archive>
void save(Archive& archive, const GeneralConfig& general, unsigned int) {
    Write(archive, AutorunAtStartupName, general.AutorunAtStartup);
    Write(archive, DisplayTrayIconName, general.DisplayTrayIcon);
    Write(archive, LanguageIdName, general.LanguageId);
    Write(archive, PlaySoundName, general.PlaySound);
    Write(archive, ShowOnScreenDisplayName, general.ShowOnScreenDisplay);
    Write(archive, OnScreenTransparencyName, static_cast<unsigned int>(general.OnScreenTransparency));
    Write(archive, VolumeChangeStepName, general.VolumeChangeStep);
    Write(archive, ShowPercentageInTrayIconName, general.ShowPercentageInTrayIcon);
}

// Each block reads one group completely before any of it is taken over.
template <class Archive>
void load(Archive& archive, GeneralConfig& general, unsigned int version) {
    CheckVersion<GeneralConfig>(version);
    {
        const bool autorun = Read<bool>(archive, AutorunAtStartupName);
        const bool displayTrayIcon = Read<bool>(archive, DisplayTrayIconName);
        general.AutorunAtStartup = autorun;
        general.DisplayTrayIcon = displayTrayIcon;
    }
    if (version < 1) return;
    general.LanguageId = Read<int>(archive, LanguageIdName);
    if (version < 2) return;
    {
        const bool playSound = Read<bool>(archive, PlaySoundName);
        const bool showOnScreenDisplay = Read<bool>(archive, ShowOnScreenDisplayName);
        const int transparency = ReadChecked(archive, OnScreenTransparencyName, ConfigLimits::IsTransparency);
        general.PlaySound = playSound;
        general.ShowOnScreenDisplay = showOnScreenDisplay;
        general.OnScreenTransparency = static_cast<std::uint8_t>(transparency);
    }
    if (version < 3) return;
    general.VolumeChangeStep = ReadChecked(archive, VolumeChangeStepName, ConfigLimits::IsVolumeChangeStep);
    if (version < 4) return;
    general.ShowPercentageInTrayIcon = Read<bool>(archive, ShowPercentageInTrayIconName);
}

// One (Modifiers, VirtualKey) pair per command in the order of the ids, as
// signed 16-bit numbers, without wrappers. Each class version added commands
// at the end: version 0 holds the first fifteen, version 1 adds the output
// device switch. Commands a file does not hold keep their defaults.
constexpr std::size_t HotKeysInVersion[] = {15, 16};
static_assert(std::size(HotKeysInVersion) == boost::serialization::version<HotKeysConfig>::value + 1);
static_assert(HotKeysInVersion[std::size(HotKeysInVersion) - 1] == HotKeyCount);

template <class Archive>
void save(Archive& archive, const HotKeysConfig& hotKeys, unsigned int) {
    for (const KeySequence& key : hotKeys.keys) {
        Write(archive, ModifiersName, static_cast<short>(key.modifiers.Value()));
        Write(archive, VirtualKeyName, static_cast<short>(key.key.Code()));
    }
}

template <class Archive>
void load(Archive& archive, HotKeysConfig& hotKeys, unsigned int version) {
    CheckVersion<HotKeysConfig>(version);
    for (KeySequence& key : std::span(hotKeys.keys).first(HotKeysInVersion[version])) {
        const int modifiers = ReadChecked(archive, ModifiersName, ConfigLimits::IsModifiers);
        const int code = ReadChecked(archive, VirtualKeyName, ConfigLimits::IsVirtualKey);
        key = KeySequence(Modifiers(static_cast<std::uint16_t>(modifiers)), VirtualKey(static_cast<std::uint16_t>(code)));
    }
}

template <class Archive>
void save(Archive& archive, const MouseConfig& mouse, unsigned int) {
    Write(archive, IsMouseEnabledName, mouse.IsMouseEnabled);
    Write(archive, ModifiersName, static_cast<short>(mouse.Modifiers.Value()));
    Write(archive, UseMouseButtonsName, mouse.UseMouseButtons);
}

template <class Archive>
void load(Archive& archive, MouseConfig& mouse, unsigned int version) {
    CheckVersion<MouseConfig>(version);
    {
        const bool enabled = Read<bool>(archive, IsMouseEnabledName);
        const int modifiers = ReadChecked(archive, ModifiersName, ConfigLimits::IsModifiers);
        mouse.IsMouseEnabled = enabled;
        mouse.Modifiers = Modifiers(static_cast<std::uint16_t>(modifiers));
    }
    if (version < 1) return;
    mouse.UseMouseButtons = Read<bool>(archive, UseMouseButtonsName);
}

template <class Archive>
void save(Archive& archive, const Config& config, unsigned int) {
    archive << make_nvp(GeneralName, config.general);
    archive << make_nvp(HotKeysName, config.hotKeys);
    archive << make_nvp(MouseName, config.mouse);
}

// The sections load in place, so what a section took over stays when a later one fails.
template <class Archive>
void load(Archive& archive, Config& config, unsigned int version) {
    CheckVersion<Config>(version);
    archive >> make_nvp(GeneralName, config.general);
    archive >> make_nvp(HotKeysName, config.hotKeys);
    if (version < 1) return;
    archive >> make_nvp(MouseName, config.mouse);
}

template <class Archive>
void serialize(Archive& archive, GeneralConfig& value, unsigned int version) {
    boost::serialization::split_free(archive, value, version);
}
template <class Archive>
void serialize(Archive& archive, HotKeysConfig& value, unsigned int version) {
    boost::serialization::split_free(archive, value, version);
}
template <class Archive>
void serialize(Archive& archive, MouseConfig& value, unsigned int version) {
    boost::serialization::split_free(archive, value, version);
}
template <class Archive>
void serialize(Archive& archive, Config& value, unsigned int version) {
    boost::serialization::split_free(archive, value, version);
}

std::string WriteConfigArchive(const Config& config) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    {
        boost::archive::xml_oarchive archive(out);
        archive << make_nvp(ConfigName, config);
    }
    std::string text = std::move(out).str();
    // The library ends the archive with an empty line; the file ends with its last tag's line.
    while (text.ends_with("\n\n")) text.pop_back();
    return text;
}

void ReadConfigArchive(std::istream& input, Config& config) noexcept {
    try {
        std::string text = ReadLimited(input);
        CutAtOverlongEndTag(text);
        std::istringstream in(std::move(text));
        in.imbue(std::locale::classic());
        boost::archive::xml_iarchive archive(in);
        FailStreamOnExit failBeforeArchiveEnds(in);
        archive >> make_nvp(ConfigName, config);
    } catch (...) {
        // What was read so far stays; the rest keeps its previous values.
    }
}
