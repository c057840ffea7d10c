# SPDX-License-Identifier: GPL-3.0-or-later
"""The tray pictures: five rising level bars over a base line.

With the percentage: 16 colours, pixel-exact, the number in red in the upper
left corner (a 3 x 5 pixel font stays readable at 16 x 16 where a scaled
typeface turns to mush). Without: 32 bits, anti-aliased, the fill in
sixteenths. Muted: grey bars crossed by a red prohibition sign.

Each icon file also holds the same picture drawn at the larger sizes desktop
trays ask for (22 to 48 pixels, and twice that on doubled screens), as
PNG-compressed entries: the bars anti-aliased at that size, the number in the
same pixel font at a whole multiple, so it stays sharp.
"""

from PIL import Image, ImageDraw

import drawing as d
from icofile import dib_4bit, dib_32bit, png_entry, write_ico

SIZE = 16
# The sizes drawn besides SIZE; a tray between two takes the next larger one.
LARGER_SIZES = (22, 24, 32, 48, 64, 96)

# Index 0 is cut away by the AND mask.
PALETTE = [
    (0, 0, 0),          # 0 see-through
    d.SLATE,            # 1 empty bar
    d.SLATE_LIGHT,      # 2 empty bar, lit top
    d.GREEN,            # 3 level bar
    d.GREEN_LIGHT,      # 4 level bar, lit top
    (26, 118, 69),      # 5 half-filled column of a bar
    (70, 176, 105),     # 6 half-filled column, lit top
    d.RED,              # 7 number
    d.RED_DARK,         # 8 (unused)
    (255, 255, 255), (128, 128, 128), (192, 192, 192), (0, 0, 128), (0, 128, 128), (128, 0, 128), (128, 128, 0),
]

DIGITS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
}

# Columns of the five bars and the rows their tops reach, base line on row 15.
PERCENT_BARS = [((1, 2), 12), ((4, 5), 10), ((7, 8), 8), ((10, 11), 6), ((13, 14), 3)]
PLAIN_BARS = [((1, 2), 11), ((4, 5), 9), ((7, 8), 7), ((10, 11), 4), ((13, 14), 1)]
BASE_ROW = 15


def bar_cells(bars):
    """(x, y, is_top) of every pixel of the bars and the base line."""
    for (x0, x1), top in bars:
        for x in range(x0, x1 + 1):
            for y in range(top, BASE_ROW - 1):
                yield x, y, y == top
    for x in range(SIZE):
        yield x, BASE_ROW, False


def percent_icon(level):
    grid = [[0] * SIZE for _ in range(SIZE)]
    filled = level * SIZE / 100  # columns in green, the last one possibly half
    for x, y, top in bar_cells(PERCENT_BARS):
        if x + 1 <= filled:
            grid[y][x] = 4 if top else 3
        elif x + 0.5 <= filled:
            grid[y][x] = 6 if top else 5
        else:
            grid[y][x] = 2 if top else 1
    text = str(level)
    for i, ch in enumerate(text):
        for row, line in enumerate(DIGITS[ch]):
            for col, cell in enumerate(line):
                if cell == "#":
                    grid[row][i * 4 + col] = 7
    return grid


def smooth_bars(bars, fill_columns, empty_colour, empty_top):
    """Anti-aliased bars with rounded tops; columns left of `fill_columns` green."""
    s = d.SCALE
    image, draw = d.canvas(SIZE, SIZE)
    for (x0, x1), top in bars:
        draw.rounded_rectangle([x0 * s, top * s, (x1 + 1) * s - 1, (BASE_ROW - 1) * s - 1], radius=s * 0.9,
                               fill=empty_colour)
    draw.rounded_rectangle([0, BASE_ROW * s, SIZE * s - 1, (BASE_ROW + 1) * s - 1], radius=s * 0.5, fill=empty_colour)
    if fill_columns > 0:
        green, gdraw = d.canvas(SIZE, SIZE)
        for (x0, x1), top in bars:
            gdraw.rounded_rectangle([x0 * s, top * s, (x1 + 1) * s - 1, (BASE_ROW - 1) * s - 1], radius=s * 0.9,
                                    fill=d.GREEN)
        gdraw.rounded_rectangle([0, BASE_ROW * s, SIZE * s - 1, (BASE_ROW + 1) * s - 1], radius=s * 0.5, fill=d.GREEN)
        part = green.crop((0, 0, fill_columns * s, SIZE * s))
        image.paste(part, (0, 0), part)
    small = d.downscale(image, SIZE, SIZE)
    # A lit top row on each bar, as on the 16-colour set.
    pixels = small.load()
    for (x0, x1), top in bars:
        for x in range(x0, x1 + 1):
            r, g, b, a = pixels[x, top]
            lit = d.GREEN_LIGHT if x < fill_columns else empty_top
            pixels[x, top] = lit + (a,)
    return small


def muted_icon():
    icon = smooth_bars(PLAIN_BARS, 0, d.GREY, d.GREY_LIGHT)
    s = d.SCALE
    sign, draw = d.canvas(SIZE, SIZE)
    d.prohibition_sign(draw, (8 * s, 8 * s), 5.6 * s, 1.7 * s, d.RED + (255,), halo=(255, 255, 255, 255),
                       halo_width=0.6 * s)
    return Image.alpha_composite(icon, d.downscale(sign, SIZE, SIZE))


def large_bars(size, bars, fill_columns, empty_colour, empty_top):
    """The bars of `bars` (laid out on the 16-pixel grid) drawn at `size`
    pixels: columns left of `fill_columns` (in grid units) green, each bar
    with a lit top band one grid unit high."""
    s = d.SCALE
    unit = size * s / SIZE
    image, draw = d.canvas(size, size)
    fill_x = fill_columns * unit

    def shapes(target, colour, top_colour):
        for (x0, x1), top in bars:
            box = [x0 * unit, top * unit, (x1 + 1) * unit - 1, (BASE_ROW - 1) * unit - 1]
            target.rounded_rectangle(box, radius=unit * 0.9, fill=colour)
            target.rectangle([box[0], box[1] + unit * 0.45, box[2], box[1] + unit - 1], fill=top_colour)
            target.rounded_rectangle(box[:3] + [box[1] + unit - 1], radius=unit * 0.9, fill=top_colour)
        target.rounded_rectangle([0, BASE_ROW * unit, size * s - 1, (BASE_ROW + 1) * unit - 1], radius=unit * 0.5,
                                 fill=colour)

    shapes(draw, empty_colour, empty_top)
    if fill_x > 0:
        green, gdraw = d.canvas(size, size)
        shapes(gdraw, d.GREEN, d.GREEN_LIGHT)
        part = green.crop((0, 0, round(fill_x), size * s))
        image.paste(part, (0, 0), part)
    return d.downscale(image, size, size)


def large_percent_icon(level, size):
    icon = large_bars(size, PERCENT_BARS, level * SIZE / 100, d.SLATE, d.SLATE_LIGHT)
    # The pixel font at a whole multiple: crisp edges at every size.
    k = max(1, round(size / SIZE))
    pixels = icon.load()
    for i, ch in enumerate(str(level)):
        for row, line in enumerate(DIGITS[ch]):
            for col, cell in enumerate(line):
                if cell != "#":
                    continue
                for y in range(row * k, (row + 1) * k):
                    for x in range((i * 4 + col) * k, (i * 4 + col + 1) * k):
                        pixels[x, y] = d.RED + (255,)
    return icon


def large_muted_icon(size):
    icon = large_bars(size, PLAIN_BARS, 0, d.GREY, d.GREY_LIGHT)
    s = d.SCALE
    unit = size * s / SIZE
    sign, draw = d.canvas(size, size)
    d.prohibition_sign(draw, (8 * unit, 8 * unit), 5.6 * unit, 1.7 * unit, d.RED + (255,), halo=(255, 255, 255, 255),
                       halo_width=0.6 * unit)
    return Image.alpha_composite(icon, d.downscale(sign, size, size))


def with_larger_sizes(small_entry, draw_at):
    entries = [(SIZE, SIZE, small_entry)]
    for size in LARGER_SIZES:
        entries.append((size, size, png_entry(draw_at(size))))
    return entries


def write_all(out_dir):
    for level in range(101):
        entry = dib_4bit(percent_icon(level), PALETTE, SIZE, SIZE)
        write_ico(f"{out_dir}/TrayIcon_{level}.ico",
                  with_larger_sizes(entry, lambda size: large_percent_icon(level, size)))
    for n in range(17):
        icon = smooth_bars(PLAIN_BARS, n, d.SLATE, d.SLATE_LIGHT)
        write_ico(f"{out_dir}/TrayIcon_NoPercentage_{n}.ico",
                  with_larger_sizes(dib_32bit(icon),
                                    lambda size: large_bars(size, PLAIN_BARS, n, d.SLATE, d.SLATE_LIGHT)))
    write_ico(f"{out_dir}/TrayIcon_Muted.ico", with_larger_sizes(dib_32bit(muted_icon()), large_muted_icon))
