// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/PictureName.h"

#include <wx/image.h>

#include <vector>

// An icon holds the same picture drawn at several sizes. These read one size
// without decoding the others. Each platform finds icon resources its own way.

// The square sizes the named icon holds, smallest first; empty when it cannot be read.
std::vector<int> IconPictureSizes(const PictureName& picture);

// The picture drawn at exactly `size` pixels; an invalid image when there is none.
wxImage LoadIconPictureOfSize(const PictureName& picture, int size);
