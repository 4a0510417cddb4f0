#!/usr/bin/python3
"""Draws data/ZENRA.BMP, the standard board's base picture.

Real coastlines (Natural Earth's land, clipped in land-50m-board.json) are
projected (projection.py) and filled; every land pixel then goes to the
nearest land seed and every sea pixel to the nearest sea seed below, so each
province (and each impassable region, "#...") is a region of the picture.
Where the real world and the board disagree the board wins: the Danish
straits and the Sea of Marmara are filled with land, so that Denmark touches
Sweden and the Black Sea does not touch the Aegean.

The picture is an 8-bit palette BMP (run-length encoded): pale land, blue sea, grey impassable
land, and a thin dark line around every region. It checks itself against the
board of make_standard_board.py (the same test runs in the test suite) and
stops on any difference.

Needs Debian's python3-numpy, python3-scipy and python3-pil (run by hand,
not by the build):

    /usr/bin/python3 scripts/board/make_board_picture.py [--update-table]

--update-table chooses the map points afresh from the picture (each
province's point deep inside its region, each coast row's point by its seas)
and writes them into the board's table; python3 scripts/make_standard_board.py
then writes ZENRA.MA3 and the sample games from it. --preview also writes a
picture with every region tinted and named to /tmp/board_preview.png, and
--force writes ZENRA.BMP despite differences from the board, and --areas
names the regions by their largest piece rather than by the table's points
(useful while moving seeds).
"""

import json
import os
import re
import struct
import sys

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage
from scipy.spatial import cKDTree

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import projection as pj  # noqa: E402
import make_standard_board as board  # noqa: E402

W, H = pj.WIDTH, pj.HEIGHT

# Palette: index -> colour. Border pixels are index 3.
LAND, SEA, IMPASSABLE, BORDER = 0, 1, 2, 3
PALETTE = [(0xF3, 0xEA, 0xD2), (0xA8, 0xC8, 0xE4), (0xC4, 0xC1, 0xBA), (0x3C, 0x3A, 0x36)]

# Seeds in longitude and latitude. Land seeds claim land, sea seeds claim sea.
LAND_SEEDS = {
    "por": [(-8.2, 39.6), (-8.0, 41.4), (-8.0, 37.6)],
    "spa": [(-4.0, 40.0), (-6.0, 42.6), (-1.2, 41.6), (-4.0, 37.6), (-0.8, 39.0), (1.6, 41.9)],
    "gas": [(-0.6, 44.2), (0.8, 45.6)],
    "mar": [(5.0, 44.0), (3.0, 43.6), (6.4, 44.8)],
    "bre": [(-3.2, 48.2), (-1.4, 48.6)],
    "pic": [(1.8, 50.0), (0.6, 49.6), (3.0, 49.6)],
    "par": [(2.4, 48.2), (1.6, 47.3)],
    "bur": [(4.8, 47.4), (5.4, 48.9), (7.0, 48.4)],
    "bel": [(4.6, 50.6)],
    "hol": [(5.6, 52.4)],
    "ruh": [(7.8, 51.1)],
    "kie": [(9.8, 53.5), (9.4, 54.6)],
    "ber": [(13.4, 53.0)],
    "mun": [(11.0, 48.7), (9.6, 50.0), (8.8, 48.2), (12.5, 50.7)],
    "sil": [(16.5, 51.3), (18.5, 50.6)],
    "pru": [(19.5, 54.0), (17.0, 54.0)],
    "boh": [(14.6, 49.8), (13.4, 49.0), (16.2, 49.3), (17.4, 49.6)],
    "tyr": [(11.8, 47.1), (10.6, 46.6), (13.2, 47.4)],
    "vie": [(16.0, 47.9), (18.0, 48.4)],
    "bud": [(19.6, 47.0), (22.0, 47.6)],
    "gal": [(22.6, 49.5), (25.4, 49.0), (19.8, 49.4)],
    "war": [(21.0, 52.2), (23.5, 52.8)],
    "lvn": [(24.6, 57.0), (25.6, 58.7)],
    "stp": [(33.0, 61.0), (30.0, 60.2), (38.0, 64.0), (33.0, 67.0), (40.0, 67.0), (31.5, 69.0)],
    "mos": [(37.0, 55.0), (45.0, 55.0), (52.0, 57.0), (32.0, 54.0)],
    "ukr": [(30.0, 49.6), (27.0, 50.2)],
    "sev": [(34.0, 45.2), (38.0, 47.0), (44.0, 46.8), (41.0, 50.0)],
    "rum": [(25.0, 45.6), (28.2, 45.6)],
    "ser": [(21.0, 44.0), (21.2, 42.6)],
    "bul": [(25.0, 42.6), (25.2, 41.4), (27.4, 42.6)],
    "gre": [(22.0, 39.3), (22.0, 37.5), (23.0, 40.6)],
    "alb": [(20.0, 40.8), (19.7, 41.9)],
    "tri": [(15.0, 45.6), (17.6, 44.2), (18.9, 42.7)],
    "ven": [(11.8, 45.4), (12.6, 44.2), (14.2, 42.6)],
    "pie": [(8.0, 45.0), (9.4, 45.9)],
    "tus": [(11.0, 43.4)],
    "rom": [(12.5, 42.1), (13.5, 41.4)],
    "apu": [(16.3, 41.0), (15.1, 41.9)],
    "nap": [(14.9, 40.8), (16.2, 39.0), (14.0, 37.5)],
    "fin": [(25.0, 62.0), (27.0, 65.5), (26.0, 68.0)],
    "nwy": [(9.0, 60.2), (7.4, 62.0), (13.0, 65.5), (15.0, 67.6), (18.0, 69.0), (24.0, 70.3), (28.5, 70.0)],
    "swe": [(15.0, 60.0), (14.0, 57.2), (17.5, 63.5), (21.0, 66.0), (13.6, 55.9)],
    "den": [(9.3, 56.2), (11.8, 55.5), (10.3, 55.3)],
    "cly": [(-5.0, 57.6), (-4.6, 56.4), (-4.9, 55.6)],
    "edi": [(-3.0, 57.2), (-3.2, 58.4), (-2.8, 55.9), (-2.3, 55.4)],
    "lvp": [(-2.8, 54.2), (-4.2, 55.0), (-3.1, 54.9)],
    "yor": [(-1.3, 54.0), (-1.6, 54.9)],
    "wal": [(-3.8, 52.2), (-4.2, 50.6)],
    "lon": [(-0.5, 51.7), (0.8, 52.4)],
    "naf": [(-4.0, 33.0), (-8.0, 31.0), (3.0, 34.0), (0.0, 29.0)],
    "tun": [(9.5, 34.6), (10.0, 36.6)],
    "con": [(28.6, 41.2), (27.6, 41.0), (29.5, 40.6)],
    "ank": [(33.0, 40.6), (34.0, 41.5)],
    "smy": [(28.5, 38.5), (32.0, 37.8), (35.0, 37.2)],
    "arm": [(40.5, 40.0), (44.0, 40.5)],
    "syr": [(37.0, 35.0), (39.0, 34.5)],
    "#swi": [(8.2, 46.8), (7.0, 46.5), (9.5, 46.7)],
    "#ire": [(-8.0, 53.2), (-6.6, 54.6), (-8.8, 54.2), (-8.8, 52.0), (-6.8, 52.6)],
    "#ice": [(-19.0, 65.0)],
    "#cor": [(9.1, 42.2)],
    "#sar": [(9.0, 40.0)],
    "#cre": [(24.9, 35.2)],
    "#bal": [(2.9, 39.6)],
    "#cyp": [(33.0, 35.0)],
    "#lib": [(15.0, 30.0), (20.0, 31.0), (25.0, 30.0)],
    "#egy": [(30.0, 28.0), (31.0, 30.5)],
    "#mea": [(45.0, 34.0), (48.0, 38.0), (40.0, 30.0), (36.0, 30.0)],
    "#nz": [(55.0, 73.5)],
}

SEA_SEEDS = {
    "mao": [(-15.0, 44.0), (-14.0, 38.0), (-12.0, 50.0), (-6.5, 47.5), (-3.5, 44.8), (-7.0, 45.0), (-10.0, 40.0), (-7.5, 36.3)],
    "nao": [(-25.0, 58.0), (-15.0, 57.0), (-30.0, 63.0), (-9.0, 56.5), (-5.8, 55.3), (-9.5, 59.5), (-12.0, 55.0)],
    "iri": [(-5.2, 53.4), (-4.6, 53.9), (-6.5, 51.6), (-7.0, 51.0)],
    "eng": [(-3.0, 49.9), (-0.5, 50.2), (-4.8, 49.5), (1.8, 50.9), (2.3, 51.2)],
    "nth": [(1.0, 57.5), (3.0, 55.5), (2.2, 52.8), (5.0, 54.6), (4.5, 58.8), (6.8, 56.8), (3.0, 52.0)],
    "hel": [(7.9, 54.2), (8.2, 54.9)],
    "ska": [(9.5, 58.0), (11.2, 57.2)],
    "bal": [(17.5, 56.0), (14.5, 55.0), (19.5, 58.0), (11.0, 54.4)],
    "bot": [(20.5, 62.0), (22.0, 64.5), (25.5, 59.8), (28.0, 60.0)],
    "nwg": [(-3.5, 59.3), (0.0, 64.0), (5.0, 68.0), (-10.0, 67.0)],
    "bar": [(36.0, 72.0), (45.0, 70.0), (38.0, 66.5)],
    "wes": [(3.0, 38.0), (-2.0, 36.5), (6.0, 38.5)],
    "gol": [(5.0, 42.0), (3.5, 42.5), (8.5, 43.7)],
    "tys": [(12.0, 39.5), (11.0, 41.0), (13.0, 40.0)],
    "ion": [(18.5, 36.5), (16.0, 35.0), (20.0, 38.5)],
    "adr": [(15.8, 42.8), (13.5, 44.5)],
    "aeg": [(25.0, 38.6), (25.0, 40.0)],
    "eas": [(31.0, 34.2), (28.0, 34.0), (34.0, 33.5)],
    "bla": [(34.0, 43.4), (31.0, 43.0), (37.0, 43.0)],
}

# Land where the board has land: the Danish straits and the Sea of Marmara.
LAND_FILLS = [
    # The Little Belt, the Great Belt and the Sound.
    [(9.55, 55.1), (10.0, 55.05), (10.0, 55.6), (9.6, 55.6)],
    [(10.7, 55.0), (11.3, 55.0), (11.3, 55.7), (10.7, 55.7)],
    [(12.45, 55.3), (13.05, 55.3), (13.05, 56.05), (12.45, 56.05)],
    # The inner Firth of Forth and Solway Firth, so that Edinburgh and
    # Liverpool stay whole at this scale.
    [(-3.8, 55.98), (-3.2, 55.98), (-3.2, 56.1), (-3.8, 56.1)],
    [(-3.7, 54.8), (-3.0, 54.8), (-3.0, 55.0), (-3.7, 55.0)],
    # The Strait of Messina: Sicily belongs to Naples.
    [(15.45, 38.0), (15.75, 38.0), (15.75, 38.35), (15.45, 38.35)],
    # The Sea of Marmara with the Dardanelles and the Bosporus.
    [(26.0, 40.0), (26.3, 40.05), (26.8, 40.35), (27.5, 40.3), (29.0, 40.35), (29.95, 40.7),
     (29.2, 41.3), (28.9, 41.25), (28.0, 41.1), (26.9, 40.65), (26.1, 40.4)],
]

# Land specks smaller than this many pixels are left out.
MIN_ISLAND = 12
# A shared border shorter than this (in border pixels) does not count; the
# generator wants real borders to be at least GOOD_BORDER long.
MIN_BORDER = 3
GOOD_BORDER = 8


def project_ring(ring):
    out = []
    for i, (lon, lat) in enumerate(ring):
        if i:
            plon, plat = ring[i - 1]
            steps = int(max(abs(lon - plon), abs(lat - plat)) / 0.5)
            for k in range(1, steps):
                t = k / steps
                out.append(pj.to_pixel(plon + (lon - plon) * t, plat + (lat - plat) * t))
        out.append(pj.to_pixel(lon, lat))
    return out


def land_mask():
    with open(os.path.join(HERE, "land-50m-board.json"), encoding="utf-8") as f:
        polygons = json.load(f)["polygons"]
    img = Image.new("L", (W, H), 0)
    draw = ImageDraw.Draw(img)
    for rings in polygons:
        draw.polygon(project_ring(rings[0]), fill=1)
        for hole in rings[1:]:
            draw.polygon(project_ring(hole), fill=0)
    for fill in LAND_FILLS:
        draw.polygon(project_ring(fill + fill[:1]), fill=1)
    land = np.array(img, dtype=bool)
    # Specks of land go; water cut off from the ocean stays water but is no sea.
    labels, n = ndimage.label(land)
    sizes = ndimage.sum(land, labels, range(1, n + 1))
    for i, size in enumerate(sizes, start=1):
        if size < MIN_ISLAND:
            land[labels == i] = False
    # Water holding a sea seed is sea; the rest (the Caspian) is a lake.
    water_labels, _ = ndimage.label(~land)
    seas = set()
    for pts in SEA_SEEDS.values():
        for lon, lat in pts:
            x, y = pj.to_pixel(lon, lat)
            if 0 <= int(y) < H and 0 <= int(x) < W:
                seas.add(water_labels[int(y), int(x)])
    seas.discard(0)
    lake = ~land & ~np.isin(water_labels, list(seas))
    return land, lake


def assign(land, lake):
    names = sorted(LAND_SEEDS) + sorted(SEA_SEEDS) + ["#lake"]
    index = {n: i for i, n in enumerate(names)}
    region = np.full((H, W), -1, dtype=np.int32)
    ys, xs = np.mgrid[0:H, 0:W]
    for seeds, mask in ((LAND_SEEDS, land), (SEA_SEEDS, ~land & ~lake)):
        points, owners = [], []
        for name, pts in seeds.items():
            for lon, lat in pts:
                points.append(pj.to_pixel(lon, lat))
                owners.append(index[name])
        tree = cKDTree(np.array(points))
        _, nearest = tree.query(np.column_stack([xs[mask], ys[mask]]))
        region[mask] = np.array(owners)[nearest]
    region[lake] = index["#lake"]
    return names, region


def paint(names, region):
    colour = np.empty((H, W), dtype=np.uint8)
    kind = np.array([IMPASSABLE if n.startswith("#") and n != "#lake" else
                     SEA if n in SEA_SEEDS or n == "#lake" else LAND for n in names])
    colour[:] = kind[region]
    # A pixel whose right or lower neighbour lies in another region is border.
    border = np.zeros((H, W), dtype=bool)
    border[:, :-1] |= region[:, :-1] != region[:, 1:]
    border[:-1, :] |= region[:-1, :] != region[1:, :]
    colour[border] = BORDER
    # A frame line round the picture.
    colour[0, :] = colour[-1, :] = BORDER
    colour[:, 0] = colour[:, -1] = BORDER
    return colour


def write_bmp(path, pixels):
    """An 8-bit palette BMP, run-length encoded (RLE8: the picture is made of
    large flat areas), written byte for byte the same on every run."""
    h, w = pixels.shape
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    palette += bytes(4 * (256 - len(PALETTE)))
    data = bytearray()
    for y in range(h - 1, -1, -1):  # bottom row first
        row = pixels[y]
        starts = np.flatnonzero(np.diff(row)) + 1
        bounds = np.concatenate(([0], starts, [w]))
        for a, b in zip(bounds[:-1], bounds[1:]):
            n = int(b - a)
            while n > 0:
                k = min(n, 255)
                data += bytes((k, int(row[a])))
                n -= k
        data += b"\x00\x00"  # end of line
    data += b"\x00\x01"  # end of picture
    offset = 14 + 40 + len(palette)
    header = b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 8, 1, len(data), 3780, 3780, 256, 0)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(header + info + palette + bytes(data))
    os.replace(tmp, path)


# ---- the check: the same reading of the picture as the test suite's ----

def picture_regions(colour):
    """Regions of the picture: 4-connected areas between border lines."""
    labels, _ = ndimage.label(colour != BORDER)
    return labels


def touching(labels, colour):
    """Border-pixel counts of every pair of areas that a border line parts."""
    counts = {}
    border = colour == BORDER
    ys, xs = np.nonzero(border)
    for y, x in zip(ys, xs):
        near = set()
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                yy, xx = y + dy, x + dx
                if 0 <= yy < labels.shape[0] and 0 <= xx < labels.shape[1] and labels[yy, xx]:
                    near.add(labels[yy, xx])
        near = sorted(near)
        for i in range(len(near)):
            for j in range(i + 1, len(near)):
                key = (near[i], near[j])
                counts[key] = counts.get(key, 0) + 1
    return counts


def expected_pairs():
    pairs = set()
    for a, b in board.ARMY:
        pairs.add(tuple(sorted((a, b))))
    for (pa, _), (pb, _) in board.FLEET:
        if "S" in (board.PROVINCES[pa][1], board.PROVINCES[pb][1]):
            pairs.add(tuple(sorted((pa, pb))))
    return pairs


def check(colour, points):
    """Lists every difference between the picture and the board."""
    labels = picture_regions(colour)
    problems = []
    area_of = {}
    for prov, (x, y) in points.items():
        px, py = pj.percent_to_pixel(x, y)
        px, py = int(round(px)), int(round(py))
        lab = labels[py, px] if 0 <= py < H and 0 <= px < W else 0
        if lab == 0:
            problems.append(f"{prov}: map point ({x},{y}) lies on a border")
            continue
        if lab in area_of.values():
            other = [p for p, a in area_of.items() if a == lab][0]
            problems.append(f"{prov}: map point in the same area as {other}")
        area_of[prov] = lab
    prov_of = {a: p for p, a in area_of.items()}
    counts = touching(labels, colour)
    found = {}
    for (a, b), n in counts.items():
        if a in prov_of and b in prov_of:
            found[tuple(sorted((prov_of[a], prov_of[b])))] = n
    want = expected_pairs()
    for pair in sorted(want):
        n = found.get(pair, 0)
        if n < GOOD_BORDER:
            problems.append(f"missing {pair[0]}-{pair[1]} ({n} px)")
    for pair, n in sorted(found.items()):
        if pair not in want and n >= 1:
            problems.append(f"extra {pair[0]}-{pair[1]} ({n} px)")
    return problems


def check_coasts(names, region, colour):
    """Each coast row's point lies in its province's area, by one of the seas
    its fleets reach."""
    labels = picture_regions(colour)
    index = {n: i for i, n in enumerate(names)}
    problems = []
    for prov in sorted(board.PROVINCES):
        px, py = pj.percent_to_pixel(*board.position(*board.PROVINCES[prov][2:]))
        home = labels[int(round(py)), int(round(px))]
        for coast in board.coasts_of(prov):
            x, y = board.coast_position(prov, coast)
            cx, cy = (int(round(v)) for v in pj.percent_to_pixel(x, y))
            if labels[cy, cx] != home:
                problems.append(f"{prov}/{coast}: coast point ({x},{y}) outside the province")
                continue
            seas = [index[n] for n, _ in board.fleet_neighbours(prov, coast)
                    if board.PROVINCES[n][1] == "S"]
            near = region[max(0, cy - 16):cy + 17, max(0, cx - 16):cx + 17]
            if not np.isin(near, seas).any():
                problems.append(f"{prov}/{coast}: coast point ({x},{y}) far from its seas")
    return problems


def main_areas(names, region, labels):
    """Each province's largest area of the picture."""
    out = {}
    for i, name in enumerate(names):
        if name.startswith("#"):
            continue
        lab = labels[region == i]
        lab = lab[lab > 0]
        if lab.size:
            out[name] = np.bincount(lab).argmax()
    return out


def best_points(names, region, labels):
    """A percent-grid point deep inside each province's main area."""
    areas = main_areas(names, region, labels)
    gx = np.array([round(x / 100 * W) for x in range(100)])
    gy = np.array([round(y / 100 * H) for y in range(100)])
    out = {}
    for name, lab in areas.items():
        inside = labels == lab
        # Names are wider than high: weigh horizontal room more.
        dist = ndimage.distance_transform_edt(inside, sampling=(1.6, 1.0))
        grid = dist[np.ix_(np.clip(gy, 0, H - 1), np.clip(gx, 0, W - 1))]
        y, x = np.unravel_index(np.argmax(grid), grid.shape)
        out[name] = (int(x), int(y), float(grid[y, x]))
    return out


# Where a province's point is looked for near a place of choice rather than
# anywhere: Naples on the mainland, not in Sicily.
POINT_HINTS = {"nap": (15.6, 40.2), "nap C": (15.2, 40.4)}


def grid_pixels():
    gx = np.array([min(W - 1, round(x / 100 * W)) for x in range(100)])
    gy = np.array([min(H - 1, round(y / 100 * H)) for y in range(100)])
    return gx, gy


def choose_points(names, region, labels):
    """Map points for every row: (prov, "") for the province row, (prov,
    "C" + coast letters) for a coast row -> (x, y) percent. Province
    rows deep inside their area; coast rows inside it, by the seas of
    their coast and clear of the province's own point."""
    areas = main_areas(names, region, labels)
    index = {n: i for i, n in enumerate(names)}
    gx, gy = grid_pixels()
    gxx, gyy = np.meshgrid(gx, gy)
    # Border pixels under each grid point's name, drawn from 13 pixels left
    # and 7 above the point, about 23 by 15 pixels.
    border = np.pad((labels == 0).astype(np.int32), 1).cumsum(0).cumsum(1)

    def under_name(x, y):
        x0, x1 = np.clip(x - 13, 0, W), np.clip(x + 10, 0, W)
        y0, y1 = np.clip(y - 7, 0, H), np.clip(y + 8, 0, H)
        return border[y1, x1] - border[y0, x1] - border[y1, x0] + border[y0, x0]

    crossed = under_name(gxx, gyy)
    out = {}
    for prov, lab in areas.items():
        inside = labels == lab
        room = ndimage.distance_transform_edt(inside, sampling=(1.6, 1.0))[gyy, gxx]
        # The name stays clear of the borders where the province allows it.
        room = np.where(inside[gyy, gxx], room - 20.0 * crossed, -1e9)
        if prov in POINT_HINTS:
            hx, hy = pj.to_pixel(*POINT_HINTS[prov])
            room = room - 0.3 * np.hypot(gxx - hx, gyy - hy)
            room[~inside[gyy, gxx]] = -1e9
        y, x = np.unravel_index(np.argmax(room), room.shape)
        out[(prov, "")] = (int(x), int(y))
        px, py = gx[x], gy[y]
        plain = ndimage.distance_transform_edt(inside)[gyy, gxx]
        for coast in board.coasts_of(prov):
            seas = [n for n, _ in board.fleet_neighbours(prov, coast)
                    if board.PROVINCES[n][1] == "S"]
            sea = np.isin(region, [index[n] for n in seas])
            to_sea = ndimage.distance_transform_edt(~sea)[gyy, gxx]
            apart = np.hypot(gxx - px, gyy - py)
            score = plain - 0.25 * to_sea - 0.15 * apart
            ok = (plain >= 3) & (to_sea <= 12) & (apart >= 18)
            hint = board.SPLIT_COASTS[prov][coast] if coast else POINT_HINTS.get(prov + " C")
            if hint:
                hx, hy = pj.to_pixel(*hint)
                score = score - 0.5 * np.hypot(gxx - hx, gyy - hy)
            if not ok.any():
                ok = (plain >= 2) & (to_sea <= 16) & (apart >= 12)
            score[~ok] = -1e9
            cy, cx = np.unravel_index(np.argmax(score), score.shape)
            out[(prov, "C" + coast)] = (int(cx), int(cy))
    return out


def update_table(points):
    """Writes the map points into the board's table in make_standard_board.py:
    the province rows' longitude and latitude, SPLIT_COASTS and COAST_POINTS."""
    path = os.path.join(ROOT, "scripts", "make_standard_board.py")
    with open(path, encoding="utf-8") as f:
        text = f.read()

    def province(m):
        lon, lat = points[(m.group(1), "")]
        return f'    "{m.group(1)}": ("{m.group(2)}", "{m.group(3)}", {lon}, {lat}),'
    text = re.sub(r'    "(\w\w\w)": \("([^"]+)", "(\w)", [-\d.]+, [-\d.]+\),', province, text)
    start = text.index("# Where the coasts of the three split-coast provinces lie.")
    end = text.index("NEUTRAL_CENTRES")
    split, single = {}, {}
    for (prov, coast), v in points.items():
        if coast == "C":
            single[prov] = v
        elif coast:
            split.setdefault(prov, {})[coast[1:]] = v
    block = "# Where the coasts of the three split-coast provinces lie.\nSPLIT_COASTS = {\n"
    for prov in sorted(split):
        inner = ", ".join(f'"{c}": ({v[0]}, {v[1]})' for c, v in sorted(split[prov].items()))
        block += f'    "{prov}": {{{inner}}},\n'
    block += ("}\n\n# Where a fleet stands in a province with one coast: by that coast, apart\n"
              "# from the province's own point.\nCOAST_POINTS = {\n")
    line = "   "
    for prov, v in sorted(single.items()):
        item = f'"{prov}": ({v[0]}, {v[1]})'
        if len(line) + len(item) + 2 > 96:
            block += line.rstrip() + "\n"
            line = "   "
        line += " " + item + ","
    block += line + "\n}\n\n"
    text = text[:start] + block + text[end:]
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    land, lake = land_mask()
    names, region = assign(land, lake)
    colour = paint(names, region)
    if "--update-table" in sys.argv:
        points = {}
        labels = picture_regions(colour)
        for key, (x, y) in sorted(choose_points(names, region, labels).items()):
            lon, lat = (round(v, 2) for v in pj.unproject_pixel(*pj.percent_to_pixel(x, y)))
            assert pj.map_position(lon, lat) == (x, y), key
            points[key] = (lon, lat)
        update_table(points)
        print("Points written to make_standard_board.py; run it to write the map files.")
        return
    points = {p: pj.map_position(v[2], v[3]) for p, v in board.PROVINCES.items()}
    if "--areas" in sys.argv:
        labels = picture_regions(colour)
        points = {}
        for name, lab in main_areas(names, region, labels).items():
            ys, xs = np.nonzero(labels == lab)
            k = len(xs) // 2
            points[name] = (xs[k] / W * 100, ys[k] / H * 100)
    problems = check(colour, points)
    problems += check_coasts(names, region, colour)
    out = os.path.join(ROOT, "data", "ZENRA.BMP")
    if "--preview" in sys.argv:
        rng = np.random.default_rng(1)
        tint = rng.integers(150, 255, size=(len(names), 3)).astype(np.uint8)
        rgb = tint[region]
        rgb[colour == BORDER] = 0
        img = Image.fromarray(rgb, "RGB")
        d = ImageDraw.Draw(img)
        labels = picture_regions(colour)
        for prov, (x, y, _) in best_points(names, region, labels).items():
            px, py = pj.percent_to_pixel(x, y)
            d.text((px - 8, py - 6), prov, fill=(0, 0, 0))
        for name, pts in list(LAND_SEEDS.items()) + list(SEA_SEEDS.items()):
            for lon, lat in pts:
                px, py = pj.to_pixel(lon, lat)
                d.rectangle((px - 1, py - 1, px + 1, py + 1), fill=(255, 0, 0))
        img.save("/tmp/board_preview.png")
    for p in problems:
        print(p)
    if problems and "--force" not in sys.argv:
        sys.exit(1)
    write_bmp(out, colour)
    print(f"{out}: {W} x {H}")


if __name__ == "__main__":
    main()
