// The clock of an IANA time zone from the system's time zone data.
#pragma once

#include <QTimeZone>
#include <memory>
#include <string>

#include "astro/zeitzone.h"

namespace velmora {

class QtZeitzone : public Zeitzone {
 public:
  explicit QtZeitzone(QTimeZone zone) : zone_(std::move(zone)) {}
  std::string Name() const override;
  Zonenstand Stand(double jd) const override;

 private:
  QTimeZone zone_;
};

// The zone of an IANA name, or nothing when the system does not know it.
std::unique_ptr<Zeitzone> ZeitzoneAusName(const std::string& name);

}  // namespace velmora
