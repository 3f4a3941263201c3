"""Writes the .bmp, .ico and .cur files of the resource drawing scripts (bottom-up DIBs).

Pictures are lists of rows, top row first: palette indexes for write_bmp16, (r, g, b) tuples for
write_bmp24. The header fields that differ between the committed files (the resolution and the
count of important colours) are arguments, so that every script writes its files as before.

Import it from a script elsewhere in the tree with
    sys.path.insert(0, os.path.join(<repo root>, 'res', 'tools'))
"""
import struct

# The 16 colours of the standard VGA palette, as (r, g, b).
VGA_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

PELS_PER_METRE_72DPI = 2835


def info_header(width, height, bits, image_size, pels_per_metre=0, colours=0, important=0):
    """A BITMAPINFOHEADER (an icon's or cursor's image counts its mask in the height)."""
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, image_size,
                       pels_per_metre, pels_per_metre, colours, important)


def _write(path, width, height, bits, palette, colours, image, pels_per_metre, important):
    info = info_header(width, height, bits, len(image), pels_per_metre, colours, important)
    offset = 14 + len(info) + len(palette)
    header = struct.pack('<2sIHHI', b'BM', offset + len(image), 0, 0, offset)
    with open(path, 'wb') as f:
        f.write(header + info + palette + image)


def write_bmp16(path, pixels, palette=VGA_PALETTE, pels_per_metre=0, important=0):
    """A 4-bit picture; pixels are indexes into palette (16 (r, g, b) colours)."""
    height, width = len(pixels), len(pixels[0])
    stride = ((width * 4 + 31) // 32) * 4
    image = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for x in range(0, width, 2):
            hi = row[x]
            lo = row[x + 1] if x + 1 < width else 0
            line.append(hi << 4 | lo)
        line.extend(b'\0' * (stride - len(line)))
        image.extend(line)
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in palette)
    _write(path, width, height, 4, table, len(palette), bytes(image), pels_per_metre, important)


ICON, CURSOR = 1, 2


def write_icon_file(path, kind, images):
    """An .ico (kind ICON) or .cur (CURSOR) file of the images, each (width, height, colours, a, b,
    data): a and b are the planes and bits per pixel of an icon image, the hot spot of a cursor's."""
    offset = 6 + 16 * len(images)
    entries = bytearray()
    for (width, height, colours, a, b, data) in images:
        entries.extend(struct.pack('<BBBBHHII', width, height, colours, 0, a, b, len(data), offset))
        offset += len(data)
    with open(path, 'wb') as f:
        f.write(struct.pack('<HHH', 0, kind, len(images)) + bytes(entries) + b''.join(i[-1] for i in images))


def write_bmp24(path, pixels, pels_per_metre=0):
    """A 24-bit picture; pixels are (r, g, b) tuples."""
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) // 4 * 4
    image = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for (r, g, b) in row:
            line.extend((b, g, r))
        line.extend(b'\0' * (stride - len(line)))
        image.extend(line)
    _write(path, width, height, 24, b'', 0, bytes(image), pels_per_metre, 0)


def write_ico32(path, pictures):
    """An .ico file of 32-bit square images; each picture is rows of (r, g, b) tuples, None
    where the icon is transparent."""
    images = []
    for pixels in pictures:
        n = len(pixels[0])
        mask_row_bytes = ((n + 31) // 32) * 4
        xor = bytearray()
        mask = bytearray()
        for row in reversed(pixels):
            row_mask = bytearray(mask_row_bytes)
            for x, p in enumerate(row):
                if p is None:
                    xor += bytes((0, 0, 0, 0))
                    row_mask[x // 8] |= 0x80 >> (x % 8)
                else:
                    xor += bytes((p[2], p[1], p[0], 255))
            mask += row_mask
        data = info_header(n, 2 * n, 32, len(xor) + len(mask)) + bytes(xor) + bytes(mask)
        images.append((n, n, 0, 1, 32, data))
    write_icon_file(path, ICON, images)


def write_cursor32(path, shape, hotspot, white):
    """A 32 x 32 two-colour .cur file; shape is rows of text, top row first: ' ' transparent,
    the character white white, any other black. Missing rows and columns are transparent."""
    xor_rows, and_rows = [], []
    for y in range(32):
        row = shape[y].ljust(32) if y < len(shape) else ' ' * 32
        xbits = abits = 0
        for x, ch in enumerate(row[:32]):
            bit = 1 << (31 - x)
            if ch == ' ':
                abits |= bit
            elif ch == white:
                xbits |= bit
        xor_rows.append(struct.pack('>I', xbits))
        and_rows.append(struct.pack('>I', abits))
    xor = b''.join(reversed(xor_rows))
    mask = b''.join(reversed(and_rows))
    header = info_header(32, 64, 1, len(xor) + len(mask), colours=2, important=2)
    palette = struct.pack('<BBBBBBBB', 0, 0, 0, 0, 255, 255, 255, 0)
    write_icon_file(path, CURSOR, [(32, 32, 2, hotspot[0], hotspot[1], header + palette + xor + mask)])
