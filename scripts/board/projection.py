"""The standard board's projection: Lambert's conformal conic centred on
Europe, and the picture frame it is drawn in.

make_board_picture.py draws ZENRA.BMP through it, and make_standard_board.py
derives every map point (mapX, mapY, percent of the picture) from it, so the
points and the picture cannot disagree.
"""

import math

LON0 = 15.0  # central meridian
LAT0 = 50.0  # origin latitude
PAR1, PAR2 = 38.0, 62.0  # standard parallels

WIDTH = 1200  # pixels of ZENRA.BMP

# The frame in projected units: west of Portugal to beyond the Caucasus,
# the Sahara to the Barents Sea.
FRAME_WEST, FRAME_EAST = -0.390, 0.440
FRAME_SOUTH, FRAME_NORTH = -0.320, 0.400


def _constants():
    p1, p2, p0 = (math.radians(v) for v in (PAR1, PAR2, LAT0))
    n = math.log(math.cos(p1) / math.cos(p2)) / math.log(
        math.tan(math.pi / 4 + p2 / 2) / math.tan(math.pi / 4 + p1 / 2))
    f = math.cos(p1) * math.tan(math.pi / 4 + p1 / 2) ** n / n
    rho0 = f / math.tan(math.pi / 4 + p0 / 2) ** n
    return n, f, rho0


N, F, RHO0 = _constants()


def project(lon, lat):
    """Longitude and latitude in degrees to projected (x, y), y northwards."""
    rho = F / math.tan(math.pi / 4 + math.radians(lat) / 2) ** N
    theta = N * math.radians(lon - LON0)
    return rho * math.sin(theta), RHO0 - rho * math.cos(theta)


HEIGHT = round(WIDTH * (FRAME_NORTH - FRAME_SOUTH) / (FRAME_EAST - FRAME_WEST))


def to_pixel(lon, lat):
    """Picture pixel (float x, y from the top-left corner)."""
    x, y = project(lon, lat)
    return ((x - FRAME_WEST) / (FRAME_EAST - FRAME_WEST) * WIDTH,
            (FRAME_NORTH - y) / (FRAME_NORTH - FRAME_SOUTH) * HEIGHT)


def unproject_pixel(px, py):
    """The longitude and latitude of a picture pixel."""
    x = FRAME_WEST + px / WIDTH * (FRAME_EAST - FRAME_WEST)
    y = FRAME_NORTH - py / HEIGHT * (FRAME_NORTH - FRAME_SOUTH)
    rho = math.copysign(math.hypot(x, RHO0 - y), N)
    theta = math.atan2(x, RHO0 - y)
    lat = 2 * math.atan((F / rho) ** (1 / N)) - math.pi / 2
    return LON0 + math.degrees(theta / N), math.degrees(lat)


def map_position(lon, lat):
    """A map point as the map file stores it: whole percent of the picture."""
    px, py = to_pixel(lon, lat)
    x = round(px / WIDTH * 100)
    y = round(py / HEIGHT * 100)
    return max(0, min(99, x)), max(0, min(99, y))


def percent_to_pixel(x, y):
    """Where the drawing puts a stored map point (percent of the size)."""
    return x / 100 * WIDTH, y / 100 * HEIGHT
