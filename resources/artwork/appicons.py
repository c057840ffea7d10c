# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's own pictures: its icon and logo (rising green bars on a
rounded tile), the help window's icon and the hot-key list's state icons."""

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
    margin, gap = big * 0.2, big * 0.06
    width = (big - 2 * margin - 3 * gap) / 4
    bottom = big - margin
    for k in range(4):
        x0 = margin + k * (width + gap)
        top = bottom - (big - 2 * margin) * (0.34 + 0.22 * k)
        draw.rounded_rectangle([x0, top, x0 + width, bottom], radius=width * 0.35, fill=(255, 255, 255, 255))
    return d.downscale(tile, size, size)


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
