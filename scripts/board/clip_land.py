#!/usr/bin/env python3
"""Clips Natural Earth's land polygons to the standard board's area.

Reads land-50m.json of the npm package world-atlas (TopoJSON, quantised
longitude/latitude), decodes its arcs, clips every ring to the box below and
writes the rings as plain longitude/latitude lists (JSON, two decimals), which
make_board_picture.py draws without the network.

Usage: python3 scripts/board/clip_land.py PATH/TO/land-50m.json
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "land-50m-board.json")

# The board's area with room to spare: the Atlantic to the Caspian, the
# Sahara to the Barents Sea.
WEST, EAST, SOUTH, NORTH = -40.0, 70.0, 22.0, 80.0


def decode_arcs(topology):
    sx, sy = topology["transform"]["scale"]
    tx, ty = topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * sx + tx, y * sy + ty))
        arcs.append(points)
    return arcs


def ring_points(arcs, indexes):
    points = []
    for i in indexes:
        arc = arcs[i] if i >= 0 else list(reversed(arcs[~i]))
        points.extend(arc if not points else arc[1:])
    return points


def clip(ring, inside, cross):
    """One Sutherland-Hodgman step."""
    out = []
    for i, cur in enumerate(ring):
        prev = ring[i - 1]
        if inside(cur):
            if not inside(prev):
                out.append(cross(prev, cur))
            out.append(cur)
        elif inside(prev):
            out.append(cross(prev, cur))
    return out


def at_x(x):
    return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))


def at_y(y):
    return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)


def clip_ring(ring):
    for inside, cross in (
        (lambda p: p[0] >= WEST, at_x(WEST)),
        (lambda p: p[0] <= EAST, at_x(EAST)),
        (lambda p: p[1] >= SOUTH, at_y(SOUTH)),
        (lambda p: p[1] <= NORTH, at_y(NORTH)),
    ):
        if not ring:
            return ring
        ring = clip(ring, inside, cross)
    return ring


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        topology = json.load(f)
    arcs = decode_arcs(topology)
    polygons = []
    for geometry in topology["objects"]["land"]["geometries"]:
        parts = geometry["arcs"] if geometry["type"] == "MultiPolygon" else [geometry["arcs"]]
        for polygon in parts:
            rings = []
            for k, indexes in enumerate(polygon):
                ring = ring_points(arcs, indexes)
                lons = [x for x, _ in ring]
                if max(lons) - min(lons) > 300:
                    # A ring across the antimeridian (Eurasia's far east):
                    # its western part continues east of 180 degrees.
                    ring = [(x + 360 if x < -100 else x, y) for x, y in ring]
                ring = clip_ring(ring)
                if len(ring) < 3:
                    if k == 0:
                        break  # the outer ring lies outside: so do its holes
                    continue
                rings.append([[round(x, 2), round(y, 2)] for x, y in ring])
            if rings:
                polygons.append(rings)
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write('{"source": "Natural Earth 1:50m land, via world-atlas 2.0.2 land-50m.json",\n')
        f.write(' "box": [%g, %g, %g, %g],\n "polygons": [\n' % (WEST, SOUTH, EAST, NORTH))
        f.write(",\n".join(json.dumps(p, separators=(",", ":")) for p in polygons))
        f.write("\n]}\n")
    print(f"{len(polygons)} polygons written to {OUT}")


if __name__ == "__main__":
    main()
