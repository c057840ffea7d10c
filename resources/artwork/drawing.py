# SPDX-License-Identifier: GPL-3.0-or-later
"""Small drawing helpers shared by the pictures: supersampled anti-aliasing,
gradients and the rounded-square outline that window masks cut out."""

from PIL import Image, ImageDraw

# Everything soft is drawn this many times larger and scaled down.
SCALE = 8

GREEN = (0, 179, 72)
GREEN_LIGHT = (92, 222, 128)
GREEN_DARK = (0, 128, 52)
RED = (222, 34, 40)
RED_DARK = (160, 16, 24)
SLATE = (62, 69, 78)
SLATE_LIGHT = (136, 146, 158)
GREY = (170, 177, 186)
GREY_LIGHT = (206, 211, 217)


def canvas(width, height, scale=SCALE):
    image = Image.new("RGBA", (width * scale, height * scale), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def downscale(image, width, height):
    # Area averaging: exact coverage at whole-number factors, no ringing past an edge.
    return image.resize((width, height), Image.BOX)


def scaled(box, scale=SCALE):
    return [v * scale for v in box]


def vertical_gradient(width, height, top, bottom):
    column = Image.new("RGBA", (1, height))
    for y in range(height):
        t = y / max(1, height - 1)
        column.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    return column.resize((width, height), Image.NEAREST)


def inside_rounded_square(x, y, width, height, radius):
    """Pixel-exact membership test, so a window's picture and its shape mask
    agree on every pixel of the outline."""
    cx = min(max(x + 0.5, radius), width - radius)
    cy = min(max(y + 0.5, radius), height - radius)
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius ** 2


def rounded_mask(width, height, radius):
    """Black where the window exists, pure white in the cut-away corners."""
    mask = Image.new("RGB", (width, height), (255, 255, 255))
    pixels = mask.load()
    for y in range(height):
        for x in range(width):
            if inside_rounded_square(x, y, width, height, radius):
                pixels[x, y] = (0, 0, 0)
    return mask


def rounded_panel(width, height, radius, top, bottom, border):
    """An opaque rounded square (gradient fill, one-pixel border) on a
    transparent ground, following the mask pixel for pixel."""
    fill = vertical_gradient(width, height, top, bottom)
    panel = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    src, dst = fill.load(), panel.load()
    for y in range(height):
        for x in range(width):
            if not inside_rounded_square(x, y, width, height, radius):
                continue
            edge = any(
                not (0 <= nx < width and 0 <= ny < height and inside_rounded_square(nx, ny, width, height, radius))
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
            dst[x, y] = border + (255,) if edge else src[x, y]
    return panel


def prohibition_sign(draw, centre, radius, stroke, colour, halo=None, halo_width=0):
    """A circle crossed from upper left to lower right (on a supersampled canvas)."""
    cx, cy = centre
    d = radius * 0.7071
    layers = [(halo, stroke + 2 * halo_width)] if halo else []
    layers.append((colour, stroke))
    for fill, width in layers:
        r = radius
        draw.ellipse([cx - r, cy - r, cx + r, cy + r], outline=fill, width=round(width))
        draw.line([cx - d, cy - d, cx + d, cy + d], fill=fill, width=round(width))
