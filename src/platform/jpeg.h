// JPEG decoding with libjpeg, called directly. Corrupt or unsupported data
// gives a failure with a reason; it never ends the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace velmora {

struct JpegBild {
  int breite = 0;
  int hoehe = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes (R, G, B) per pixel, rows top to bottom, no padding
};

struct JpegErgebnis {
  JpegBild bild;
  std::string fehler;  // empty on success
  bool ok() const { return fehler.empty(); }
};

// Pictures with more pixels than this are refused before any pixel memory
// is taken, so a forged header cannot ask for gigabytes.
inline constexpr std::int64_t kJpegHoechstePixel = 64LL * 1024 * 1024;

// Decodes a whole JPEG file held in memory into 8-bit RGB. Greyscale
// pictures come out as RGB too. Data that libjpeg reports as corrupt, even
// only by a warning (a truncated file, for one), counts as a failure.
JpegErgebnis JpegDekodieren(std::span<const std::uint8_t> daten);

// Reads the file and decodes it.
JpegErgebnis JpegLaden(const std::filesystem::path& datei);

}  // namespace velmora
