#include "platform/qtzeitzone.h"

#include <QDateTime>
#include <cmath>

namespace velmora {

namespace {

// Julian day of 1970-01-01 0h UT, the epoch of QDateTime's milliseconds.
constexpr double kJdEpoche = 2440587.5;

QDateTime Zeitpunkt(double jd) {
  // A non-finite or far-off instant asks for the epoch's clock rather than
  // overflowing the milliseconds.
  const double ms = (jd - kJdEpoche) * 86400000.0;
  const bool gueltig = std::isfinite(ms) && std::fabs(ms) < 1e17;
  return QDateTime::fromMSecsSinceEpoch(gueltig ? static_cast<qint64>(std::llround(ms)) : 0,
                                        QTimeZone::utc());
}

}  // namespace

std::string QtZeitzone::Name() const {
  return zone_.id().toStdString();
}

Zonenstand QtZeitzone::Stand(double jd) const {
  const QDateTime t = Zeitpunkt(jd);
  Zonenstand s;
  s.Versatz = zone_.offsetFromUtc(t);
  s.Sommerzeit = zone_.isDaylightTime(t);
  s.Kuerzel = zone_.abbreviation(t).toStdString();
  return s;
}

std::unique_ptr<Zeitzone> ZeitzoneAusName(const std::string& name) {
  const QByteArray id = QByteArray::fromStdString(name);
  if (name.empty() || !QTimeZone::isTimeZoneIdAvailable(id)) return nullptr;
  QTimeZone zone(id);
  if (!zone.isValid()) return nullptr;
  return std::make_unique<QtZeitzone>(std::move(zone));
}

}  // namespace velmora
