#!/usr/bin/env python3
"""Writes the standard board and the sample games from one table.

The board is described once below (provinces, army links, fleet links with the
coasts they touch); every file is emitted from that description, so the
version-3 templates in data/ and the version-2 map of examples/OLDV2 cannot
disagree. The sample games are played out from the orders listed at the end:
each order carries its outcome, and the script writes the files that the
season's adjudication leaves behind (units, countries, output).

Run from the repository root: python3 scripts/make_standard_board.py
All files are written with CR LF line ends.
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "scripts", "board"))

import projection  # noqa: E402

# abbrev: (full name, terrain L/C/S, longitude, latitude) of the province's
# point on the map, deep inside its region of the board picture (ZENRA.BMP);
# mapX and mapY are derived from the two numbers by the picture's projection.
PROVINCES = {
    "adr": ("Adriatic Sea", "S", 17.59, 41.8),
    "aeg": ("Aegean Sea", "S", 24.43, 36.38),
    "alb": ("Albania", "C", 20.72, 40.83),
    "ank": ("Ankara", "C", 34.23, 40.79),
    "apu": ("Apulia", "C", 16.28, 40.99),
    "arm": ("Armenia", "C", 41.37, 39.05),
    "bal": ("Baltic Sea", "S", 18.45, 55.67),
    "bar": ("Barents Sea", "S", 36.96, 70.52),
    "bel": ("Belgium", "C", 5.01, 50.65),
    "ber": ("Berlin", "C", 13.4, 52.75),
    "bla": ("Black Sea", "S", 36.54, 43.34),
    "boh": ("Bohemia", "L", 15.76, 49.39),
    "bot": ("Gulf of Bothnia", "S", 18.96, 61.09),
    "bre": ("Brest", "C", -1.87, 48.12),
    "bud": ("Budapest", "L", 19.97, 46.75),
    "bul": ("Bulgaria", "C", 25.59, 42.95),
    "bur": ("Burgundy", "L", 6.09, 49.04),
    "cly": ("Clyde", "C", -4.44, 56.41),
    "con": ("Constantinople", "C", 29.55, 40.33),
    "den": ("Denmark", "C", 9.76, 56.45),
    "eas": ("Eastern Mediterranean", "S", 29.69, 33.6),
    "edi": ("Edinburgh", "C", -2.92, 57.05),
    "eng": ("English Channel", "S", -3.92, 49.52),
    "fin": ("Finland", "C", 25.31, 62.46),
    "gal": ("Galicia", "L", 23.26, 49.51),
    "gas": ("Gascony", "C", 1.1, 45.53),
    "gol": ("Gulf of Lyon", "S", 5.95, 41.84),
    "gre": ("Greece", "C", 21.83, 39.51),
    "hel": ("Heligoland Bight", "S", 7.53, 54.23),
    "hol": ("Holland", "C", 6.22, 52.45),
    "ion": ("Ionian Sea", "S", 18.44, 34.75),
    "iri": ("Irish Sea", "S", -7.02, 51.15),
    "kie": ("Kiel", "C", 9.35, 53.06),
    "lon": ("London", "C", -0.18, 52.24),
    "lvn": ("Livonia", "C", 25.47, 56.14),
    "lvp": ("Liverpool", "C", -3.87, 55.19),
    "mao": ("Mid-Atlantic Ocean", "S", -11.24, 45.76),
    "mar": ("Marseilles", "C", 4.77, 44.68),
    "mos": ("Moscow", "L", 49.21, 55.06),
    "mun": ("Munich", "L", 11.92, 51.04),
    "naf": ("North Africa", "C", -3.9, 32.38),
    "nao": ("North Atlantic Ocean", "S", -17.54, 58.76),
    "nap": ("Naples", "C", 14.41, 37.68),
    "nth": ("North Sea", "S", 2.59, 56.82),
    "nwg": ("Norwegian Sea", "S", -1.19, 68.2),
    "nwy": ("Norway", "C", 9.9, 62.29),
    "par": ("Paris", "L", 1.93, 47.78),
    "pic": ("Picardy", "C", 2.95, 49.6),
    "pie": ("Piedmont", "C", 8.79, 45.42),
    "por": ("Portugal", "C", -7.67, 39.59),
    "pru": ("Prussia", "C", 17.46, 53.58),
    "rom": ("Rome", "C", 12.39, 42.63),
    "ruh": ("Ruhr", "L", 8.0, 51.29),
    "rum": ("Rumania", "C", 26.19, 45.86),
    "ser": ("Serbia", "L", 21.13, 44.58),
    "sev": ("Sevastopol", "C", 43.27, 49.3),
    "sil": ("Silesia", "L", 16.57, 51.49),
    "ska": ("Skagerrak", "S", 9.53, 58.12),
    "smy": ("Smyrna", "C", 32.58, 37.69),
    "spa": ("Spain", "C", -2.36, 41.14),
    "stp": ("St Petersburg", "C", 37.39, 61.61),
    "swe": ("Sweden", "C", 15.01, 59.89),
    "syr": ("Syria", "C", 38.93, 34.94),
    "tri": ("Trieste", "C", 17.05, 44.74),
    "tun": ("Tunis", "C", 8.93, 32.58),
    "tus": ("Tuscany", "C", 10.99, 43.84),
    "tyr": ("Tyrolia", "L", 12.86, 47.26),
    "tys": ("Tyrrhenian Sea", "S", 12.52, 39.72),
    "ukr": ("Ukraine", "L", 30.27, 50.07),
    "ven": ("Venice", "C", 11.58, 45.12),
    "vie": ("Vienna", "L", 16.45, 47.7),
    "wal": ("Wales", "C", -3.42, 52.21),
    "war": ("Warsaw", "L", 24.77, 53.22),
    "wes": ("Western Mediterranean", "S", 5.25, 38.42),
    "yor": ("Yorkshire", "C", -1.4, 53.37),
}

# Where the coasts of the three split-coast provinces lie.
SPLIT_COASTS = {
    "bul": {"e": (27.63, 43.14), "s": (24.64, 41.36)},
    "spa": {"n": (-5.89, 43.48), "s": (-2.44, 37.29)},
    "stp": {"n": (35.4, 66.97), "s": (29.65, 60.43)},
}

# Where a fleet stands in a province with one coast: by that coast, apart
# from the province's own point.
COAST_POINTS = {
    "alb": (20.16, 41.7), "ank": (34.51, 41.59), "apu": (17.53, 40.55), "arm": (41.73, 41.16),
    "bel": (3.39, 50.93), "ber": (13.36, 54.02), "bre": (-1.59, 47.29), "cly": (-4.84, 57.22),
    "con": (26.98, 40.26), "den": (9.01, 55.57), "edi": (-2.22, 55.42), "fin": (23.47, 63.39),
    "gas": (-0.51, 46.16), "gre": (21.73, 38.68), "hol": (4.73, 51.91), "kie": (9.24, 53.9),
    "lon": (0.1, 51.41), "lvn": (24.8, 57.04), "lvp": (-2.69, 54.49), "mar": (4.93, 43.85),
    "naf": (-4.09, 34.85), "nap": (15.01, 41.0), "nwy": (6.85, 62.17), "pic": (1.99, 50.35),
    "pie": (8.21, 44.54), "por": (-8.17, 40.78), "pru": (19.14, 53.96), "rom": (13.07, 41.81),
    "rum": (29.03, 45.94), "sev": (39.48, 46.64), "smy": (32.34, 36.89), "swe": (16.94, 60.29),
    "syr": (36.44, 34.73), "tri": (17.67, 43.47), "tun": (9.97, 33.45), "tus": (11.05, 43.01),
    "ven": (12.22, 45.98), "wal": (-3.77, 53.03), "yor": (-0.91, 54.3),
}

NEUTRAL_CENTRES = "bel bul den gre hol nwy por rum ser spa swe tun".split()

# The colours of the units on the board picture (default.clr): &H00BBGGRR,
# light enough for the black letter and apart from the pale land and the blue
# sea.
MAP_COLOURS = {
    "A": "&H004040E0",  # red
    "E": "&H00F0785A",  # blue
    "F": "&H00D8C840",  # turquoise
    "G": "&H00909090",  # grey
    "I": "&H0040B040",  # green
    "R": "&H00F0A0C8",  # lavender
    "T": "&H0040D0F0",  # yellow
}

# (abbrev, name, colour index, possessive, home centres, starting units)
COUNTRIES = [
    ("A", "Austria", 4, "Austrian", "bud tri vie", "A vie,A bud,F tri"),
    ("E", "England", 12, "English", "edi lon lvp", "F lon,F edi,A lvp"),
    ("F", "France", 1, "French", "bre mar par", "F bre,A par,A mar"),
    ("G", "Germany", 0, "German", "ber kie mun", "F kie,A ber,A mun"),
    ("I", "Italy", 2, "Italian", "nap rom ven", "F nap,A rom,A ven"),
    ("R", "Russia", 13, "Russian", "mos sev stp war", "A mos,A war,F sev,F stp/s"),
    ("T", "Turkey", 14, "Turkish", "ank con smy", "F ank,A con,A smy"),
]

# Land borders: the links armies use, between province rows.
ARMY_LINKS = """
alb-gre alb-ser alb-tri ank-arm ank-con ank-smy apu-nap apu-rom apu-ven
arm-sev arm-smy arm-syr bel-bur bel-hol bel-pic bel-ruh ber-kie ber-mun
ber-pru ber-sil boh-gal boh-mun boh-sil boh-tyr boh-vie bre-gas bre-par
bre-pic bud-gal bud-rum bud-ser bud-tri bud-vie bul-con bul-gre bul-rum
bul-ser bur-gas bur-mar bur-mun bur-par bur-pic bur-ruh cly-edi cly-lvp
con-smy den-kie den-swe edi-lvp edi-yor fin-nwy fin-stp fin-swe gal-rum
gre-ser
gal-sil gal-ukr gal-vie gal-war gas-mar gas-par gas-spa hol-kie hol-ruh
kie-mun kie-ruh lon-wal lon-yor lvn-mos lvn-pru lvn-stp lvn-war lvp-wal
lvp-yor mar-pie mar-spa mos-sev mos-stp mos-ukr mos-war mun-ruh mun-sil
mun-tyr naf-tun nap-rom nwy-stp nwy-swe par-pic pie-tus pie-tyr pie-ven
por-spa pru-sil pru-war rom-tus rom-ven rum-ser rum-sev rum-ukr ser-tri
sev-ukr sil-war smy-syr tri-tyr tri-ven tri-vie tus-ven tyr-ven tyr-vie
ukr-war wal-yor
"""

# Links along coastlines: the links fleets use, between sea rows and coast
# rows. "/x" names the coast of a split-coast province that the link touches.
FLEET_LINKS = """
adr-alb adr-apu adr-ion adr-tri adr-ven
aeg-bul/s aeg-con aeg-eas aeg-gre aeg-ion aeg-smy
bal-ber bal-bot bal-den bal-kie bal-lvn bal-pru bal-swe
bar-nwg bar-nwy bar-stp/n
bla-ank bla-arm bla-bul/e bla-con bla-rum bla-sev
bot-fin bot-lvn bot-stp/s bot-swe
eas-ion eas-smy eas-syr
eng-bel eng-bre eng-iri eng-lon eng-mao eng-nth eng-pic eng-wal
gol-mar gol-pie gol-spa/s gol-tus gol-tys gol-wes
hel-den hel-hol hel-kie hel-nth
ion-alb ion-apu ion-gre ion-nap ion-tun ion-tys
iri-lvp iri-mao iri-nao iri-wal
mao-bre mao-gas mao-naf mao-nao mao-por mao-spa/n mao-spa/s mao-wes
nao-cly nao-lvp nao-nwg
nth-bel nth-den nth-edi nth-hol nth-lon nth-nwg nth-nwy nth-ska nth-yor
nwg-cly nwg-edi nwg-nwy
ska-den ska-nwy ska-swe
tys-nap tys-rom tys-tun tys-tus tys-wes
wes-naf wes-spa/s wes-tun
alb-gre alb-tri ank-arm ank-con apu-nap apu-ven arm-sev bel-hol bel-pic
ber-kie ber-pru bre-gas bre-pic bul/e-con bul/e-rum bul/s-con bul/s-gre
cly-edi cly-lvp con-smy den-kie den-swe edi-yor fin-stp/s fin-swe
gas-spa/n kie-hol lon-wal lon-yor lvn-pru lvn-stp/s lvp-wal mar-pie
mar-spa/s naf-tun nap-rom nwy-stp/n nwy-swe pie-tus por-spa/n por-spa/s
rom-tus rum-sev smy-syr tri-ven
"""


def parse_links(text, with_coasts):
    links = set()
    for item in text.split():
        a, b = item.split("-")
        if with_coasts:
            pa, _, ca = a.partition("/")
            pb, _, cb = b.partition("/")
            links.add(((pa, ca), (pb, cb)))
        else:
            links.add((a, b))
    return links


ARMY = parse_links(ARMY_LINKS, False)
FLEET = parse_links(FLEET_LINKS, True)


def coasts_of(prov):
    """The coast rows of a province: [] for land and sea, [""] for one coast."""
    if PROVINCES[prov][1] != "C":
        return []
    if prov in SPLIT_COASTS:
        return sorted(SPLIT_COASTS[prov])
    return [""]


def army_neighbours(prov):
    out = set()
    for a, b in ARMY:
        if a == prov:
            out.add(b)
        if b == prov:
            out.add(a)
    return sorted(out)


def fleet_neighbours(prov, coast):
    """(neighbour, its coast) pairs reachable by a fleet at prov/coast."""
    out = set()
    for (pa, ca), (pb, cb) in FLEET:
        if (pa, ca) == (prov, coast):
            out.add((pb, cb))
        if (pb, cb) == (prov, coast):
            out.add((pa, ca))
    return sorted(out)


def check_board():
    assert len(PROVINCES) == 75
    for a, b in ARMY:
        assert PROVINCES[a][1] != "S" and PROVINCES[b][1] != "S", (a, b)
    for end in [e for link in FLEET for e in link]:
        prov, coast = end
        terrain = PROVINCES[prov][1]
        assert terrain != "L", end
        if terrain == "S":
            assert coast == "", end
        else:
            assert coast in coasts_of(prov), end
    # Two coastal provinces joined by a fleet link always share a land border.
    for (pa, _), (pb, _) in FLEET:
        if PROVINCES[pa][1] == "C" and PROVINCES[pb][1] == "C":
            assert (pa, pb) in ARMY or (pb, pa) in ARMY, (pa, pb)


# Map positions: percent of the board picture, by its projection.
def position(lon, lat):
    return projection.map_position(lon, lat)


def coast_position(prov, coast):
    if coast:
        return position(*SPLIT_COASTS[prov][coast])
    return position(*COAST_POINTS[prov])


def home_owner(prov):
    for c in COUNTRIES:
        if prov in c[4].split():
            return c[0]
    return None


def is_centre(prov):
    return prov in NEUTRAL_CENTRES or home_owner(prov) is not None


def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("cp1252") + b"\r\n")


# ---- version 3 ----

def v3_map_lines(bitmap="ZENRA.BMP"):
    lines = ["Version 3 map format", "Bitmap: " + bitmap]
    for prov in sorted(PROVINCES):
        name, terrain, lon, lat = PROVINCES[prov]
        centre = "S" if is_centre(prov) else " "
        build = "B" if home_owner(prov) else " "
        x, y = position(lon, lat)
        if terrain == "S":
            links = [n + c for n, c in fleet_neighbours(prov, "")]
        else:
            links = army_neighbours(prov)
        lines.append(v3_row(prov, " ", "", name, terrain, centre, build, x, y, links))
        for coast in coasts_of(prov):
            x, y = coast_position(prov, coast)
            links = [n + c for n, c in fleet_neighbours(prov, coast)]
            lines.append(v3_row(prov, "C", coast, name, terrain, " ", " ", x, y, links))
    return lines


def v3_row(prov, flag, coast, name, terrain, centre, build, x, y, links):
    assert len(name) <= 26
    line = f"{prov} {flag}{coast:<2}  {name:<26}{terrain}{centre}{build} {x:>2}{y:>2}      "
    assert len(line) == 49
    return (line + "".join(f"{e:<5}" for e in links)).rstrip()


def unit_type_lines():
    return [
        "Version 3 unit type format",
        f"{'A':<10}{'Army':<20}LC {'':8}1 1 Y Y",
        f"{'F':<10}{'Fleet':<20} CS{'':8}1 1 Y Y",
    ]


def v3_country_line(c):
    abbrev, name, colour, possessive, homes, _ = c
    return f"{abbrev:<5}{name:<25}{str(colour):<5}{possessive:<15}" + "".join(homes.split())


def v3_unit_line(country, utype, prov, coast):
    # The shape written after the movement step: two spaces, then any coast.
    return f"{country:<5}{utype:<10}{prov}  {coast}"


def v3_build_line(country, utype, prov, coast):
    line = f"{country:<5}{utype:<10}{prov}"
    return line + ("  " + coast if coast else "")


# ---- version 2 ----

def v2_map_lines():
    lines = []
    for prov in sorted(PROVINCES):
        name, terrain, _, _ = PROVINCES[prov]
        centre = "S" if is_centre(prov) else " "
        split = "".join(sorted(SPLIT_COASTS[prov])) if prov in SPLIT_COASTS else "  "
        entries = []
        army = set(army_neighbours(prov))
        fleet = {}
        for coast in coasts_of(prov) or [""]:
            for n, nc in fleet_neighbours(prov, coast):
                fleet.setdefault(n, set()).add(nc if n in SPLIT_COASTS else coast)
        for n in sorted(army | set(fleet)):
            kind = "B" if n in army and n in fleet else ("A" if n in army else "F")
            letter = ""
            if n in fleet:
                split_end = n if n in SPLIT_COASTS else (prov if prov in SPLIT_COASTS else None)
                touched = {c for c in fleet[n] if c}
                if split_end and len(touched) == 1:
                    letter = touched.pop()
            entries.append(f"{n}{kind}{letter}")
        line = f"{prov}{name:<26}{terrain}{centre}{split}" + "".join(f"{e:<5}" for e in entries)
        lines.append(line.rstrip())
    return lines


def v2_country_lines(countries, players, owned):
    lines = ["Countries, Players, Country Possessives & Home Supply Centres"]
    for c in countries:
        lines.append(f"{c[1]:<15}{players[c[0]]:<20}{c[3]:<8}" + "".join(c[4].split()))
    lines += ["", "Supply Centres Owned"]
    for c in countries:
        lines.append(f"{c[1]:<15}" + "".join(owned[c[0]]))
    lines.append("")
    return lines


# ---- the supplied settings file ----

OPTION_BITS = (0x8 | 0x20 | 0x100 | 0x400 | 0x800 | 0x8000 | 0x10000 | 0x20000
               | 0x80000 | 0x100000)

TRANSLATION = [
    ("ADJUSTMENTS", "Adjustments"),
    ("ANARCHY", "Anarchy"),
    ("BUILD CENTRE SHORT", "build centre short"),
    ("BUILD CENTRES SHORT", "build centres short"),
    ("BUILDS", "Builds"),
    ("COUNTRY NOT IDENTIFIED", "Country not identified"),
    ("CUT", "cut"),
    ("DISBANDED BY GM", "Disbanded by GM"),
    ("DISBANDED NRO", "Disbanded (NRO)"),
    ("DISBANDS", "Disbands"),
    ("DISLODGED", "Dislodged"),
    ("FAILED", "failed"),
    ("MISORDER", "Misorder"),
    ("MOVE FAILED", "Move failed"),
    ("MOVE SUCCEEDED", "Succeeds"),
    ("NMR", "NMR"),
    ("NO BUILD ORDERED", "no build ordered"),
    ("NO ORDER", "No such unit"),
    ("NONE", "None"),
    ("REMOVES", "Removes"),
    ("STANDS", "Stands"),
    ("SUPPORT CUT", "Support cut"),
    ("TO", "to"),
    ("DISBANDED NRP", "Disbanded (no retreat)"),
    ("UNORDERED", "(unordered)"),
]
WORDS = dict(TRANSLATION)


def n(value):
    """An integer as the settings writer formats it: signed, then a space."""
    return (" " if value >= 0 else "") + str(value) + " "


def settings_lines():
    lines = ["[Options]", "Other options=" + n(OPTION_BITS), ""]
    lines += ["[Main Window]"]
    for key, value in (("Left", 600), ("Top", 450), ("Width", 18000), ("Height", 10800), ("State", 0)):
        lines.append(f"{key}={n(value)}")
    lines += ["", "[Edit Window]"]
    for key, value in (("Left", 1800), ("Top", 900), ("Width", 13200), ("Height", 9600), ("State", 0)):
        lines.append(f"{key}={n(value)}")
    lines += ["Fontname=Monospace", "Fontsize=" + n(10), "Fontbold=off", "Fontitalic=off", ""]
    lines += ["[Lastopen]"] + [f"Game{i}=" for i in range(1, 6)] + [""]
    lines += ["[Translation]"] + [f"{key}={word}" for key, word in TRANSLATION]
    return lines


# ---- sample games ----

RESULT_COLUMN = 50


def season_name(number):
    return ("Spring " if number % 2 else "Autumn ") + str((number + 3801) // 2)


def season_code(number):
    return ("S" if number % 2 else "A") + "%02d" % (((number + 3801) // 2) % 100)


class Row:
    """One order with the outcome the season's adjudication gave it."""

    def __init__(self, game, text):
        order, _, outcome = text.partition("|")
        words = order.split()
        self.type, self.prov, self.coast = self.unit(words[0], words[1])
        self.country = game.owner(self.prov)
        self.kind = words[2]
        self.type2 = self.prov2 = self.coast2 = self.possessive = ""
        self.dest = self.dest_coast = ""
        rest = words[2:] if self.kind == "-" else words[3:]
        if self.kind in ("S", "C"):
            self.type2, self.prov2, self.coast2 = self.unit(rest[0], rest[1])
            owner2 = game.owner(self.prov2)
            if owner2 != self.country:
                self.possessive = game.country(owner2)["possessive"]
            rest = rest[2:]
            if self.kind == "S" and not rest:
                self.kind = "SH"
        if rest:
            assert rest[0] == "-", text
            self.dest, _, self.dest_coast = rest[1].partition("/")
        flags = outcome.split()
        self.failed = "fail" in flags
        self.cut = "cut" in flags
        self.dislodged = any(f.startswith("disl") for f in flags)
        self.retreat = self.retreat_coast = ""
        for f in flags:
            if f.startswith("disl->"):
                self.retreat, _, self.retreat_coast = f[6:].partition("/")

    @staticmethod
    def unit(utype, where):
        prov, _, coast = where.partition("/")
        return utype, prov, coast

    @staticmethod
    def c(coast):
        return coast + "c" if coast else ""

    def order_line(self):
        """The line as the order entry dialog writes it."""
        def unit(t, p, k):
            return f"{t}({p})" + (" " + self.c(k) if k else "")
        line = unit(self.type, self.prov, self.coast)
        if self.kind == "H":
            return line + " H"
        if self.kind in ("S", "SH", "C"):
            line += " " + self.kind[0] + " "
            if self.possessive:
                line += self.possessive + " "
            line += unit(self.type2, self.prov2, self.coast2)
            if self.kind == "SH":
                return line + " "
        return line + " - " + self.dest + (" " + self.c(self.dest_coast) if self.dest_coast else "")

    def report_line(self):
        """The order and its results in the normal report style."""
        def sp(k):
            return " " + self.c(k) if k else ""
        u1 = f"{self.type}({self.prov}){sp(self.coast)}"
        pos = " " + self.possessive if self.possessive else ""
        u2 = f"{self.type2}({self.prov2}){sp(self.coast2)}"
        dest = f" - {self.dest}{sp(self.dest_coast)}"
        text = {
            "-": u1 + dest,
            "H": u1 + " " + WORDS["STANDS"],
            "S": u1 + " s" + pos + " " + u2 + dest,
            "C": u1 + " c" + pos + " " + u2 + dest,
            "SH": u1 + " s" + pos + " " + u2,
        }[self.kind]
        line = "   " + text
        if len(line) >= RESULT_COLUMN:
            return [line, " " * (RESULT_COLUMN - 1) + self.results()]
        return [line.ljust(RESULT_COLUMN - 1) + self.results()]

    def results(self):
        out, n = "", 0
        if self.cut:
            out, n = WORDS["SUPPORT CUT"], 1
        if self.kind == "-":
            out += WORDS["MOVE FAILED"] if self.failed else WORDS["MOVE SUCCEEDED"]
            n += 1
        if self.dislodged:
            out += (", " if n else "") + WORDS["DISLODGED"]
            if self.retreat:
                out += " " + WORDS["TO"] + " " + self.retreat + (" " + self.c(self.retreat_coast) if self.retreat_coast else "")
            else:
                out += " - " + WORDS["DISBANDED NRP"]
        return out


def reaches(utype, prov, coast, dest, dest_coast=None):
    """Whether a unit may move to dest (dest_coast None: to any coast of it)."""
    if utype == "A":
        return (prov, dest) in ARMY or (dest, prov) in ARMY
    for n, nc in fleet_neighbours(prov, coast):
        if n == dest and (dest_coast is None or nc == dest_coast):
            return True
    return False


def check_order(r, rows):
    """Refuses an order that the board does not allow."""
    def convoyed(prov, dest):
        return any(o.kind == "C" and o.prov2 == prov and o.dest == dest for o in rows)

    def move_ok(utype, prov, coast, dest, dest_coast):
        if utype == "F" and (dest in SPLIT_COASTS) != bool(dest_coast):
            return False
        if reaches(utype, prov, coast, dest, dest_coast):
            return True
        return (utype == "A" and PROVINCES[prov][1] == "C" and PROVINCES[dest][1] == "C"
                and convoyed(prov, dest))

    if r.kind == "H":
        ok = True
    elif r.kind == "-":
        ok = move_ok(r.type, r.prov, r.coast, r.dest, r.dest_coast)
    elif r.kind == "SH":
        ok = reaches(r.type, r.prov, r.coast, r.prov2)
    elif r.kind == "S":
        ok = (reaches(r.type, r.prov, r.coast, r.dest)
              and move_ok(r.type2, r.prov2, r.coast2, r.dest, r.dest_coast))
    else:
        ok = (r.type == "F" and PROVINCES[r.prov][1] == "S" and r.type2 == "A"
              and PROVINCES[r.prov2][1] == "C" and PROVINCES[r.dest][1] == "C")
    assert ok, r.order_line()


class Game:
    def __init__(self, name, version, header, players):
        self.name, self.version, self.header = name, version, header
        self.countries = []
        for abbrev, cname, colour, possessive, homes, start in COUNTRIES:
            self.countries.append(dict(abbrev=abbrev, name=cname, colour=colour,
                                       possessive=possessive, homes=homes.split(),
                                       player=players[abbrev]))
        self.owned = {c["abbrev"]: list(c["homes"]) for c in self.countries}
        self.units = []
        for c in COUNTRIES:
            for u in c[5].split(","):
                utype, where = u.split()
                prov, _, coast = where.partition("/")
                self.units.append((c[0], utype, prov, coast))
        self.folder = os.path.join(ROOT, "examples", name)
        self.number = 1

    def owner(self, prov):
        found = [u[0] for u in self.units if u[2] == prov]
        assert len(found) == 1, (self.name, self.number, prov)
        return found[0]

    def country(self, abbrev):
        return next(c for c in self.countries if c["abbrev"] == abbrev)

    def path(self, suffix):
        return os.path.join(self.folder, self.name + suffix)

    # -- file shapes of the two generations --

    def countries_lines(self):
        if self.version < 3:
            players = {c["abbrev"]: c["player"] for c in self.countries}
            rows = [(c["abbrev"], c["name"], c["colour"], c["possessive"], " ".join(c["homes"]), "")
                    for c in self.countries]
            return v2_country_lines(rows, players, self.owned)
        lines = ["Version 3 country format 2"]
        for c in self.countries:
            lines.append(f"{c['abbrev']:<5}{c['name']:<25}{str(c['colour']):<5}{c['possessive']:<15}"
                         + "".join(c["homes"]))
        lines.append("")
        for c in self.countries:
            lines.append(f"{c['abbrev']:<5}{c['player']:<25}{'':<20}" + "".join(self.owned[c["abbrev"]]))
        lines.append("")
        return lines

    def unit_line(self, unit):
        country, utype, prov, coast = unit
        if self.version < 3:
            return country + utype + prov + coast
        return v3_unit_line(country, utype, prov, coast)

    def build_line(self, unit):
        country, utype, prov, coast = unit
        if self.version < 3:
            return country + utype + prov + coast[:1]
        return v3_build_line(country, utype, prov, coast)

    def units_header(self):
        return ["Version 3 unit format"] if self.version >= 3 else []

    # -- writing the game --

    def start(self, map_lines, units_lines):
        h = self.header
        game = [] if self.version < 3 else ["Game Version: 3"]
        game += ["Full game name: " + h[0], "Boardman number: " + h[1], "Zine name: " + h[2],
                 "GM name: " + h[3], "Starting date: " + h[4]]
        self.game_lines = game
        write_lines(self.path(".MAP"), map_lines)
        if self.version >= 3:
            write_lines(self.path(".TYP"), unit_type_lines())
        write_lines(self.path(season_code(1) + ".UNI"), units_lines)
        write_lines(self.path(season_code(1) + ".COU"), self.countries_lines())

    def play(self, orders, builds=None, adjudicate=True):
        code = season_code(self.number)
        rows = [Row(self, line) for line in orders.strip().splitlines()]
        assert sorted(r.prov for r in rows) == sorted(u[2] for u in self.units), (self.name, code)
        for r in rows:
            assert r.coast == next(u[3] for u in self.units if u[2] == r.prov), r.order_line()
        for r in rows:
            check_order(r, rows)
        write_lines(self.path(code + ".ORD"), [r.order_line() for r in rows])
        if not adjudicate:
            write_lines(self.path(".GMF"), self.game_lines + ["Season number: " + str(self.number)])
            return
        moved = []
        for r in rows:
            if r.kind == "-" and not r.failed:
                moved.append((r.country, r.type, r.dest, r.dest_coast))
            elif r.dislodged:
                if r.retreat:
                    moved.append((r.country, r.type, r.retreat, r.retreat_coast))
            else:
                moved.append((r.country, r.type, r.prov, r.coast))
        provs = [u[2] for u in moved]
        assert len(provs) == len(set(provs)), (self.name, code, provs)
        report = self.movement_report(rows)
        next_code = season_code(self.number + 1)
        unit_lines = self.units_header() + [self.unit_line(u) for u in moved]
        if self.number % 2 == 0:
            report += self.ownership_section(moved)
            report += self.adjustments(moved, builds or {})
            unit_lines = [self.unit_line(u) for u in moved]
            for c in self.countries:
                for b in (builds or {}).get(c["abbrev"], []):
                    utype, where = b.split()
                    prov, _, coast = where.partition("/")
                    unit_lines.append(self.build_line((c["abbrev"], utype, prov, coast)))
                    moved.append((c["abbrev"], utype, prov, coast))
        write_lines(self.path(code + ".OUT"), report)
        write_lines(self.path(next_code + ".UNI"), unit_lines)
        write_lines(self.path(next_code + ".COU"), self.countries_lines())
        self.units = moved
        self.number += 1

    def movement_report(self, rows):
        h = self.header
        title = (h[1] + " " if h[1] else "") + h[0] + " (" + season_name(self.number) + ")"
        lines = [title]
        for c in self.countries:
            if not self.owned[c["abbrev"]]:
                continue
            lines += ["", c["name"] + (" (" + c["player"] + ")" if c["player"] else ""), "   "]
            for r in rows:
                if r.country == c["abbrev"]:
                    lines += r.report_line()
        return lines

    def ownership_section(self, units):
        centres = [p for p in PROVINCES if is_centre(p)]
        new = {c["abbrev"]: [] for c in self.countries}
        for country, _, prov, _ in units:
            if prov in centres and country in new:
                new[country].append(prov)
        for c in self.countries:
            for prov in self.owned[c["abbrev"]]:
                if not any(prov in lst for lst in new.values()):
                    new[c["abbrev"]].append(prov)
        lines = ["", "", season_name(self.number) + " " + WORDS["ADJUSTMENTS"] + ":"]
        for c in self.countries:
            a = c["abbrev"]
            old = self.owned[a]
            if not old and not new[a]:
                continue
            items = [(" " if p in old else " +") + p for p in new[a]]
            items += [" -" + p for p in old if p not in new[a]]
            line = a + ":"
            for i, item in enumerate(items):
                if i:
                    line += ","
                    if i % 6 == 0:
                        lines.append(line)
                        line = "  "
                line += item
            gain = len(new[a]) - len(old)
            line += f" = {len(new[a])};"
            line += f" Gains {gain}." if gain > 0 else (f" Loses {-gain}." if gain < 0 else " No change.")
            lines.append(line)
        self.owned = new
        return lines

    def adjustments(self, units, builds):
        lines = ["", "", WORDS["BUILDS"] + "/" + WORDS["DISBANDS"] + ":"]
        occupied = {u[2] for u in units}
        for c in self.countries:
            a = c["abbrev"]
            adjust = len(self.owned[a]) - sum(1 for u in units if u[0] == a)
            chosen = builds.get(a, [])
            assert adjust >= 0 and len(chosen) == adjust, (self.name, a, adjust, chosen)
            if not self.owned[a] and adjust == 0:
                continue
            line = a + ": "
            if adjust > 0:
                line = (line + WORDS["BUILDS"]).ljust(11)
                for i, b in enumerate(chosen):
                    utype, where = b.split()
                    prov, _, coast = where.partition("/")
                    assert prov in c["homes"] and prov in self.owned[a] and prov not in occupied, b
                    occupied.add(prov)
                    line += ("," if i else "") + f" {utype}({prov})" + (f" {coast}c" if coast else "")
            else:
                line += WORDS["NONE"]
            lines.append(line + ".")
        return lines + [""]


DEMO_PLAYERS = dict(A="Hannah Berger", E="Oliver Hughes", F="Claire Dubois", G="Lukas Becker",
                    I="Giulia Russo", R="Dmitri Volkov", T="Elif Demir")

DEMO_SEASONS = [
    ("""
A vie - gal | fail
A bud - ser
F tri - alb
F lon - nth
F edi - nwg
A lvp - yor
F bre - mao
A par - bur
A mar - spa
F kie - den
A ber - kie
A mun - ruh
F nap - ion
A rom - apu
A ven H
A mos - ukr
A war - gal | fail
F sev - bla | fail
F stp/s - bot
F ank - bla | fail
A con - bul
A smy - arm
""", None),
    ("""
F alb - gre
A ser S F alb - gre
A vie H
F nth C A yor - nwy
A yor - nwy
F nwg - bar
F mao - por
A spa H
A bur - bel | fail
A ruh - bel | fail
A kie - hol
F den H
F ion C A apu - tun
A apu - tun
A ven H
A ukr - rum
F sev S A ukr - rum | cut
A war - gal
F bot - swe
F ank - bla
A bul H
A arm - sev | fail
""", dict(A=["A bud", "F tri"], E=["F lon"], F=["F bre", "A par"], G=["F kie", "A ber"],
          I=["F nap"], R=["A war", "F stp/n"], T=["F smy"])),
    ("""
A bud - gal | fail
A vie S A bud - gal
A ser S A bul - rum
F gre H
F tri - adr
F lon - eng
F nth S F lon - eng
F bar H
A nwy H
F bre - eng | fail
A par - pic
A bur - bel | fail
A spa - gas
F por - mao
A hol - bel
A ruh S A hol - bel
F den - ska | fail
F kie - hel
A ber - mun
F ion C A tun - alb
A tun - alb
A ven H
F nap - tys
A rum H | disl->ukr
F sev S A rum | cut
A gal S A rum | cut
A war S A gal
F swe - ska | fail
F stp/n H
A bul - rum
F bla S A bul - rum
A arm - sev | fail
F smy - aeg
""", None),
]

OLDV2_PLAYERS = dict(A="Karl Fischer", E="Margaret Lowe", F="Henri Moreau", G="Anna Vogel",
                     I="Marco Bianchi", R="Sergei Orlov", T="Mehmet Yilmaz")

OLDV2_SEASONS = [
    ("""
A vie - gal | fail
A bud - ser
F tri - alb
F lon - nth
F edi - nwg
A lvp - edi
F bre - mao
A par - bur
A mar - spa
F kie - den
A ber - kie
A mun - ruh
F nap - ion
A rom - apu
A ven H
A mos - ukr
A war - gal | fail
F sev - rum
F stp/s - bot
F ank - bla
A con - bul
A smy - con
""", None),
    ("""
F alb - gre
A ser S F alb - gre
A vie H
F nwg - nwy
F nth S F nwg - nwy
A edi - lvp
F mao - por
A spa H
A bur - bel
F den H
A ruh - hol
A kie H
F ion C A apu - tun
A apu - tun
A ven H
F bot - swe
A ukr - sev
A war - gal
F rum H
A bul H
F bla H
A con - smy
""", dict(A=["A bud", "F tri"], E=["F lon"], F=["F bre", "A par", "A mar"], G=["A ber", "A mun"],
          I=["F nap"], R=["A war", "F stp/s"], T=["F ank"])),
    ("""
A vie - tyr
A bud H
A ser H
F gre H
F tri - adr
F nth - eng
F nwy H
A lvp - wal
F lon S F nth - eng
F por - mao
F bre H
A bel H
A par - pic
A mar - bur
A spa - gas
A kie - ruh
A ber - kie
A mun H
A hol H
F den - hel
F ion H
A tun H
A ven - pie
F nap - tys
A sev - ukr
A gal H
F rum H
F swe - bal
A war - sil
F stp/s - bot
A bul H
F bla H
A smy - arm
F ank - con
""", None),
    ("""
A tyr H
A bud H
A ser H
F gre H
F adr H
F eng C A wal - pic
A wal - pic
F nwy - ska
F lon H
F mao - iri
F bre H
A bel H
A pic - par
A bur H
A gas - spa
A hol H
A ruh H
A kie - den
A mun H
F hel - nth
F ion S A bul - gre
A tun H
A pie - mar
F tys - gol
A ukr H
A gal H
F rum H
F bal - swe
A sil - ber
F bot H
A bul - gre
F bla H
A arm - sev
F con H
""", None),
]


def play_game(game, seasons):
    for i, (orders, builds) in enumerate(seasons):
        game.play(orders, builds, adjudicate=i < len(seasons) - 1)


if __name__ == "__main__":
    check_board()
    assert unit_type_lines()[1] == "A         Army                LC         1 1 Y Y"
    assert unit_type_lines()[2] == "F         Fleet                CS        1 1 Y Y"
    data = os.path.join(ROOT, "data")
    map_lines = v3_map_lines()
    write_lines(os.path.join(data, "ZENRA.MA3"), map_lines)
    colours = [f"{c[0]:<5}{c[1]:<15}{MAP_COLOURS[c[0]]}" for c in COUNTRIES]
    write_lines(os.path.join(data, "default.clr"), colours)
    write_lines(os.path.join(ROOT, "examples", "DEMO", "default.clr"), colours)
    write_lines(os.path.join(data, "ZENRA.TY3"), unit_type_lines())
    write_lines(os.path.join(data, "ZENRA.CO3"),
                ["Version 3 country format 1"] + [v3_country_line(c) for c in COUNTRIES] + [""])
    units = ["Version 3 unit format"]
    for c in COUNTRIES:
        for u in c[5].split(","):
            utype, where = u.split()
            prov, _, coast = where.partition("/")
            units.append(v3_unit_line(c[0], utype, prov, coast))
    write_lines(os.path.join(data, "ZENRA.UN3"), units)
    write_lines(os.path.join(data, "BRELOX.INI"), settings_lines())

    demo = Game("DEMO", 3, ("Brelox Demonstration Game", "2026DM", "The Brelox Gazette",
                            "Sam Whitfield", "4 January 2026"), DEMO_PLAYERS)
    demo.start(map_lines, units)
    play_game(demo, DEMO_SEASONS)

    old = Game("OLDV2", 2, ("Old Guard", "1998KQ", "Postal Pouch", "Peter Hollis",
                            "12 March 1998"), OLDV2_PLAYERS)
    old.start(v2_map_lines(), [old.unit_line(u) for u in old.units])
    play_game(old, OLDV2_SEASONS)
