# SPDX-License-Identifier: GPL-3.0-or-later
"""The on-screen display's pictures, 120 x 120.

The display shows the full picture left of a column that moves with the level
and the empty picture right of it, so the two pictures must differ only in
columns 10 to 109 (one column per percent) and agree everywhere else. The
upper left corner stays free for the percentage text the program draws there.
"""

from PIL import Image, ImageDraw

import drawing as d

SIZE = 120
RADIUS = 14
FIRST, LAST = 10, 109            # the columns that follow the level
BAR_WIDTH, BAR_GAP = 9, 4         # 8 bars and 7 gaps fill exactly 100 columns
BARS_BOTTOM = 99                  # last row of the bars
BASE_TOP, BASE_BOTTOM = 102, 105  # the base line
SHORTEST, TALLEST = 14, 76


def background():
    return d.rounded_panel(SIZE, SIZE, RADIUS, (252, 253, 254), (224, 229, 235), (176, 184, 194))


def bars(face_top, face_bottom, edge):
    """The eight bars and the base line in one colour scheme (a gradient face
    inside a darker edge) on a transparent ground, within columns FIRST..LAST."""
    s = d.SCALE
    outer = Image.new("L", (SIZE * s, SIZE * s), 0)
    inner = Image.new("L", (SIZE * s, SIZE * s), 0)
    od, idraw = ImageDraw.Draw(outer), ImageDraw.Draw(inner)
    for k in range(8):
        x0 = FIRST + k * (BAR_WIDTH + BAR_GAP)
        height = SHORTEST + round(k * (TALLEST - SHORTEST) / 7)
        top = BARS_BOTTOM + 1 - height
        od.rounded_rectangle([x0 * s, top * s, (x0 + BAR_WIDTH) * s - 1, (BARS_BOTTOM + 1) * s - 1],
                             radius=2.5 * s, fill=255)
        idraw.rounded_rectangle([x0 * s + s, top * s + s, (x0 + BAR_WIDTH - 1) * s - 1, BARS_BOTTOM * s - 1],
                                radius=1.6 * s, fill=255)
    od.rounded_rectangle([FIRST * s, BASE_TOP * s, (LAST + 1) * s - 1, (BASE_BOTTOM + 1) * s - 1], radius=2 * s,
                         fill=255)
    idraw.rounded_rectangle([FIRST * s + s, BASE_TOP * s + s, LAST * s - 1, BASE_BOTTOM * s - 1], radius=1 * s,
                            fill=255)
    edge_layer = Image.new("RGBA", outer.size, edge + (255,))
    edge_layer.putalpha(outer)
    face_layer = d.vertical_gradient(SIZE * s, SIZE * s, face_top, face_bottom)
    face_layer.putalpha(inner)
    out = d.downscale(Image.alpha_composite(edge_layer, face_layer), SIZE, SIZE)
    pixels = out.load()
    for y in range(SIZE):
        for x in list(range(FIRST)) + list(range(LAST + 1, SIZE)):
            assert pixels[x, y][3] == 0, "the bars must stay within the level columns"
    return out


def speaker(waves=True):
    """A small speaker with two sound waves in the upper right corner, the same
    in every picture, so it never changes with the level."""
    s = d.SCALE
    image, draw = d.canvas(SIZE, SIZE)
    colour = (120, 130, 142, 255)
    draw.rectangle([89 * s, 11 * s, 93 * s, 17 * s], fill=colour)
    draw.polygon([(93 * s, 11 * s), (98 * s, 7 * s), (98 * s, 21 * s), (93 * s, 17 * s)], fill=colour)
    for radius in (4, 7.5) if waves else ():
        draw.arc([(98 - radius) * s, (14 - radius) * s, (98 + radius) * s, (14 + radius) * s], start=-45, end=45,
                 fill=colour, width=round(1.4 * s))
    return d.downscale(image, SIZE, SIZE)


def decorated(picture, waves=True):
    return Image.alpha_composite(Image.alpha_composite(background(), picture), speaker(waves))


def empty_picture():
    return decorated(bars((214, 219, 225), (186, 193, 201), (150, 158, 168)))


def full_picture():
    return decorated(bars((104, 226, 140), (0, 170, 70), (0, 128, 52)))


def muted_picture():
    s = d.SCALE
    sign, draw = d.canvas(SIZE, SIZE)
    d.prohibition_sign(draw, (60 * s, 60 * s), 38 * s, 8 * s, d.RED + (255,), halo=(255, 255, 255, 230),
                       halo_width=2.5 * s)
    silent = decorated(bars((214, 219, 225), (186, 193, 201), (150, 158, 168)), waves=False)
    return Image.alpha_composite(silent, d.downscale(sign, SIZE, SIZE))


def write_all(out_dir):
    empty, full = empty_picture(), full_picture()
    ep, fp = empty.load(), full.load()
    for y in range(SIZE):
        for x in list(range(FIRST)) + list(range(LAST + 1, SIZE)):
            assert ep[x, y] == fp[x, y]
    empty.save(f"{out_dir}/Onscreen_0.png", optimize=True)
    full.save(f"{out_dir}/Onscreen_100.png", optimize=True)
    muted_picture().save(f"{out_dir}/Onscreen_Muted.png", optimize=True)
    d.rounded_mask(SIZE, SIZE, RADIUS).save(f"{out_dir}/Onscreen_Mask.png", optimize=True)
