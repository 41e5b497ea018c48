#include "platform/jpeg.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <fstream>
#include <iterator>
#include <system_error>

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
};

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
  jpeg_start_decompress(&d.info);
  if (d.info.output_components != 3) {
    std::snprintf(d.fehler.meldung, sizeof d.fehler.meldung, "%d Farbkanäle statt 3",
                  d.info.output_components);
    jpeg_destroy_decompress(&d.info);
    return false;
  }
  const std::size_t zeilenlaenge = std::size_t{d.info.output_width} * 3;
  d.bild.breite = static_cast<int>(d.info.output_width);
  d.bild.hoehe = static_cast<int>(d.info.output_height);
  d.bild.rgb.resize(zeilenlaenge * d.info.output_height);
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW zeile = d.bild.rgb.data() + zeilenlaenge * d.info.output_scanline;
    jpeg_read_scanlines(&d.info, &zeile, 1);
  }
  jpeg_finish_decompress(&d.info);
  jpeg_destroy_decompress(&d.info);
  return true;
}

}  // namespace

JpegErgebnis JpegDekodieren(std::span<const std::uint8_t> daten) {
  Dekodierung d;
  JpegErgebnis ergebnis;
  if (Dekodieren(d, daten.data(), daten.size())) {
    ergebnis.bild = std::move(d.bild);
  } else {
    ergebnis.fehler = std::string("JPEG-Daten fehlerhaft: ") + d.fehler.meldung;
  }
  return ergebnis;
}

JpegErgebnis JpegLaden(const std::filesystem::path& datei) {
  JpegErgebnis ergebnis;
  std::error_code ec;
  if (!std::filesystem::exists(datei, ec)) {
    ergebnis.fehler = datei.string() + ": Datei fehlt";
    return ergebnis;
  }
  std::ifstream ein;
  if (std::filesystem::is_regular_file(datei, ec)) ein.open(datei, std::ios::binary);
  if (!ein) {
    ergebnis.fehler = datei.string() + ": nicht lesbar";
    return ergebnis;
  }
  const std::vector<std::uint8_t> daten((std::istreambuf_iterator<char>(ein)),
                                        std::istreambuf_iterator<char>());
  ergebnis = JpegDekodieren(daten);
  if (!ergebnis.ok()) ergebnis.fehler = datei.string() + ": " + ergebnis.fehler;
  return ergebnis;
}

}  // namespace velmora
