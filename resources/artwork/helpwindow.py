# SPDX-License-Identifier: GPL-3.0-or-later
"""Background and shape of the help window, 640 x 700: a rounded panel with a
white page where the HTML view sits (578 x 608 at 31, 31) and room for the
close button below it."""

from PIL import Image, ImageDraw, ImageFilter

import drawing as d

WIDTH, HEIGHT, RADIUS = 640, 700, 22
PAGE = (31, 31, 31 + 578, 31 + 608)


def background():
    panel = d.rounded_panel(WIDTH, HEIGHT, RADIUS, (236, 243, 255), (206, 221, 246), (120, 146, 196))
    # A soft shadow under the page lifts it off the panel.
    shadow = Image.new("RGBA", (WIDTH, HEIGHT), (0, 0, 0, 0))
    x0, y0, x1, y1 = PAGE
    ImageDraw.Draw(shadow).rounded_rectangle([x0 - 2, y0, x1 + 2, y1 + 5], radius=8, fill=(20, 40, 90, 70))
    shadow = shadow.filter(ImageFilter.GaussianBlur(4))
    out = Image.alpha_composite(panel, shadow)
    draw = ImageDraw.Draw(out)
    draw.rounded_rectangle([x0 - 4, y0 - 4, x1 + 3, y1 + 3], radius=7, fill=(255, 255, 255, 255),
                           outline=(168, 186, 220, 255))
    # Accent strip in the program's green along the top edge.
    draw.rounded_rectangle([RADIUS, 10, WIDTH - RADIUS - 1, 14], radius=2, fill=d.GREEN + (255,))
    # Keep the cut-away corners see-through, exactly as the mask cuts them.
    mask = d.rounded_mask(WIDTH, HEIGHT, RADIUS).convert("L")
    alpha = out.getchannel("A")
    alpha.paste(0, mask=mask.point(lambda v: 255 if v == 255 else 0))
    out.putalpha(alpha)
    return out


def write_all(out_dir):
    background().save(f"{out_dir}/HelpBg.png", optimize=True)
    d.rounded_mask(WIDTH, HEIGHT, RADIUS).save(f"{out_dir}/HelpMask.png", optimize=True)
