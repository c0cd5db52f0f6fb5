"""Writes the game's icon, a generic window symbol: one .ico file holding a 32x32 two-colour
image, a 32x32 sixteen-colour image and a 16x16 sixteen-colour image, and the same symbol
at 48 to 256 pixels and as SVG, which software centres and large menus show."""
import os
import struct
import sys
import zlib

# The sixteen standard colours, as (red, green, blue).
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, SILVER, GREY, WHITE = 0, 4, 7, 8, 15


def window(size, coloured):
    """Rows of palette indexes, top row first, and the transparency mask."""
    margin = 1 if size == 16 else 2
    bar = 4 if size == 16 else 7
    pixels, mask = [], []
    for y in range(size):
        row, clear = [], []
        for x in range(size):
            inside = margin <= x < size - margin and margin + 1 <= y < size - margin
            edge = inside and (x in (margin, size - margin - 1) or y in (margin + 1, size - margin - 1))
            title = inside and y < margin + 1 + bar
            button = title and size - margin - bar <= x < size - margin - 2 and margin + 3 <= y < margin + bar - 1
            if not inside:
                colour = BLACK
            elif edge:
                colour = BLACK
            elif button:
                colour = SILVER if coloured else WHITE
            elif title:
                colour = NAVY if coloured else BLACK
            else:
                colour = WHITE
            if not coloured:
                colour = 1 if colour == WHITE else 0
            row.append(colour)
            clear.append(0 if inside else 1)
        pixels.append(row)
        mask.append(clear)
    return pixels, mask


def pack(rows, bits):
    """Bottom-up rows of `bits`-per-pixel values, each padded to four bytes."""
    out = b""
    for row in reversed(rows):
        value, count, line = 0, 0, bytearray()
        for index in row:
            value = (value << bits) | index
            count += bits
            if count == 8:
                line.append(value)
                value, count = 0, 0
        while len(line) % 4:
            line.append(0)
        out += bytes(line)
    return out


def image(size, bits):
    coloured = bits == 4
    pixels, mask = window(size, coloured)
    palette = PALETTE16 if coloured else [(0, 0, 0), (255, 255, 255)]
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, 0, 0, 0, 0, 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    return header + colours + pack(pixels, bits) + pack(mask, 1), len(palette)


def ico(path):
    """The .ico file: its directory, then each image's bitmap header, palette, pixels and mask."""
    images = [(32, 1), (32, 4), (16, 4)]
    blobs = [image(size, bits) for size, bits in images]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for (size, bits), (blob, colours) in zip(images, blobs):
        out += struct.pack("<BBBBHHII", size, size, colours if colours < 256 else 0, 0, 1, bits, len(blob), offset)
        offset += len(blob)
    out += b"".join(blob for blob, _ in blobs)
    with open(path, "wb") as f:
        f.write(out)


# The 32-pixel sixteen-colour drawing as rectangles on a 32-unit grid, later ones on top:
# (left, top, right, bottom, colour); outside the frame is clear.
LARGE = [
    (2, 3, 30, 30, BLACK),
    (3, 4, 29, 10, NAVY),
    (23, 5, 28, 8, SILVER),
    (3, 10, 29, 29, WHITE),
]


def colour_at(ux, uy):
    """The palette colour of the drawing at a point of the 32-unit grid, None where clear."""
    found = None
    for left, top, right, bottom, colour in LARGE:
        if left <= ux < right and top <= uy < bottom:
            found = colour
    return found


def png(path, size):
    """The drawing at `size` pixels, each pixel the colour at its centre: RGBA, no other chunks."""
    raw = bytearray()
    for y in range(size):
        raw.append(0)
        for x in range(size):
            colour = colour_at((x + 0.5) * 32 / size, (y + 0.5) * 32 / size)
            raw += bytes(PALETTE16[colour] + (255,)) if colour is not None else bytes(4)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def svg(path):
    """The drawing as SVG on its 32-unit grid, edges kept sharp at any size."""
    rects = "".join(
        f'  <rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" '
        f'fill="#{"%02x%02x%02x" % PALETTE16[colour]}"/>\n'
        for left, top, right, bottom, colour in LARGE)
    with open(path, "w", encoding="ascii") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32" '
                'shape-rendering="crispEdges">\n' + rects + "</svg>\n")


def check_large_matches_small():
    """The rectangles must redraw the 32-pixel sixteen-colour image pixel for pixel."""
    pixels, mask = window(32, True)
    for y in range(32):
        for x in range(32):
            drawn = None if mask[y][x] else pixels[y][x]
            if colour_at(x + 0.5, y + 0.5) != drawn:
                sys.exit(f"the large drawing differs from the 32-pixel image at {x},{y}")


def main(folder):
    check_large_matches_small()
    ico(os.path.join(folder, "vadrik.ico"))
    for size in (48, 64, 128, 256):
        png(os.path.join(folder, f"icon{size}.png"), size)
    svg(os.path.join(folder, "icon.svg"))


if __name__ == "__main__":
    main(sys.argv[1])
