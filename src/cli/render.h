// Rendering without windows: one run through the real engine and pictures
// on the Qt canvas; the frame shown after a chosen step (or the start
// screen) is saved as PNG.
#pragma once

#include <QImage>
#include <iosfwd>
#include <string>
#include <vector>

#include "astro/erdreihen.h"
#include "cli/optionen.h"
#include "platform/vektorleinwand.h"

namespace velmora {

struct RenderErgebnis {
  QImage bild;                         // the frame; black when none was shown
  Zeichnung zeichnung;                 // the same frame as drawing calls
  std::vector<std::string> meldungen;  // the run's messages when it refused its input
  int32_t schritt = 0;                 // the step whose frame this is
};

// Runs and returns the frame asked for. Frames before it are not drawn
// (unless `jedesBildZeichnen`); in the horizon-arc mode, whose frames stop
// changing once nothing moves, the run ends at the first frame that equals
// the one before. Needs a QGuiApplication.
RenderErgebnis BildRendern(const ErdReihen& reihen, const RenderOptionen& opt);

// Saves the frame in the format the file name's suffix asks for
// (RenderFormatAusName: .png, .svg, .pdf in any case; none is PNG), written
// as BildSpeichern writes. Another suffix is refused and nothing written.
// Returns an error text, or an empty string on success.
std::string ErgebnisSpeichern(const RenderErgebnis& ergebnis, const std::string& datei);

// Saves as PNG, written by DateiGanzSchreiben in the mode GeraetDirekt: a
// regular file (or a new one) is written to a temporary file beside it
// that then replaces it, so a failed write leaves no half file; a device
// or a pipe (such as /dev/stdout) is written directly; a folder is
// refused. Returns the German reason (SchreibGrund, such as "Kein Platz
// mehr auf dem Datenträger"), or an empty string on success.
std::string BildSpeichern(const QImage& bild, const std::string& datei);

// Runs on Qt's offscreen platform (no display needed) and saves the frame.
// Exit status: 0, or 1 when the run refused its input or the file could
// not be written (the message goes to `fehler`).
int RenderLauf(const ErdReihen& reihen, const RenderOptionen& opt, std::ostream& fehler);

}  // namespace velmora
