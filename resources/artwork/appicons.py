# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's own pictures: its icon and logo (rising green bars on a
rounded tile), the help window's icon and the hot-key list's state icons."""

import os

from PIL import Image, ImageDraw

import drawing as d
from icofile import dib_32bit, write_ico


def brand_tile(size):
    """Green tile with four white bars rising to the right."""
    s = d.SCALE
    big = size * s
    tile = d.vertical_gradient(big, big, (70, 214, 122), (0, 140, 58))
    shape = Image.new("L", (big, big), 0)
    ImageDraw.Draw(shape).rounded_rectangle([0, 0, big - 1, big - 1], radius=big * 0.22, fill=255)
    tile.putalpha(shape)
    draw = ImageDraw.Draw(tile)
    for x0, top, width, bottom in brand_bars(big):
        draw.rounded_rectangle([x0, top, x0 + width, bottom], radius=width * 0.35, fill=(255, 255, 255, 255))
    return d.downscale(tile, size, size)


def brand_bars(size):
    """The four bars of the tile as (left, top, width, bottom) in a size-wide square."""
    margin, gap = size * 0.2, size * 0.06
    width = (size - 2 * margin - 3 * gap) / 4
    bottom = size - margin
    return [(margin + k * (width + gap), bottom - (size - 2 * margin) * (0.34 + 0.22 * k), width, bottom)
            for k in range(4)]


def brand_svg():
    """The tile as a scalable picture for the desktop's icon theme, the same shapes as brand_tile."""
    size = 256
    bars = "\n".join(
        f'  <rect x="{x:.2f}" y="{top:.2f}" width="{w:.2f}" height="{bottom - top:.2f}" rx="{w * 0.35:.2f}" fill="#ffffff"/>'
        for x, top, w, bottom in brand_bars(size))
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
  <defs>
    <linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#46d67a"/>
      <stop offset="1" stop-color="#008c3a"/>
    </linearGradient>
  </defs>
  <rect width="{size}" height="{size}" rx="{size * 0.22:.2f}" fill="url(#tile)"/>
{bars}
</svg>
"""


# The sizes desktops look up in the hicolor theme.
THEME_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def write_theme_icons(theme_dir, name):
    """hicolor/<size>x<size>/apps/<name>.png and hicolor/scalable/apps/<name>.svg under theme_dir."""
    for size in THEME_SIZES:
        folder = f"{theme_dir}/{size}x{size}/apps"
        os.makedirs(folder, exist_ok=True)
        brand_tile(size).save(f"{folder}/{name}.png", optimize=True)
    os.makedirs(f"{theme_dir}/scalable/apps", exist_ok=True)
    with open(f"{theme_dir}/scalable/apps/{name}.svg", "w", encoding="utf-8") as svg:
        svg.write(brand_svg())


def badge(colour, symbol, size=16):
    """A round badge with a white symbol: "check", "cross", "pencil" or "?"."""
    s = d.SCALE
    image, draw = d.canvas(size, size)
    draw.ellipse([0.5 * s, 0.5 * s, (size - 0.5) * s, (size - 0.5) * s], fill=colour + (255,))
    white = (255, 255, 255, 255)
    w = round(1.9 * s)
    if symbol == "check":
        draw.line([(4.2 * s, 8.3 * s), (6.9 * s, 11 * s), (11.9 * s, 5.2 * s)], fill=white, width=w, joint="curve")
    elif symbol == "cross":
        draw.line([(5 * s, 5 * s), (11 * s, 11 * s)], fill=white, width=w)
        draw.line([(11 * s, 5 * s), (5 * s, 11 * s)], fill=white, width=w)
    elif symbol == "pencil":
        draw.line([(5.2 * s, 10.8 * s), (10.6 * s, 5.4 * s)], fill=white, width=round(2.4 * s))
        draw.polygon([(4 * s, 12 * s), (4.6 * s, 9.6 * s), (6.4 * s, 11.4 * s)], fill=white)
    elif symbol == "?":
        draw.arc([5 * s, 3.2 * s, 11 * s, 8.8 * s], start=190, end=80, fill=white, width=w)
        draw.line([(8.6 * s, 8.5 * s), (8 * s, 9.6 * s), (8 * s, 10.2 * s)], fill=white, width=w)
        draw.ellipse([7 * s, 11.4 * s, 9 * s, 13.4 * s], fill=white)
    return d.downscale(image, size, size)


def write_all(icon_dir, image_dir):
    write_ico(f"{icon_dir}/MainIcon.ico", [(16, 16, dib_32bit(brand_tile(16))), (32, 32, dib_32bit(brand_tile(32)))])
    write_ico(f"{icon_dir}/HelpIcon.ico", [(16, 16, dib_32bit(badge((42, 99, 243), "?")))])
    write_ico(f"{icon_dir}/Registered.ico", [(16, 16, dib_32bit(badge((0, 164, 66), "check")))])
    write_ico(f"{icon_dir}/NotRegistered.ico", [(16, 16, dib_32bit(badge(d.RED, "cross")))])
    write_ico(f"{icon_dir}/Modified.ico", [(16, 16, dib_32bit(badge((238, 150, 0), "pencil")))])
    brand_tile(32).save(f"{image_dir}/Logo.png", optimize=True)
