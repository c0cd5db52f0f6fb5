"""Writes the game's icon: a generic window symbol as one .ico file holding a 32x32
two-colour image, a 32x32 sixteen-colour image and a 16x16 sixteen-colour image."""
import struct
import sys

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


def main(path):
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


if __name__ == "__main__":
    main(sys.argv[1])
