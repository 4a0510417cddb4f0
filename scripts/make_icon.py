#!/usr/bin/env python3
"""Draws the program's icon (64x64 PNG) in the toolbar pictures' style: a sheet
of paper with a folded corner, on it a piece of board (sea, land with a
border) and a red and a blue unit. Writes packaging/brelox.png; run by hand
after changing the drawing."""
import os
import struct
import zlib

SIZE = 64
INK = (0x20, 0x20, 0x20, 255)
PAPER = (0xFF, 0xFF, 0xFF, 255)
FACE = (0xC0, 0xC0, 0xC0, 255)
SEA = (0x9C, 0xC8, 0xEC, 255)
LAND = (0xE8, 0xD8, 0x98, 255)
BORDER = (0x80, 0x80, 0x80, 255)
RED = (0xC0, 0x20, 0x20, 255)
BLUE = (0x20, 0x50, 0xB0, 255)
CLEAR = (0, 0, 0, 0)

px = [[CLEAR] * SIZE for _ in range(SIZE)]


def put(x, y, c):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        px[y][x] = c


def rect(x0, y0, x1, y1, c):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(x, y, c)


# The sheet, its outline and the folded corner.
L, T, R, B, FOLD = 6, 3, 57, 60, 12
for y in range(T, B + 1):
    for x in range(L, R + 1):
        if x - (R - FOLD) > y - T:
            continue
        put(x, y, PAPER)
for x in range(L, R - FOLD + 1):
    put(x, T, INK)
for y in range(T + FOLD, B + 1):
    put(R, y, INK)
for x in range(L, R + 1):
    put(x, B, INK)
for y in range(T, B + 1):
    put(L, y, INK)
for k in range(FOLD + 1):
    put(R - FOLD + k, T + k, INK)
for k in range(FOLD + 1):
    for j in range(k + 1):
        put(R - FOLD + j, T + k, FACE if j < k else INK)
rect(R - FOLD, T + FOLD, R, T + FOLD, INK)
for y in range(T, T + FOLD + 1):
    put(R - FOLD, y, INK)

# The board: sea below a coast, land cut by a border.
rect(L + 4, 20, R - 4, B - 4, SEA)
for x in range(L + 4, R - 3):
    coast = 38 + int(6 * ((x * 7) % 11) / 11) - (x - L) // 6
    for y in range(20, min(coast, B - 4)):
        put(x, y, LAND)
    put(x, coast, INK)
for y in range(20, 36):
    put(32 + (y % 3 == 0), y, BORDER)
rect(L + 4, 19, R - 4, 19, INK)

# Two units: a red army on the land, a blue fleet at sea.
for y in range(-4, 5):
    for x in range(-4, 5):
        if x * x + y * y <= 16:
            put(22 + x, 27 + y, RED)
        if x * x + y * y <= 16:
            put(42 + x, 48 + y, BLUE)


def png(rows):
    raw = b"".join(b"\0" + bytes(v for c in row for v in c) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "brelox.png")
with open(out, "wb") as f:
    f.write(png(px))
