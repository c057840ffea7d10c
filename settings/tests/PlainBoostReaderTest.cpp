// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a saved file with nothing but the textbook Boost.Serialization code,
// into structures of its own, to show that the file is an ordinary archive.
#include "settings/ConfigFile.h"
#include "settings/tests/ConfigValues.h"
#include "settings/tests/TestFolder.h"
#include "settings/tests/linux/ScopedEnvironment.h"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/version.hpp>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using boost::serialization::make_nvp;

// The Plain structs spell out the saved layout member by member, and the one test saves a Config
// through ConfigFile, loads that file into them with a bare xml_iarchive and compares the values.
// Boost reads XML elements strictly in sequence, so the order of the make_nvp calls has to follow
// the file, not the order of the fields. The version handed to each serialize is the one stored in
// the file, and it decides which elements are expected.
struct PlainGeneral {
    bool autorun = false, displayTrayIcon = false, playSound = false, showOnScreenDisplay = false, showPercentage = false;
    int languageId = 0, volumeChangeStep = 0;
    unsigned char transparency = 0;

    template <class Archive>
    void serialize(Archive& ar, unsigned int version) {
        // Each version only appends: a version 2 file ends after the sixth element, and
        // volumeChangeStep and showPercentage keep their initial values.
        ar& make_nvp("AutorunAtStartup", autorun) & make_nvp("DisplayTrayIcon", displayTrayIcon);
        if (version >= 1) ar& make_nvp("LanguageId", languageId);
        if (version >= 2)
            ar& make_nvp("PlaySound", playSound) & make_nvp("ShowOnScreenDisplay", showOnScreenDisplay) &
                make_nvp("OnScreenTransparency", transparency);
        if (version >= 3) ar& make_nvp("VolumeChangeStep", volumeChangeStep);
        if (version >= 4) ar& make_nvp("ShowPercentageInTrayIcon", showPercentage);
    }
};

struct PlainHotKeys {
    // The test indexes this array up to HotKeyCount, which therefore must not exceed 16.
    short keys[16][2] = {};

    // Version 1 added the sixteenth pair.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version) {
        // The pairs follow one another with no element around each: 32 elements from version 1 on,
        // 30 in version 0, where keys[15] stays zero.
        for (std::size_t i = 0; i < (version >= 1 ? 16u : 15u); ++i)
            ar& make_nvp("Modifiers", keys[i][0]) & make_nvp("VirtualKey", keys[i][1]);
    }
};

struct PlainMouse {
    bool enabled = false, useButtons = false;
    short modifiers = 0;

    template <class Archive>
    void serialize(Archive& ar, unsigned int version) {
        // Modifiers comes before UseMouseButtons because the latter was appended in version 1.
        ar& make_nvp("IsMouseEnabled", enabled) & make_nvp("Modifiers", modifiers);
        if (version >= 1) ar& make_nvp("UseMouseButtons", useButtons);
    }
};

struct PlainConfig {
    PlainGeneral general;
    PlainHotKeys hotKeys;
    PlainMouse mouse;

    template <class Archive>
    void serialize(Archive& ar, unsigned int version) {
        ar& make_nvp("General", general) & make_nvp("HotKeys", hotKeys);
        if (version >= 1) ar& make_nvp("Mouse", mouse);
    }
};

}  // namespace

// The macro specialises a Boost template, so it has to stand outside the unnamed namespace and
// ahead of the code that loads these types. Boost throws when a file's class version is higher
// than the number given here.
BOOST_CLASS_VERSION(PlainConfig, 1)
BOOST_CLASS_VERSION(PlainGeneral, 4)
BOOST_CLASS_VERSION(PlainHotKeys, 1)
BOOST_CLASS_VERSION(PlainMouse, 1)

namespace {

TEST(PlainBoostReader, ReadsTheSavedFileAsTheProgramMeansIt) {
    ScopedEnvironment lcAll("LC_ALL", "C");
    TestFolder folder;
    const Config config = CustomConfig();
    ConfigFile(folder.Path()).Save(config);

    PlainConfig plain;
    std::ifstream in(folder / "config.xml");
    // The constructor already reads the archive header, so the save must be finished by now.
    boost::archive::xml_iarchive archive(in);
    archive >> make_nvp("Config", plain);

    const GeneralConfig& g = config.general;
    EXPECT_EQ(plain.general.autorun, g.AutorunAtStartup);
    EXPECT_EQ(plain.general.displayTrayIcon, g.DisplayTrayIcon);
    EXPECT_EQ(plain.general.languageId, g.LanguageId);
    EXPECT_EQ(plain.general.playSound, g.PlaySound);
    EXPECT_EQ(plain.general.showOnScreenDisplay, g.ShowOnScreenDisplay);
    EXPECT_EQ(plain.general.transparency, g.OnScreenTransparency);
    EXPECT_EQ(plain.general.volumeChangeStep, g.VolumeChangeStep);
    EXPECT_EQ(plain.general.showPercentage, g.ShowPercentageInTrayIcon);
    for (std::size_t i = 0; i < HotKeyCount; ++i) {
        EXPECT_EQ(plain.hotKeys.keys[i][0], config.hotKeys.keys[i].modifiers.Value()) << i;
        EXPECT_EQ(plain.hotKeys.keys[i][1], config.hotKeys.keys[i].key.Code()) << i;
    }
    EXPECT_EQ(plain.mouse.enabled, config.mouse.IsMouseEnabled);
    EXPECT_EQ(plain.mouse.modifiers, config.mouse.Modifiers.Value());
    EXPECT_EQ(plain.mouse.useButtons, config.mouse.UseMouseButtons);
}

}  // namespace
