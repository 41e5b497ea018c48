// The built program's --render: a PNG of the requested size, usage on bad
// arguments, the run's message on refused input.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace velmora::test {
namespace {

TEST(Render, BildInDerVerlangtenGroesse) {
  struct Fall {
    const char* optionen;
    int status;
    QSize groesse;       // of the PNG when the status is 0
    const char* fehler;  // start of the first line on stderr otherwise
  };
  const Fall faelle[] = {
      {"--size 64x48 --mode day-arc --step 3", 0, {64, 48}, ""},
      {"--size 40x60 --mode horizon-arc --step 2", 0, {40, 60}, ""},
      {"--size 1x1 --mode time-circle --variant 3", 0, {1, 1}, ""},
      {"--size 48x36 --start-screen", 0, {48, 36}, ""},
      {"--size 0x10", 2, {}, "velmora: Größe"},
      {"--size 32768x10", 2, {}, "velmora: Größe"},
      {"--size 64", 2, {}, "velmora: Größe"},
      {"--step 0", 2, {}, "velmora: Schritt"},
      {"--csv", 2, {}, "velmora: --csv"},
      {"--mode globe", 2, {}, "velmora: unbekannte Darstellung"},
      {"--size 16x16 --latitude 95", 1, {}, "Die geographische Breite"},
      {"--size 32767x32767", 2, {}, "velmora: Größe 32767x32767 zu groß"},
      {"--size 40x30 --mode horizon-arc --step 3660", 0, {40, 30}, ""},
      {"--step 3661", 2, {}, "velmora: Schritt"},
  };
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString datei = tmp.filePath("bild.png");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.optionen);
    QFile::remove(datei);
    QProcess p;
    p.start(VELMORA_EXE,
            QStringList{"--render", datei} + QString(f.optionen).split(' ', Qt::SkipEmptyParts));
    ASSERT_TRUE(p.waitForFinished(60000));
    const std::string fehler = p.readAllStandardError().toStdString();
    EXPECT_EQ(p.exitCode(), f.status) << fehler;
    if (f.status == 0) {
      EXPECT_EQ(fehler, "");  // nothing from Qt either
      const QImage bild(datei, "PNG");
      EXPECT_EQ(bild.size(), f.groesse);
    } else {
      EXPECT_FALSE(QFile::exists(datei));
      EXPECT_NE(fehler.find(f.fehler), std::string::npos) << fehler;
      if (f.status == 2) {
        EXPECT_NE(fehler.find("Aufruf: velmora"), std::string::npos);
      }
    }
  }
}

// The frame after step N: a paused run (the day arc's third variant) goes
// on step by step, so there too step 100 shows another day than step 1.
TEST(Render, SchrittWaehltDasBild) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const auto bild = [&](const QString& optionen) {
    const QString datei = tmp.filePath("bild.png");
    QProcess p;
    p.start(VELMORA_EXE, QStringList{"--render", datei, "--size", "640x480", "--mode", "day-arc"} +
                             optionen.split(' '));
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << optionen.toStdString();
    return QImage(datei, "PNG");
  };
  for (const QString variante : {"1", "3"}) {
    SCOPED_TRACE(variante.toStdString());
    const QImage erster = bild("--variant " + variante + " --step 1");
    ASSERT_FALSE(erster.isNull());
    EXPECT_NE(erster, bild("--variant " + variante + " --step 100"));
  }
}

// Without --size and --step: 1280 x 1024 and step 1, the same picture as
// with those values given.
TEST(Render, Vorgaben) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const auto bild = [&](const QString& name, const QStringList& optionen) {
    QProcess p;
    p.start(VELMORA_EXE, QStringList{"--render", tmp.filePath(name), "--mode", "day-arc"} + optionen);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0);
    return QImage(tmp.filePath(name), "PNG");
  };
  const QImage vorgabe = bild("a.png", {});
  EXPECT_EQ(vorgabe.size(), QSize(1280, 1024));
  EXPECT_EQ(vorgabe, bild("b.png", {"--size", "1280x1024", "--step", "1"}));
  EXPECT_NE(vorgabe, bild("c.png", {"--step", "2"}));
}

// A write that fails is reported with status 1.
TEST(Render, SchreibfehlerMeldetStatusEins) {
  QProcess p;
  p.start(VELMORA_EXE, {"--render", "/dev/full", "--size", "10x10"});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 1);
  EXPECT_EQ(p.readAllStandardError().toStdString(),
            "Das Bild konnte nicht gespeichert werden: /dev/full (Kein Platz mehr auf dem "
            "Datenträger)\n");
}

// A pipe (here stdout) is written directly; a missing folder is named in
// German.
TEST(Render, InDiePipeUndInEinenFehlendenOrdner) {
  QProcess p;
  p.start(VELMORA_EXE, {"--render", "/dev/stdout", "--size", "12x10"});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  EXPECT_EQ(QImage::fromData(p.readAllStandardOutput(), "PNG").size(), QSize(12, 10));

  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString datei = tmp.filePath("fehlt/bild.svg");
  p.start(VELMORA_EXE, {"--render", datei, "--size", "12x10"});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 1);
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
            QStringLiteral("Das Bild konnte nicht gespeichert werden: %1 (Der Ordner ist nicht "
                           "vorhanden)\n")
                .arg(datei));
}

}  // namespace
}  // namespace velmora::test
