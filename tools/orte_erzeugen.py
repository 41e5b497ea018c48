#!/usr/bin/env python3
"""Writes Data/Orte.txt, the place list, from GeoNames' cities15000.txt.

    tools/orte_erzeugen.py [FOLDER] > Data/Orte.txt

FOLDER holds cities15000.txt and countryInfo.txt; without it the copy that
Debian's package libtimezonemap-data installs
(/usr/share/libtimezonemap/ui). The data are GeoNames' (geonames.org,
CC-BY-4.0); the program reads only the generated table, never the package.

A place is taken when it is
  - in Germany with 50,000 people or more,
  - in Europe (GeoNames' continent EU) with 250,000 or more,
  - anywhere with 1,000,000 or more, or
  - a capital (feature code PPLC).
Sections of a city (feature code PPLX: city districts such as Kreuzberg or
Eimsbüttel) are left out: they share the city's clock and crowd the search.
German names replace GeoNames' names as tools/orte_deutsche_namen.tsv says
(its rule is written at its head).

The table is UTF-8, one place a line, sorted by population (largest
first), fields separated by a tab: name, country (ISO 3166 code),
latitude (North positive), longitude (East positive), IANA time zone,
population, and GeoNames' name where the German name differs from it.
"""
import os
import sys

QUELLE = "/usr/share/libtimezonemap/ui"
HIER = os.path.dirname(os.path.abspath(__file__))


def kontinente(ordner):
    ergebnis = {}
    with open(os.path.join(ordner, "countryInfo.txt"), encoding="utf-8") as f:
        for zeile in f:
            if zeile.startswith("#"):
                continue
            felder = zeile.rstrip("\n").split("\t")
            if len(felder) > 8:
                ergebnis[felder[0]] = felder[8]
    return ergebnis


def deutsche_namen():
    namen = {}
    with open(os.path.join(HIER, "orte_deutsche_namen.tsv"), encoding="utf-8") as f:
        for zeile in f:
            zeile = zeile.rstrip("\n")
            if not zeile or zeile.startswith("#"):
                continue
            gid, geonames, deutsch = zeile.split("\t")
            namen[gid] = (geonames, deutsch)
    return namen


def gewaehlt(land, kontinent, einwohner, art):
    if art == "PPLX":
        return False
    return ((land == "DE" and einwohner >= 50000)
            or (kontinent == "EU" and einwohner >= 250000)
            or einwohner >= 1000000
            or art == "PPLC")


def main(ordner):
    kont = kontinente(ordner)
    namen = deutsche_namen()
    orte = []
    with open(os.path.join(ordner, "cities15000.txt"), encoding="utf-8") as f:
        for zeile in f:
            felder = zeile.rstrip("\n").split("\t")
            gid, name, breite, laenge, art, land = (felder[0], felder[1], felder[4],
                                                     felder[5], felder[7], felder[8])
            einwohner = int(felder[14] or 0)
            zone = felder[17]
            if not gewaehlt(land, kont.get(land, ""), einwohner, art) or not zone:
                continue
            anders = ""
            if gid in namen:
                geonames, deutsch = namen.pop(gid)
                if geonames != name:
                    sys.exit(f"{gid}: GeoNames calls it {name!r}, the table {geonames!r}")
                name, anders = deutsch, name
            orte.append((name, land, float(breite), float(laenge), zone, einwohner, anders))
    if namen:
        sys.exit("not in the list: " + ", ".join(sorted(v[0] for v in namen.values())))
    orte.sort(key=lambda o: (-o[5], o[0]))
    aus = sys.stdout
    aus.write("# Velmora: Orte für die Ortswahl. Daten: GeoNames (geonames.org), CC BY 4.0;\n"
              "# erzeugt mit tools/orte_erzeugen.py aus cities15000.txt.\n"
              "# Name, Land, Breite (Nord +), Länge (Ost +), Zeitzone, Einwohner, GeoNames-Name\n")
    for name, land, breite, laenge, zone, einwohner, anders in orte:
        aus.write(f"{name}\t{land}\t{breite:.5f}\t{laenge:.5f}\t{zone}\t{einwohner}\t{anders}\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else QUELLE)
