"""Reads 8-bit RGB and RGBA PNG files (not interlaced), as the player and Chromium write
them, and compares two pictures of the same size."""
import struct
import zlib


def read_png(path):
    """(width, height, rows): each row a bytes object of RGBA pixels."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG file")
    at, idat, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        at += 12 + length
    width, height, depth, color, _, _, interlace = header
    if depth != 8 or color not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures without interlacing are read")
    channels = 4 if color == 6 else 3
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        previous = line
        if channels == 3:
            rgba = bytearray(width * 4)
            rgba[0::4], rgba[1::4], rgba[2::4], rgba[3::4] = line[0::3], line[1::3], line[2::3], b"\xff" * width
            line = rgba
        rows.append(bytes(line))
    return width, height, rows


def mean_difference(a, b):
    """The mean over all pixels of the mean absolute difference of their R, G and B
    channels, 0 to 255. The pictures must be of one size."""
    (wa, ha, rows_a), (wb, hb, rows_b) = a, b
    if (wa, ha) != (wb, hb):
        raise ValueError(f"the pictures differ in size: {wa}x{ha} and {wb}x{hb}")
    total = 0
    for row_a, row_b in zip(rows_a, rows_b):
        for channel in range(3):
            total += sum(abs(x - y) for x, y in zip(row_a[channel::4], row_b[channel::4]))
    return total / (wa * ha * 3)


def _block_means(picture, size):
    width, height, rows = picture
    means = []
    for top in range(0, height - size + 1, size):
        for left in range(0, width - size + 1, size):
            sums = [0, 0, 0]
            for row in rows[top:top + size]:
                part = row[left * 4:(left + size) * 4]
                for channel in range(3):
                    sums[channel] += sum(part[channel::4])
            means.append([total / (size * size) for total in sums])
    return means


def largest_block_difference(a, b, size):
    """The largest mean absolute difference (0..255, over R, G and B) between the mean
    colours of the two pictures' blocks of size x size pixels."""
    if (a[0], a[1]) != (b[0], b[1]):
        raise ValueError(f"the pictures differ in size: {a[0]}x{a[1]} and {b[0]}x{b[1]}")
    return max(sum(abs(x - y) for x, y in zip(ma, mb)) / 3 for ma, mb in zip(_block_means(a, size), _block_means(b, size)))
