#include "platform/jpeg.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include "daten/datei.h"

namespace velmora {
namespace {

// libjpeg's default error handler prints and calls exit(). This one jumps
// back into the decoding function instead; warnings about corrupt data are
// treated as errors, so a damaged file never yields a half-grey picture.
struct Fehlerverwalter {
  jpeg_error_mgr basis;  // first member: libjpeg's pointer is cast back to this struct
  std::jmp_buf sprung;
  char meldung[JMSG_LENGTH_MAX];
};

[[noreturn]] void Abbrechen(j_common_ptr info) {
  auto* f = reinterpret_cast<Fehlerverwalter*>(info->err);
  f->basis.format_message(info, f->meldung);
  std::longjmp(f->sprung, 1);
}

// Level -1 is a warning (corrupt data); higher levels are trace output.
void Melden(j_common_ptr info, int stufe) {
  if (stufe < 0) Abbrechen(info);
}

void Stumm(j_common_ptr) {}

// Everything the decoding changes lives here, outside the function that
// calls setjmp, so nothing it holds is indeterminate after the jump.
struct Dekodierung {
  jpeg_decompress_struct info{};
  Fehlerverwalter fehler{};
  JpegBild bild;
  int hoechstBreite = 0;
  int hoechstHoehe = 0;
  // Averaging down: one decoded row, and the sums and counts of the target
  // row being filled.
  std::vector<std::uint8_t> zeile;
  std::vector<std::uint32_t> summen;
  std::vector<std::uint32_t> anzahl;
};

bool PasstIn(JDIMENSION b, JDIMENSION h, const Dekodierung& d) {
  return d.hoechstBreite <= 0 || d.hoechstHoehe <= 0 ||
         (b <= JDIMENSION(d.hoechstBreite) && h <= JDIMENSION(d.hoechstHoehe));
}

// The largest of libjpeg's scales n/8 at which the picture fits the box;
// 1/8 when none does.
void MassstabWaehlen(Dekodierung& d) {
  for (unsigned int n = 8; n >= 1; --n) {
    d.info.scale_num = n;
    d.info.scale_denom = 8;
    jpeg_calc_output_dimensions(&d.info);
    if (PasstIn(d.info.output_width, d.info.output_height, d)) return;
  }
}

// The target row of the averaged picture is complete: divide and store.
void ZeileAbschliessen(Dekodierung& d, int ziel) {
  std::uint8_t* aus = d.bild.rgb.data() + std::size_t(ziel) * std::size_t(d.bild.breite) * 3;
  for (std::size_t i = 0; i < d.summen.size(); ++i) {
    const std::uint32_t n = d.anzahl[i / 3];
    aus[i] = static_cast<std::uint8_t>(n == 0 ? 0 : (d.summen[i] + n / 2) / n);
    d.summen[i] = 0;
  }
  std::fill(d.anzahl.begin(), d.anzahl.end(), 0u);
}

// Reads the rows, each straight into the picture, or averaged down into a
// picture of the box's size when even 1/8 is too large.
void ZeilenLesen(Dekodierung& d) {
  const JDIMENSION qb = d.info.output_width, qh = d.info.output_height;
  const std::size_t zeilenlaenge = std::size_t{qb} * 3;
  if (PasstIn(qb, qh, d)) {
    d.bild.breite = static_cast<int>(qb);
    d.bild.hoehe = static_cast<int>(qh);
    d.bild.rgb.resize(zeilenlaenge * qh);
    while (d.info.output_scanline < qh) {
      JSAMPROW zeile = d.bild.rgb.data() + zeilenlaenge * d.info.output_scanline;
      jpeg_read_scanlines(&d.info, &zeile, 1);
    }
    return;
  }
  const double s = std::min(double(d.hoechstBreite) / qb, double(d.hoechstHoehe) / qh);
  const int zb = std::clamp(static_cast<int>(std::lround(qb * s)), 1, d.hoechstBreite);
  const int zh = std::clamp(static_cast<int>(std::lround(qh * s)), 1, d.hoechstHoehe);
  d.bild.breite = zb;
  d.bild.hoehe = zh;
  d.bild.rgb.assign(std::size_t(zb) * std::size_t(zh) * 3, 0);
  d.zeile.resize(zeilenlaenge);
  d.summen.assign(std::size_t(zb) * 3, 0);
  d.anzahl.assign(std::size_t(zb), 0);
  int ziel = 0;
  while (d.info.output_scanline < qh) {
    const auto y = d.info.output_scanline;
    JSAMPROW zeile = d.zeile.data();
    jpeg_read_scanlines(&d.info, &zeile, 1);
    const int zy = static_cast<int>(std::uint64_t{y} * zh / qh);
    if (zy != ziel) {
      ZeileAbschliessen(d, ziel);
      ziel = zy;
    }
    for (JDIMENSION x = 0; x < qb; ++x) {
      const std::size_t zx = std::uint64_t{x} * zb / qb;
      d.summen[zx * 3] += d.zeile[x * 3];
      d.summen[zx * 3 + 1] += d.zeile[x * 3 + 1];
      d.summen[zx * 3 + 2] += d.zeile[x * 3 + 2];
      ++d.anzahl[zx];
    }
  }
  ZeileAbschliessen(d, ziel);
}

// Between setjmp and the end this function creates no object with a
// destructor: the jump from libjpeg back to here skips no cleanup.
bool Dekodieren(Dekodierung& d, const std::uint8_t* daten, std::size_t laenge) {
  d.info.err = jpeg_std_error(&d.fehler.basis);
  d.fehler.basis.error_exit = Abbrechen;
  d.fehler.basis.emit_message = Melden;
  d.fehler.basis.output_message = Stumm;
  if (setjmp(d.fehler.sprung) != 0) {
    jpeg_destroy_decompress(&d.info);
    return false;
  }
  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, daten, static_cast<unsigned long>(laenge));
  jpeg_read_header(&d.info, TRUE);
  const auto pixel = static_cast<std::int64_t>(d.info.image_width) *
                     static_cast<std::int64_t>(d.info.image_height);
  if (pixel > kJpegHoechstePixel) {
    std::snprintf(d.fehler.meldung, sizeof d.fehler.meldung, "Bild zu groß (%u x %u)",
                  d.info.image_width, d.info.image_height);
    jpeg_destroy_decompress(&d.info);
    return false;
  }
  d.info.out_color_space = JCS_RGB;
  MassstabWaehlen(d);
  jpeg_start_decompress(&d.info);
  if (d.info.output_components != 3) {
    std::snprintf(d.fehler.meldung, sizeof d.fehler.meldung, "%d Farbkanäle statt 3",
                  d.info.output_components);
    jpeg_destroy_decompress(&d.info);
    return false;
  }
  ZeilenLesen(d);
  jpeg_finish_decompress(&d.info);
  jpeg_destroy_decompress(&d.info);
  return true;
}

}  // namespace

JpegErgebnis JpegDekodieren(std::span<const std::uint8_t> daten, int hoechstBreite,
                            int hoechstHoehe) {
  Dekodierung d;
  d.hoechstBreite = hoechstBreite;
  d.hoechstHoehe = hoechstHoehe;
  JpegErgebnis ergebnis;
  if (Dekodieren(d, daten.data(), daten.size())) {
    ergebnis.bild = std::move(d.bild);
  } else {
    ergebnis.fehler = std::string("JPEG-Daten fehlerhaft: ") + d.fehler.meldung;
  }
  return ergebnis;
}

JpegErgebnis JpegLaden(const std::filesystem::path& datei, int hoechstBreite, int hoechstHoehe) {
  JpegErgebnis ergebnis;
  std::string daten;
  switch (DateiLesen(datei, kJpegHoechstBytes, daten)) {
    case DateiStatus::Ok:
      break;
    case DateiStatus::Fehlt:
      ergebnis.fehler = datei.string() + ": Datei fehlt";
      return ergebnis;
    case DateiStatus::NichtLesbar:
    case DateiStatus::ZuGross:
      ergebnis.fehler = datei.string() + ": nicht lesbar";
      return ergebnis;
  }
  ergebnis = JpegDekodieren({reinterpret_cast<const std::uint8_t*>(daten.data()), daten.size()},
                            hoechstBreite, hoechstHoehe);
  if (!ergebnis.ok()) ergebnis.fehler = datei.string() + ": " + ergebnis.fehler;
  return ergebnis;
}

}  // namespace velmora
