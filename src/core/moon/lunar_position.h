// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the moon stands: its geocentric place from the lunar theory of
// Meeus, Astronomical Algorithms (2nd ed., 1998), ch. 47 (the moon's mean
// longitude, elongation, anomaly and argument of latitude, the 60 periodic
// terms of longitude and distance and the 60 of latitude, each with the
// eccentricity factor E, and the additive terms of Venus, Jupiter and the
// flattening, A1, A2, A3), the apparent longitude with the nutation of ch. 22
// (sky/sky_frame.h); and its place seen from a point of the earth's
// surface (ch. 40: the observer's geocentric position on the ellipsoid, so
// the moon's parallax of up to a degree is applied as it is seen, to right
// ascension and declination). Moments are given in Universal Time; the
// theory is evaluated at Dynamical Time (deltaTSecondsAt).

namespace crepusk {

// The moon's apparent geocentric place.
struct MoonPlace {
    double longitude = 0;       // apparent ecliptic longitude, degrees, 0..360
    double latitude = 0;        // ecliptic latitude, degrees
    double distance = 0;        // centre to centre, km
    double rightAscension = 0;  // radians
    double declination = 0;     // radians
};

// The moon's place at the moment julianDay (Universal Time).
MoonPlace moonPlaceAt(double julianDay);

// The place of the earth from which the moon is seen: geographic (geodetic)
// latitude and longitude, at sea level.
class MoonObserver {
public:
    MoonObserver(double latitudeDeg, double longitudeEastDeg);
    double longitudeEast() const { return m_longitudeEast; }

    struct Seen {
        double altitude = 0;      // the centre's topocentric altitude, degrees, no refraction
        double semidiameter = 0;  // the topocentric semidiameter, degrees
        double azimuth = 0;       // degrees from true north through east
        double hourAngle = 0;     // the topocentric hour angle, degrees west, -180..180
    };
    // The moon at rightAscension, declination (radians) and distance (km)
    // with the apparent sidereal time at Greenwich siderealDeg.
    Seen see(double rightAscension, double declination, double distance, double siderealDeg) const;
    // The upper limb's topocentric altitude alone, degrees: what a search for
    // rising and setting asks many times a day.
    double upperLimbAltitude(double rightAscension, double declination, double distance,
                             double siderealDeg) const;

private:
    // The moon as seen from the observer, in earth radii, in the frame of the
    // observer's meridian (x towards it on the equator, y west, z north).
    struct Offset {
        double x, y, z;
    };
    Offset offset(double rightAscension, double declination, double distance,
                  double siderealDeg) const;

    double m_longitudeEast;
    double m_sinPhi, m_cosPhi;  // of the geographic latitude
    double m_rhoSin, m_rhoCos;  // the observer's geocentric position, in earth radii
};

// The apparent sidereal time at Greenwich at julianDay (Universal Time), in
// degrees: the mean sidereal time and the equation of the equinoxes.
double apparentSiderealDegrees(double julianDay);

}  // namespace crepusk
