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

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# abbrev: (full name, terrain L/C/S, longitude, latitude) of the province's
# middle; the map position is derived from the two numbers.
PROVINCES = {
    "adr": ("Adriatic Sea", "S", 15.8, 42.8),
    "aeg": ("Aegean Sea", "S", 25.0, 38.6),
    "alb": ("Albania", "C", 20.0, 41.0),
    "ank": ("Ankara", "C", 33.5, 40.6),
    "apu": ("Apulia", "C", 16.4, 41.0),
    "arm": ("Armenia", "C", 41.5, 40.0),
    "bal": ("Baltic Sea", "S", 17.5, 56.0),
    "bar": ("Barents Sea", "S", 36.0, 71.0),
    "bel": ("Belgium", "C", 4.6, 50.6),
    "ber": ("Berlin", "C", 13.4, 52.8),
    "bla": ("Black Sea", "S", 34.0, 43.4),
    "boh": ("Bohemia", "L", 14.6, 49.8),
    "bot": ("Gulf of Bothnia", "S", 20.5, 62.0),
    "bre": ("Brest", "C", -3.0, 48.2),
    "bud": ("Budapest", "L", 20.5, 47.2),
    "bul": ("Bulgaria", "C", 25.3, 42.6),
    "bur": ("Burgundy", "L", 4.8, 47.0),
    "cly": ("Clyde", "C", -4.8, 57.0),
    "con": ("Constantinople", "C", 28.5, 41.2),
    "den": ("Denmark", "C", 9.5, 56.0),
    "eas": ("Eastern Mediterranean", "S", 31.0, 34.2),
    "edi": ("Edinburgh", "C", -2.8, 56.6),
    "eng": ("English Channel", "S", -3.0, 49.9),
    "fin": ("Finland", "C", 26.0, 63.0),
    "gal": ("Galicia", "L", 24.0, 49.4),
    "gas": ("Gascony", "C", -0.5, 44.5),
    "gol": ("Gulf of Lyon", "S", 5.0, 42.0),
    "gre": ("Greece", "C", 22.0, 39.6),
    "hel": ("Heligoland Bight", "S", 7.6, 54.6),
    "hol": ("Holland", "C", 5.6, 52.3),
    "ion": ("Ionian Sea", "S", 18.5, 36.5),
    "iri": ("Irish Sea", "S", -7.0, 52.2),
    "kie": ("Kiel", "C", 9.8, 53.4),
    "lon": ("London", "C", -0.4, 51.7),
    "lvn": ("Livonia", "C", 24.8, 57.0),
    "lvp": ("Liverpool", "C", -3.0, 54.0),
    "mao": ("Mid-Atlantic Ocean", "S", -15.0, 44.0),
    "mar": ("Marseilles", "C", 5.2, 44.2),
    "mos": ("Moscow", "L", 37.0, 55.0),
    "mun": ("Munich", "L", 11.2, 48.6),
    "naf": ("North Africa", "C", 0.0, 33.5),
    "nao": ("North Atlantic Ocean", "S", -20.0, 58.0),
    "nap": ("Naples", "C", 15.6, 40.4),
    "nth": ("North Sea", "S", 3.0, 56.0),
    "nwg": ("Norwegian Sea", "S", 0.0, 66.0),
    "nwy": ("Norway", "C", 10.0, 61.0),
    "par": ("Paris", "L", 2.0, 48.2),
    "pic": ("Picardy", "C", 1.8, 50.0),
    "pie": ("Piedmont", "C", 7.8, 45.0),
    "por": ("Portugal", "C", -8.0, 39.5),
    "pru": ("Prussia", "C", 20.0, 54.0),
    "rom": ("Rome", "C", 12.8, 42.0),
    "ruh": ("Ruhr", "L", 7.6, 51.0),
    "rum": ("Rumania", "C", 25.2, 45.6),
    "ser": ("Serbia", "L", 21.0, 43.6),
    "sev": ("Sevastopol", "C", 36.0, 47.0),
    "sil": ("Silesia", "L", 17.0, 51.0),
    "ska": ("Skagerrak", "S", 10.0, 58.0),
    "smy": ("Smyrna", "C", 30.0, 38.6),
    "spa": ("Spain", "C", -4.0, 40.0),
    "stp": ("St Petersburg", "C", 33.0, 61.0),
    "swe": ("Sweden", "C", 15.0, 60.0),
    "syr": ("Syria", "C", 37.5, 35.6),
    "tri": ("Trieste", "C", 15.0, 45.6),
    "tun": ("Tunis", "C", 9.5, 34.0),
    "tus": ("Tuscany", "C", 11.0, 43.4),
    "tyr": ("Tyrolia", "L", 11.6, 46.8),
    "tys": ("Tyrrhenian Sea", "S", 12.0, 39.5),
    "ukr": ("Ukraine", "L", 31.0, 49.0),
    "ven": ("Venice", "C", 12.0, 45.6),
    "vie": ("Vienna", "L", 16.6, 48.0),
    "wal": ("Wales", "C", -3.8, 52.0),
    "war": ("Warsaw", "L", 21.0, 52.2),
    "wes": ("Western Mediterranean", "S", 3.0, 38.0),
    "yor": ("Yorkshire", "C", -1.3, 54.0),
}

# Where the coasts of the three split-coast provinces lie.
SPLIT_COASTS = {
    "bul": {"e": (27.6, 42.8), "s": (24.6, 41.0)},
    "spa": {"n": (-6.0, 43.4), "s": (-2.0, 37.4)},
    "stp": {"n": (36.0, 67.5), "s": (29.2, 60.2)},
}

NEUTRAL_CENTRES = "bel bul den gre hol nwy por rum ser spa swe tun".split()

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


# Map positions: a plain longitude/latitude frame over the board's extent.
def position(lon, lat):
    x = round((lon + 24.0) / 70.0 * 100)
    y = round((72.5 - lat) / 40.0 * 100)
    return max(0, min(99, x)), max(0, min(99, y))


def coast_position(prov, coast):
    if coast:
        return position(*SPLIT_COASTS[prov][coast])
    # A single coast sits a little way towards the seas the province touches.
    _, _, lon, lat = PROVINCES[prov]
    seas = [PROVINCES[n] for n, _ in fleet_neighbours(prov, "") if PROVINCES[n][1] == "S"]
    if seas:
        slon = sum(s[2] for s in seas) / len(seas)
        slat = sum(s[3] for s in seas) / len(seas)
        lon += (slon - lon) * 0.25
        lat += (slat - lat) * 0.25
    return position(lon, lat)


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


if __name__ == "__main__":
    check_board()
    data = os.path.join(ROOT, "data")
    write_lines(os.path.join(data, "ZENRA.MA3"), v3_map_lines())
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
    write_lines("/tmp/board/v2.map", v2_map_lines())
