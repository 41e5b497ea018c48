#!/usr/bin/python3
"""Writes the rise and set reference table that the astronomy tests compare
the program with: tests/astro/referenz_sonne.txt.

PyEphem (Debian package python3-ephem) works with the full VSOP87 theory;
the program with the abridged series and one correction step. The table
holds, per place, day and standard altitude, the transit, rise and set in
UT, the rise and set azimuths and the altitude at transit, all computed for
the Sun's centre without refraction (pressure 0), the horizon at the
standard altitude.

    /usr/bin/python3 tools/referenz_erzeugen.py > tests/astro/referenz_sonne.txt

Columns (whitespace separated):
  latitude     degrees, north positive
  longitude    degrees, WEST positive (the program's convention)
  date         yyyy-mm-dd (Gregorian)
  h0           standard altitude of the Sun's centre, degrees
  transit, rise, set
               minutes after 0h UT of the date: the event that falls on that
               UT day, as Meeus' method computes it (the set may be that of
               the evening before, far from Greenwich); "-" when the Sun
               does not rise or set that day. A day on which an event falls
               on no UT day (it crosses midnight from one day to the next)
               is left out: the method then gives an event of the day before
               or after.
  az_rise, az_set   azimuth at rise and set, degrees from North towards East
  noon_alt     altitude of the Sun's centre at transit, no refraction
"""
import datetime
import math
import sys

import ephem

# Latitudes 0, +-30, +-53.5, +-65 and two more, both sides of Greenwich.
PLACES = [
    (0.0, -10.0),
    (30.0, -31.2),
    (-30.0, 71.0),
    (53.5, -10.0),
    (-53.5, 70.9),
    (65.0, -25.5),
    (-65.0, 64.0),
    (40.7, 74.0),
    (-33.9, -18.4),
]
STANDARD_ALTITUDES = [-0.8333, -0.5667, 0.0]
EXTRA_DAYS = [(y, m, d) for y in (1700, 2100)
              for (m, d) in ((1, 1), (3, 21), (6, 21), (9, 23), (12, 21))]


def days():
    start = datetime.date(2014, 1, 1)
    for k in range(0, 365, 5):
        day = start + datetime.timedelta(days=k)
        yield (day.year, day.month, day.day)
    yield from EXTRA_DAYS


def minutes(event, day0):
    return (float(event) - float(day0)) * 1440.0


class NotOnDay(Exception):
    pass


def on_day(next_event, body, day0, **options):
    """The event on the UT day from day0."""
    event = next_event(body, start=day0, **options)
    if event - day0 >= 1:
        raise NotOnDay()
    return event


def row(lat, lon_west, ymd, h0):
    obs = ephem.Observer()
    obs.lat = str(lat)
    obs.lon = str(-lon_west)
    obs.elevation = 0
    obs.pressure = 0
    obs.horizon = str(h0)
    day0 = ephem.Date("%04d/%02d/%02d 00:00:00" % ymd)
    sun = ephem.Sun()
    transit = on_day(obs.next_transit, sun, day0)
    obs.date = transit
    sun.compute(obs)
    noon_alt = math.degrees(sun.alt)
    fields = ["%.4f" % lat, "%.4f" % lon_west, "%04d-%02d-%02d" % ymd, "%.4f" % h0,
              "%.4f" % minutes(transit, day0)]
    try:
        rise = on_day(obs.next_rising, sun, day0, use_center=True)
        setting = on_day(obs.next_setting, sun, day0, use_center=True)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return fields + ["-", "-", "-", "-", "%.5f" % noon_alt]
    obs.date = rise
    sun.compute(obs)
    az_rise = math.degrees(sun.az)
    obs.date = setting
    sun.compute(obs)
    az_set = math.degrees(sun.az)
    return fields + ["%.4f" % minutes(rise, day0), "%.4f" % minutes(setting, day0),
                     "%.5f" % az_rise, "%.5f" % az_set, "%.5f" % noon_alt]


def main():
    out = sys.stdout
    out.write("# Sun rise, transit and set from PyEphem %s (full VSOP87), written by\n"
              % ephem.__version__)
    out.write("# tools/referenz_erzeugen.py. Sun's centre, pressure 0 (no refraction),\n")
    out.write("# horizon at h0. Times in minutes after 0h UT; azimuths from North\n")
    out.write("# towards East; longitude West positive.\n")
    out.write("# latitude longitude date h0 transit rise set az_rise az_set noon_alt\n")
    for lat, lon in PLACES:
        for ymd in days():
            for h0 in STANDARD_ALTITUDES:
                try:
                    out.write(" ".join(row(lat, lon, ymd, h0)) + "\n")
                except NotOnDay:
                    pass


if __name__ == "__main__":
    main()
