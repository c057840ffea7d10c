# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package built by `make package` (CPack's DEB generator).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sonari)
set(CPACK_PACKAGE_VENDOR "The Sonari developers")
set(CPACK_PACKAGE_CONTACT "Sonari developers <sonari@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "volume control in the notification area, with hot keys")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded when first used rather than linked, so the dependency scan misses them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libasound2, libpulse0")
# The Japanese and Chinese texts need a CJK font; any of these will do.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The extended description, in lines short enough for the control file; CPack
# puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Sonari sits in the notification area and controls the master volume of
the default sound output. Its icon shows the current level. Global hot
keys raise, lower, set and mute the volume from any program, and so does
the mouse wheel while chosen keys or a mouse button are held; each change
is shown in a fading on-screen display and, if wished, by a short sound.

It works with PulseAudio, PipeWire's PulseAudio service or ALSA alone,
on an X11 desktop.")

include(CPack)
