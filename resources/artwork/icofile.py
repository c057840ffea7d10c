# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes Windows icon files (.ico) with exactly the bitmap formats we ask for.

Pillow's own ICO writer stores PNG-compressed entries only; the 16-pixel tray
icons need classic DIB entries (4 bits per pixel with an AND mask, or 32 bits
with alpha), so the few bytes of the format are written here. Larger entries
are PNG-compressed, as the format allows since Windows Vista.
"""

import io
import struct


def _and_mask(width, height, transparent):
    """1 bit per pixel, rows padded to 32 bits, bottom-up; 1 = see-through."""
    stride = ((width + 31) // 32) * 4
    rows = []
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            if transparent(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
    return b"".join(rows)


def _info_header(width, height, bits, image_size, colours=0):
    # The height of an icon's DIB counts the XOR and the AND bitmap together.
    return struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, image_size, 0, 0, colours, 0)


def dib_32bit(image):
    """A 32-bit entry with straight alpha from an RGBA Pillow image."""
    width, height = image.size
    pixels = image.load()
    xor = bytearray()
    for y in reversed(range(height)):
        for x in range(width):
            r, g, b, a = pixels[x, y]
            xor += bytes((b, g, r, a))
    mask = _and_mask(width, height, lambda x, y: pixels[x, y][3] == 0)
    body = bytes(xor) + mask
    return 32, 0, _info_header(width, height, 32, len(body)) + body


def dib_4bit(indices, palette, width, height, transparent_index=0):
    """A 16-colour entry: `indices[y][x]` into `palette` (16 RGB triples);
    pixels with `transparent_index` are cut away by the AND mask."""
    assert len(palette) == 16
    stride = ((width * 4 + 31) // 32) * 4
    xor = bytearray()
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            index = indices[y][x]
            row[x // 2] |= index << 4 if x % 2 == 0 else index
        xor += row
    mask = _and_mask(width, height, lambda x, y: indices[y][x] == transparent_index)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    body = colours + bytes(xor) + mask
    return 4, 16, _info_header(width, height, 4, len(xor) + len(mask), 16) + body


def png_entry(image):
    """A PNG-compressed 32-bit entry, as icon files hold large pictures."""
    out = io.BytesIO()
    image.save(out, format="PNG", optimize=True)
    return 32, 0, out.getvalue()


def write_ico(path, entries):
    """`entries`: list of (width, height, (bits, colour_count, dib_bytes))."""
    header = struct.pack("<HHH", 0, 1, len(entries))
    offset = len(header) + 16 * len(entries)
    directory, blobs = b"", b""
    for width, height, (bits, colour_count, dib) in entries:
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, colour_count, 0, 1, bits, len(dib), offset)
        blobs += dib
        offset += len(dib)
    with open(path, "wb") as out:
        out.write(header + directory + blobs)
