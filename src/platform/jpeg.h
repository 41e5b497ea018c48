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

// Larger files are not read: treated as unreadable.
inline constexpr std::size_t kJpegHoechstBytes = std::size_t{16} << 20;

// Decodes a whole JPEG file held in memory into 8-bit RGB. Greyscale
// pictures come out as RGB too. Data that libjpeg reports as corrupt, even
// only by a warning (a truncated file, for one), counts as a failure.
//
// With a box (both sides > 0) a larger picture comes out scaled down to fit
// it, keeping its proportions: libjpeg decodes at 1/8 ... 8/8 of the size,
// and what is still too large is averaged down row by row, so no more than
// the result and one row are ever held.
JpegErgebnis JpegDekodieren(std::span<const std::uint8_t> daten, int hoechstBreite = 0,
                            int hoechstHoehe = 0);

// Reads the file (only a regular file of at most kJpegHoechstBytes) and
// decodes it into the box.
JpegErgebnis JpegLaden(const std::filesystem::path& datei, int hoechstBreite = 0,
                       int hoechstHoehe = 0);

}  // namespace velmora
