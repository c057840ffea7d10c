// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/linux/IconPixmap.h"

#include "ui/TrayPicture.h"

#include <vector>

// Turns each size the picture offers into one entry of width, height and pixel bytes, reordering
// the toolkit's separate colour and alpha planes into one.
GVariant* IconPixmapOf(const TrayPicture& picture) {
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE("a(iiay)"));
    for (const int size : picture.GetSizes()) {
        wxImage image = picture.At(size);
        if (!image.IsOk()) continue;
        // A 16-colour picture cuts its background away with a mask.
        if (!image.HasAlpha()) image.InitAlpha();
        const int width = image.GetWidth(), height = image.GetHeight();
        const unsigned char* rgb = image.GetData();
        const unsigned char* alpha = image.GetAlpha();
        std::vector<unsigned char> argb(static_cast<std::size_t>(width) * height * 4);
        // Pixel 1 fills bytes 4 to 7 from alpha[1], rgb[3], rgb[4] and rgb[5]. Writing single
        // bytes gives the same order on any processor.
        for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) {
            argb[4 * i] = alpha[i];
            argb[4 * i + 1] = rgb[3 * i];
            argb[4 * i + 2] = rgb[3 * i + 1];
            argb[4 * i + 3] = rgb[3 * i + 2];
        }
        // Copies the pixels, so the vector may go at the end of the round.
        GVariant* bytes = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, argb.data(), argb.size(), 1);
        g_variant_builder_add(&builder, "(ii@ay)", width, height, bytes);
    }
    return g_variant_builder_end(&builder);
}
