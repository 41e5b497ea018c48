// Text windows, notice window, JPEG decoding and help viewer (offscreen).
#include "forms/textfenster.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "forms/hilfehtml.h"
#include "platform/jpeg.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ASAN 1
#endif
#endif

namespace velmora {
namespace {

namespace fs = std::filesystem;

const fs::path kDaten = VELMORA_DATA_DIR;

// Runs `zeigen`, which is expected to open a modal window; `pruefen` sees
// that window, which is then closed (a message box by its OK button).
// Returns whether a modal window appeared.
bool MitModalemFenster(const std::function<void()>& zeigen,
                       const std::function<void(QWidget*)>& pruefen) {
  bool gesehen = false;
  QTimer zeitgeber;
  zeitgeber.setSingleShot(true);
  QObject::connect(&zeitgeber, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    gesehen = true;
    pruefen(modal);
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(QMessageBox::Ok))
      box->button(QMessageBox::Ok)->click();
    else
      modal->close();
  });
  zeitgeber.start(0);
  zeigen();
  return gesehen;
}

void Schreiben(const fs::path& datei, const std::string& bytes) {
  std::ofstream aus(datei, std::ios::binary);
  aus << bytes;
}

const QString kMeldung = QString::fromUtf8(
    "Die Datei ist nicht vorhanden oder beschädigt.  \r\nBitte fügen Sie die Datei neu hinzu.  ");

void PruefeMeldung(QWidget* w) {
  auto* box = qobject_cast<QMessageBox*>(w);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), kMeldung);
  EXPECT_EQ(box->windowTitle(), "Fehler");
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->buttons().size(), 1);
}

// ---- text windows ----------------------------------------------------------

TEST(Textfenster, FehlendeDateiGibtMeldungUndKeinFenster) {
  QTemporaryDir tmp;
  QWidget besitzer;
  const fs::path fehlt = fs::path(tmp.path().toStdString()) / "Copyright.txt";
  EXPECT_TRUE(MitModalemFenster([&] { TextfensterZeigen(&besitzer, Textdatei::Copyright, fehlt); },
                                PruefeMeldung));
  EXPECT_TRUE(besitzer.findChildren<QDialog*>().isEmpty());  // no text window made or left
}

// Files that cannot be read, or not sensibly: the message of a missing
// file, at once; anything within the bound opens, whatever its lines.
TEST(Textfenster, FeindlicheDateien) {
  QTemporaryDir tmp;
  const fs::path ordner = tmp.path().toStdString();
  fs::create_directory(ordner / "ordner.txt");
  ASSERT_EQ(::mkfifo((ordner / "fifo.txt").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", ordner / "null.txt");
  Schreiben(ordner / "riesig.txt", "");
  fs::resize_file(ordner / "riesig.txt", std::uintmax_t{3} << 30);  // sparse: no disk used
  Schreiben(ordner / "zugross.txt", std::string(kTextdateiHoechstBytes + 1, 'a'));
  Schreiben(ordner / "grenze.txt", std::string(kTextdateiHoechstBytes, 'a'));
  Schreiben(ordner / "nullbytes.txt", std::string("a\0b\0\0c", 6));
  Schreiben(ordner / "lang.txt", std::string(200000, 'x') + "\n" + std::string(3000, ' '));

  struct Fall {
    const char* datei;
    qsizetype zeichen;  // characters in the memo besides line breaks, -1 for the message
  };
  std::vector<Fall> faelle = {
      {"fehlt.txt", -1},
      {"ordner.txt", -1},
      {"fifo.txt", -1},     // opening it for reading would block
      {"null.txt", -1},     // a device without end
      {"riesig.txt", -1},   // 3 GB
      {"zugross.txt", -1},  // one byte over the bound
      {"grenze.txt", qsizetype(kTextdateiHoechstBytes)},
      {"nullbytes.txt", 6},
      {"lang.txt", 203000},
  };
  if (geteuid() != 0) {  // root may read any file
    Schreiben(ordner / "gesperrt.txt", "Text");
    fs::permissions(ordner / "gesperrt.txt", fs::perms::none);
    faelle.push_back({"gesperrt.txt", -1});
  }
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    QWidget besitzer;
    EXPECT_TRUE(MitModalemFenster(
        [&] { TextfensterZeigen(&besitzer, Textdatei::Information, ordner / f.datei); },
        [&](QWidget* w) {
          if (f.zeichen < 0) return PruefeMeldung(w);
          auto* memo = w->findChild<QPlainTextEdit*>("Textanzeige");
          ASSERT_NE(memo, nullptr);
          // Nothing lost: without the breaks put into long lines, the text.
          EXPECT_EQ(memo->toPlainText().remove(u'\n').size(), f.zeichen);
        }));
  }
}

// Long lines are broken for the memo, after a blank where one is near;
// short lines and surrogate pairs are left whole.
TEST(Textfenster, LangeZeilenTeilen) {
  const QString x10 = QString(10, u'x');
  const struct {
    QString text;
    QString erwartet;
  } faelle[] = {
      {"", ""},
      {x10, x10},
      {x10 + "\n" + x10 + "\r\n", x10 + "\n" + x10 + "\r\n"},
      {QString(25, u'x'), x10 + "\n" + x10 + "\n" + "xxxxx"},
      {"aaa bbbbbbbbbbbbbbbb", "aaa bbbbbb\nbbbbbbbbbb"},  // a blank too early is not used
      {"aaaaaa bbbbbbbbbbbbb", "aaaaaa \nbbbbbbbbbb\nbbb"},
      {"ab\n" + QString(12, u'y') + "\ncd", "ab\n" + QString(10, u'y') + "\nyy\ncd"},
      {QString(9, u'x') + QString::fromUtf8("😀") + "z",
       QString(9, u'x') + "\n" + QString::fromUtf8("😀") + "z"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text.toStdString());
    EXPECT_EQ(LangeZeilenTeilen(f.text, 10), f.erwartet);
  }
}

// Many short lines are grouped into paragraphs; what the memo holds is the
// text all the same.
TEST(Textfenster, VieleZeilenInAbsaetzen) {
  QString text;
  for (int i = 0; i < 3 * kMeisteAbsaetze; ++i) text += QString::number(i % 7 == 0 ? 0 : i) + "\n";
  text += QString(100000, u'\n');
  const QString memoText = TextFuerMemo(text);
  EXPECT_LT(memoText.count(u'\n'), kMeisteAbsaetze);
  QPlainTextEdit memo;
  memo.setPlainText(memoText);
  EXPECT_LT(memo.document()->blockCount(), kMeisteAbsaetze);
  EXPECT_EQ(memo.toPlainText(), text);
  // Few lines stay as they are.
  EXPECT_EQ(TextFuerMemo("a\nb\n"), "a\nb\n");
}

// Every kind of line end counts for the memo's bounds as '\n' does: many
// short and empty lines and a long one come out as with plain newlines, in
// few paragraphs.
TEST(Textfenster, JedesZeilenendeZaehlt) {
  const auto text = [](const QString& ende) {
    QString t;
    for (int i = 0; i < 3 * kMeisteAbsaetze; ++i) t += (i % 3 == 0 ? QString() : QString::number(i)) + ende;
    return t + QString(5000, u'x') + ende + "Ende";
  };
  const QString erwartet = TextFuerMemo(text("\n"));
  const struct {
    const char* name;
    QString ende;
  } faelle[] = {
      {"CR", "\r"},
      {"CR LF", "\r\n"},
      {"U+2028", QString(QChar::LineSeparator)},
      {"U+2029", QString(QChar::ParagraphSeparator)},
      {"U+FDD0", QString(QChar(0xFDD0))},  // the marks Qt's documents break blocks at
      {"U+FDD1", QString(QChar(0xFDD1))},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const QString memoText = TextFuerMemo(text(f.ende));
    EXPECT_TRUE(memoText == erwartet) << memoText.size() << " characters, not " << erwartet.size();
    QPlainTextEdit memo;
    memo.setPlainText(memoText);
    EXPECT_LT(memo.document()->blockCount(), kMeisteAbsaetze);
  }
  // Mixed, and a CR LF split by another line end: each a line end of its own.
  EXPECT_EQ(TextFuerMemo(QString::fromUtf8("a\r\n\rb\n\r\nc\u2028d\r")), "a\n\nb\n\nc\nd\n");
}

TEST(Textfenster, JedesZeigenEinNeuesModalesFensterMitDemText) {
  QTemporaryDir tmp;
  const fs::path datei = fs::path(tmp.path().toStdString()) / "Copyright.txt";
  QWidget besitzer;
  std::vector<QPointer<QWidget>> fenster;
  std::vector<QPointer<QTextDocument>> dokumente;
  for (const std::string inhalt : {"Zeile eins\r\nÄnderung\tmit Tab\r\n", "zweiter Text"}) {
    Schreiben(datei, inhalt);
    EXPECT_TRUE(MitModalemFenster(
        [&] { TextfensterZeigen(&besitzer, Textdatei::Copyright, datei); },
        [&](QWidget* w) {
          fenster.emplace_back(w);
          if (auto* memo = w->findChild<QPlainTextEdit*>("Textanzeige")) dokumente.emplace_back(memo->document());
          EXPECT_TRUE(qobject_cast<QDialog*>(w) != nullptr);
          EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
          EXPECT_EQ(w->parentWidget(), &besitzer);
          EXPECT_EQ(w->windowTitle(), " Copyright");
          auto* memo = w->findChild<QPlainTextEdit*>("Textanzeige");
          ASSERT_NE(memo, nullptr);
          // CR LF is one line break; everything else character for character.
          EXPECT_EQ(memo->toPlainText(), QString::fromUtf8(inhalt).replace(QStringLiteral("\r\n"),
                                                                           QStringLiteral("\n")));
        }));
  }
  ASSERT_EQ(fenster.size(), 2u);
  EXPECT_TRUE(fenster[0].isNull());  // destroyed when closed, with the text
  EXPECT_TRUE(fenster[1].isNull());
  ASSERT_EQ(dokumente.size(), 2u);
  EXPECT_TRUE(dokumente[0].isNull());
  EXPECT_TRUE(dokumente[1].isNull());
}

TEST(Textfenster, LeereDateiGibtLeeresFensterMitTitel) {
  QTemporaryDir tmp;
  const fs::path datei = fs::path(tmp.path().toStdString()) / "Information.txt";
  Schreiben(datei, "");
  EXPECT_TRUE(MitModalemFenster([&] { TextfensterZeigen(nullptr, Textdatei::Information, datei); },
                                [](QWidget* w) {
                                  ASSERT_EQ(qobject_cast<QMessageBox*>(w), nullptr);
                                  EXPECT_EQ(w->windowTitle(), " Information");
                                  auto* memo = w->findChild<QPlainTextEdit*>("Textanzeige");
                                  ASSERT_NE(memo, nullptr);
                                  EXPECT_TRUE(memo->toPlainText().isEmpty());
                                }));
}

TEST(Textfenster, Utf8OderWindows1252) {
  // valid UTF-8, with and without byte-order mark
  EXPECT_EQ(TextDekodieren("Gr\xC3\xBC\xC3\x9F"
                           "e \xE2\x82\xAC"),
            QString::fromUtf8("Grüße €"));
  EXPECT_EQ(TextDekodieren("\xEF\xBB\xBF"
                           "a\xC3\xA4"),
            QString::fromUtf8("aä"));
  // not UTF-8: the whole file is Windows-1252, including 0x80..0x9F
  EXPECT_EQ(TextDekodieren("Gr\xFC\xDF"
                           "e \x80 \x84Zitat\x93 \x96 \x9F"),
            QString::fromUtf8("Grüße € „Zitat“ – Ÿ"));
  EXPECT_EQ(TextDekodieren("\xC3\xA4 \xE4"), QString::fromUtf8("Ã¤ ä"));
  // a UTF-8 sequence cut off at the end is no UTF-8 either
  EXPECT_EQ(TextDekodieren("ab\xC3"), QString::fromUtf8("abÃ"));
  EXPECT_EQ(TextDekodieren("a\r\nb\rc"), QStringLiteral("a\r\nb\rc"));
}

TEST(Textfenster, AufbauDesFensters) {
  QWidget besitzer;
  QPointer<QDialog> f = TextfensterErzeugen(&besitzer, Textdatei::Programmbeschreibung, "x");
  EXPECT_EQ(f->windowTitle(), " Programmbeschreibung");
  EXPECT_EQ(f->pos(), QPoint(307, 182));
  EXPECT_TRUE(f->isModal());
  EXPECT_TRUE(f->testAttribute(Qt::WA_DeleteOnClose));
  auto* memo = f->findChild<QPlainTextEdit*>("Textanzeige");
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->geometry(), QRect(0, 8, 745, 537));
  EXPECT_LE(memo->geometry().right(), f->width());
  EXPECT_LE(memo->geometry().bottom(), f->height());
  EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_FALSE(memo->isReadOnly());
  delete f;
}

TEST(Textfenster, MitgelieferteDateienSindDeutschUndUtf8) {
  for (Textdatei t :
       {Textdatei::Programmbeschreibung, Textdatei::Copyright, Textdatei::Information}) {
    SCOPED_TRACE(TextdateiName(t));
    std::ifstream ein(kDaten / TextdateiName(t), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(ein)),
                            std::istreambuf_iterator<char>());
    const QString text = TextDekodieren(QByteArray::fromStdString(bytes));
    EXPECT_EQ(text, QString::fromUtf8(bytes));  // read as UTF-8, nothing replaced
    EXPECT_TRUE(text.contains("Velmora"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("ö")) || text.contains(QString::fromUtf8("ä")));
  }
}

// ---- notice window ---------------------------------------------------------

TEST(TextfensterHinweis, AufbauMitBildUndKnopf) {
  HinweisFenster f(nullptr, kDaten / "Hinweis.jpg");
  EXPECT_EQ(f.windowTitle(), "Korvath");
  EXPECT_EQ(f.Bild()->geometry(), QRect(32, 32, 789, 701));
  EXPECT_EQ(f.Bild()->pixmap().size(), QSize(789, 701));
  EXPECT_EQ(f.Knopf()->geometry(), QRect(600, 760, 201, 33));
  EXPECT_EQ(f.Knopf()->text(), "www.example.org/velmora");
  EXPECT_EQ(f.Knopf()->font().pointSize(), 10);
  // everything lies inside the window
  EXPECT_TRUE(f.rect().contains(f.Bild()->geometry()));
  EXPECT_TRUE(f.rect().contains(f.Knopf()->geometry()));
}

TEST(TextfensterHinweis, KnopfOeffnetDieAdresseOhneMeldung) {
  HinweisFenster f(nullptr, kDaten / "Hinweis.jpg");
  std::vector<QUrl> geoeffnet;
  f.OeffnenMit([&](const QUrl& url) {
    geoeffnet.push_back(url);
    return false;  // the browser failed: nothing to report
  });
  f.Knopf()->click();
  ASSERT_EQ(geoeffnet.size(), 1u);
  EXPECT_EQ(geoeffnet[0], QUrl("https://www.example.org/velmora"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(TextfensterHinweis, ZeigenOhneWartenSchliessenVersteckt) {
  QWidget haupt;
  QPointer<HinweisFenster> f = new HinweisFenster(&haupt, kDaten / "Hinweis.jpg");
  f->Zeigen();  // returns at once: not modal
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowModality(), Qt::NonModal);
  EXPECT_TRUE(f->isWindow());
  f->close();
  ASSERT_FALSE(f.isNull());
  EXPECT_FALSE(f->isVisible());
  f->Zeigen();
  EXPECT_TRUE(f->isVisible());
}

TEST(TextfensterHinweis, FehlendesBildOhneAbsturz) {
  QTemporaryDir tmp;
  HinweisFenster f(nullptr, fs::path(tmp.path().toStdString()) / "Hinweis.jpg");
  EXPECT_TRUE(f.Bild()->pixmap().isNull());
  EXPECT_FALSE(f.Bild()->text().isEmpty());
}

// ---- JPEG ------------------------------------------------------------------

std::vector<std::uint8_t> DateiBytes(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// A JPEG of the given size, left half red, right half blue.
QByteArray JpegZweifarbig(int breite, int hoehe) {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  bild.fill(Qt::blue);
  for (int y = 0; y < hoehe; ++y) std::fill_n(reinterpret_cast<QRgb*>(bild.scanLine(y)), breite / 2, qRgb(255, 0, 0));
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  bild.save(&puffer, "JPG", 90);
  return daten;
}

// Pictures larger than the box come out fitted into it, with their
// proportions and colours; smaller ones as they are.
TEST(Jpeg, GrosseBilderVerkleinertInDenKasten) {
  const struct {
    int breite, hoehe;  // of the JPEG
    int kastenB, kastenH;
    int erwartetB, erwartetH;
  } faelle[] = {
      {789, 701, 789, 701, 789, 701},
      {400, 300, 789, 701, 400, 300},
      {1600, 1200, 789, 701, 600, 450},  // libjpeg at 3/8
      {4000, 3000, 789, 701, 500, 375},  // at 1/8
      {8000, 1000, 789, 701, 789, 99},   // 1/8 still too wide: averaged down
      {1000, 9000, 789, 701, 78, 701},
      {300, 200, 0, 0, 300, 200},        // no box
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.breite << "x" << f.hoehe);
    const QByteArray daten = JpegZweifarbig(f.breite, f.hoehe);
    const JpegErgebnis e =
        JpegDekodieren({reinterpret_cast<const std::uint8_t*>(daten.constData()),
                        static_cast<std::size_t>(daten.size())},
                       f.kastenB, f.kastenH);
    ASSERT_TRUE(e.ok()) << e.fehler;
    EXPECT_EQ(e.bild.breite, f.erwartetB);
    EXPECT_EQ(e.bild.hoehe, f.erwartetH);
    ASSERT_EQ(e.bild.rgb.size(), std::size_t(f.erwartetB) * f.erwartetH * 3);
    // left quarter red, right quarter blue, in the middle row
    const std::uint8_t* zeile = e.bild.rgb.data() + std::size_t(f.erwartetH / 2) * f.erwartetB * 3;
    const std::uint8_t* links = zeile + std::size_t(f.erwartetB / 4) * 3;
    const std::uint8_t* rechts = zeile + std::size_t(f.erwartetB * 3 / 4) * 3;
    EXPECT_GT(links[0], 200);
    EXPECT_LT(links[2], 60);
    EXPECT_LT(rechts[0], 60);
    EXPECT_GT(rechts[2], 200);
  }
}

// Files that are not pictures to read: a clear failure at once, never a
// block, an endless read or gigabytes of memory.
TEST(Jpeg, FeindlicheDateien) {
  QTemporaryDir tmp;
  const fs::path ordner = tmp.path().toStdString();
  fs::create_directory(ordner / "ordner.jpg");
  ASSERT_EQ(::mkfifo((ordner / "fifo.jpg").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", ordner / "null.jpg");
  Schreiben(ordner / "riesig.jpg", "");
  fs::resize_file(ordner / "riesig.jpg", std::uintmax_t{8} << 30);  // sparse
  Schreiben(ordner / "nullbytes.jpg", std::string(4096, '\0'));
  // A start of frame that claims 65000 x 65000 pixels.
  std::vector<std::uint8_t> riesig = DateiBytes(kDaten / "Hinweis.jpg");
  for (std::size_t i = 0; i + 8 < riesig.size(); ++i)
    if (riesig[i] == 0xFF && riesig[i + 1] == 0xC0) {
      riesig[i + 5] = 0xFD, riesig[i + 6] = 0xE8, riesig[i + 7] = 0xFD, riesig[i + 8] = 0xE8;
      break;
    }
  Schreiben(ordner / "kopf.jpg", std::string(riesig.begin(), riesig.end()));
  const QByteArray gross = JpegZweifarbig(2000, 1000);
  Schreiben(ordner / "gross.jpg", gross.toStdString());

  const struct {
    const char* datei;
    const char* fehler;  // end of the error text, "" for a picture
  } faelle[] = {
      {"fehlt.jpg", ": Datei fehlt"},
      {"ordner.jpg", ": nicht lesbar"},
      {"fifo.jpg", ": nicht lesbar"},
      {"null.jpg", ": nicht lesbar"},
      {"riesig.jpg", ": nicht lesbar"},  // over the bound, like an unreadable file
      {"nullbytes.jpg", "JPEG-Daten fehlerhaft: Not a JPEG file: starts with 0x00 0x00"},
      {"kopf.jpg", "Bild zu groß (65000 x 65000)"},
      {"gross.jpg", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.datei);
    const JpegErgebnis e = JpegLaden(ordner / f.datei, 789, 701);
    if (*f.fehler == '\0') {
      ASSERT_TRUE(e.ok()) << e.fehler;
      EXPECT_EQ(e.bild.breite, 750);  // 3/8
      EXPECT_EQ(e.bild.hoehe, 375);
    } else {
      EXPECT_FALSE(e.ok());
      const std::string ende = f.fehler;
      EXPECT_TRUE(e.fehler.size() >= ende.size() &&
                  e.fehler.compare(e.fehler.size() - ende.size(), ende.size(), ende) == 0)
          << e.fehler;
    }
  }
  // The notice window shows a large picture within its control.
  HinweisFenster fenster(nullptr, ordner / "gross.jpg");
  EXPECT_EQ(fenster.Bild()->pixmap().size(), QSize(750, 375));
  HinweisFenster ohne(nullptr, ordner / "fifo.jpg");
  EXPECT_TRUE(ohne.Bild()->pixmap().isNull());
  EXPECT_TRUE(ohne.Bild()->text().endsWith(": nicht lesbar"));
}

TEST(Jpeg, HinweisbildWieQtsDecoder) {
  const JpegErgebnis e = JpegLaden(kDaten / "Hinweis.jpg");
  ASSERT_TRUE(e.ok()) << e.fehler;
  EXPECT_EQ(e.bild.breite, 789);
  EXPECT_EQ(e.bild.hoehe, 701);
  ASSERT_EQ(e.bild.rgb.size(), 789u * 701u * 3u);
  const QImage qt = QImage(QString::fromStdString((kDaten / "Hinweis.jpg").string()))
                        .convertToFormat(QImage::Format_RGB888);
  ASSERT_EQ(qt.size(), QSize(789, 701));
  int abweichend = 0;
  for (int y = 0; y < 701; ++y)
    if (std::memcmp(qt.constScanLine(y), e.bild.rgb.data() + y * 789 * 3, 789 * 3) != 0)
      ++abweichend;
  EXPECT_EQ(abweichend, 0) << "rows that differ from Qt's decoder";
}

TEST(Jpeg, GrauwertbildKommtAlsRgb) {
  QImage grau(16, 8, QImage::Format_Grayscale8);
  grau.fill(200);
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(grau.save(&puffer, "JPG", 100));
  const JpegErgebnis e = JpegDekodieren({reinterpret_cast<const std::uint8_t*>(daten.constData()),
                                         static_cast<std::size_t>(daten.size())});
  ASSERT_TRUE(e.ok()) << e.fehler;
  ASSERT_EQ(e.bild.rgb.size(), 16u * 8u * 3u);
  for (std::uint8_t wert : e.bild.rgb) EXPECT_NEAR(wert, 200, 2);
}

TEST(Jpeg, KaputteDatenScheiternKlarOhneProgrammende) {
  const std::vector<std::uint8_t> gut = DateiBytes(kDaten / "Hinweis.jpg");
  ASSERT_GT(gut.size(), 1000u);

  const std::vector<std::uint8_t> abgeschnitten(gut.begin(), gut.begin() + gut.size() / 2);
  std::vector<std::uint8_t> verrauscht = gut;
  for (std::size_t i = gut.size() / 3; i < gut.size() / 3 + 64; ++i) verrauscht[i] ^= 0x5A;
  const std::string text = "kein JPEG, nur Text";
  const std::vector<std::uint8_t> kein(text.begin(), text.end());
  // A start of frame that claims 65000 x 65000 pixels.
  std::vector<std::uint8_t> riesig = gut;
  for (std::size_t i = 0; i + 8 < riesig.size(); ++i)
    if (riesig[i] == 0xFF && riesig[i + 1] == 0xC0) {
      riesig[i + 5] = 0xFD, riesig[i + 6] = 0xE8, riesig[i + 7] = 0xFD, riesig[i + 8] = 0xE8;
      break;
    }

  const struct {
    const char* name;
    std::vector<std::uint8_t> daten;
  } faelle[] = {{"abgeschnitten", abgeschnitten},
                {"verrauscht", verrauscht},
                {"kein JPEG", kein},
                {"leer", {}},
                {"zu groß", riesig}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const JpegErgebnis e = JpegDekodieren(f.daten);
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(e.bild.rgb.empty());
  }
  EXPECT_FALSE(JpegLaden(kDaten / "gibt-es-nicht.jpg").ok());
  EXPECT_FALSE(JpegLaden(kDaten).ok());  // a folder
}

// ---- help ------------------------------------------------------------------

// The help file is found as Data/... in the working directory.
class Hilfe : public ::testing::Test {
 protected:
  void SetUp() override { fs::current_path(kDaten.parent_path()); }
  void TearDown() override { fs::current_path(vorher_); }

 private:
  fs::path vorher_ = fs::current_path();
};

// Every anchor name of the document the viewer shows.
std::set<QString> Anker(const QTextBrowser* anzeige) {
  std::set<QString> namen;
  for (QTextBlock b = anzeige->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      for (const QString& n : it.fragment().charFormat().anchorNames()) namen.insert(n);
  return namen;
}

TEST_F(Hilfe, JederKontextDesMenuesHatSeinenAnker) {
  const int kontexte[] = {110, 105, 120, 200, 210, 220, 230, 240, 250, 310, 320,  340, 350,
                          360, 420, 430, 435, 440, 460, 470, 493, 510, 520, 810, 1000, 5000};
  QWidget haupt;
  HilfeZeigen(&haupt, 0);
  QTextBrowser* anzeige = HilfeAnzeige();
  ASSERT_NE(anzeige, nullptr);
  EXPECT_EQ(anzeige->verticalScrollBar()->value(), 0);
  const std::set<QString> anker = Anker(anzeige);
  for (int k : kontexte) {
    SCOPED_TRACE(k);
    HilfeZeigen(&haupt, k);
    EXPECT_EQ(HilfeAnzeige(), anzeige);  // one viewer, reused
    EXPECT_EQ(anzeige->source().fragment(), HilfeAnker(k));
    EXPECT_EQ(anker.count(HilfeAnker(k)), 1u);
  }
  // the last topics lie far down: the viewer has scrolled to them
  EXPECT_GT(anzeige->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(anzeige->window()->isVisible());
  // a context without a topic: back to the beginning
  HilfeZeigen(&haupt, 999);
  EXPECT_TRUE(anzeige->source().fragment().isEmpty());
  EXPECT_EQ(anzeige->verticalScrollBar()->value(), 0);
}

// Without a window manager the viewer opens inside the screen below the
// main window's menu bar, smaller where it would not fit; Escape closes it.
TEST_F(Hilfe, OeffnetUnterDerMenueleisteUndSchliesstMitEscape) {
  const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
  // The main window maximised as at start-up, and one lower down.
  for (const int oben : {frei.top(), frei.top() + frei.height() / 2}) {
    SCOPED_TRACE(oben);
    QMainWindow haupt;
    haupt.menuBar()->addMenu(QStringLiteral("Datei"));
    haupt.setGeometry(frei.left(), oben, frei.width(), frei.bottom() - oben + 1);
    haupt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));
    const int leisteUnten = haupt.menuBar()->mapToGlobal(QPoint(0, haupt.menuBar()->height())).y();
    ASSERT_GT(leisteUnten, oben);

    HilfeZeigen(&haupt, 0);
    QWidget* hilfe = HilfeAnzeige()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));
    EXPECT_GE(hilfe->frameGeometry().top(), leisteUnten);
    EXPECT_TRUE(frei.contains(hilfe->frameGeometry()))
        << hilfe->frameGeometry().top() << " " << hilfe->frameGeometry().bottom();
    EXPECT_GE(hilfe->width(), 320);

    hilfe->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hilfe));
    QTest::keyClick(HilfeAnzeige(), Qt::Key_Escape);
    EXPECT_FALSE(hilfe->isVisible());
    // F1 again shows the same viewer.
    HilfeZeigen(&haupt, 230);
    EXPECT_EQ(HilfeAnzeige()->window(), hilfe);
    EXPECT_TRUE(hilfe->isVisible());
  }
}

// The address space limited to what the process has now and 1 GiB more: a
// runaway allocation fails at once instead of taking the machine's memory.
// Not under AddressSanitizer, which reserves terabytes of address space.
void SpeicherBegrenzen() {
#ifndef VELMORA_ASAN
  long seiten = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld", &seiten) != 1) seiten = 0;
    std::fclose(f);
  }
  if (seiten <= 0) return;
  const rlim_t grenze = rlim_t(seiten) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t{1} << 30);
  const rlimit r{grenze, grenze};
  ::setrlimit(RLIMIT_AS, &r);
#endif
}

// A help page of a test's own: Data/hilfe in a temporary working directory.
class HilfeSeite : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    fs::create_directories(Ordner());
    fs::current_path(Wurzel());
  }
  void TearDown() override {
    if (QTextBrowser* anzeige = HilfeAnzeige()) delete anzeige->window();
    HilfeLinksOeffnenMit({});
    fs::current_path(vorher_);
  }

  fs::path Wurzel() const { return tmp_.path().toStdString(); }
  fs::path Ordner() const { return Wurzel() / "Data" / "hilfe"; }
  fs::path Seite() const { return Wurzel() / "Data" / kHilfeDatei; }

  // Runs `pruefen` in a child process that an alarm ends after 20 s and
  // whose memory is bounded: a hang, a crash or runaway memory fail the test
  // instead of stopping the run. `pruefen` tells on stderr what is wrong and
  // returns whether all is right. The child is the test program started
  // anew (the tests have threads, which a fork would not take along); it
  // runs the test up to here in a folder of its own and removes it.
  void ImKindprozess(const std::function<bool()>& pruefen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
          ::alarm(20);
          SpeicherBegrenzen();
          const bool richtig = pruefen();
          std::error_code ec;
          fs::current_path(vorher_, ec);
          fs::remove_all(Wurzel(), ec);
          std::_Exit(richtig ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }

 private:
  QTemporaryDir tmp_;
  fs::path vorher_ = fs::current_path();
};

void BildSchreiben(const fs::path& datei, int breite, int hoehe,
                   QImage::Format format = QImage::Format_RGB32) {
  QImage bild(breite, hoehe, format);
  bild.fill(0);
  ASSERT_TRUE(bild.save(QString::fromStdString(datei.string()), "PNG"));
}

// The picture `name` of the viewer's page as its document holds it; Qt's
// sign for a missing picture (16 x 16) where it was not read.
QSize BildGroesse(QTextBrowser* anzeige, const QString& name) {
  const QVariant v = anzeige->document()->resource(QTextDocument::ImageResource, QUrl(name));
  if (v.userType() == QMetaType::QImage) return v.value<QImage>().size();
  if (v.userType() == QMetaType::QPixmap) return v.value<QPixmap>().size();
  if (v.userType() == QMetaType::QByteArray) return QImage::fromData(v.toByteArray()).size();
  return {};
}
const QSize kNichtGelesen(16, 16);

// Pages, and files they name, that would hang the program, crash it or take
// all its memory: each page is refused with the message, or shown without
// reading what it must not read, at once.
TEST_F(HilfeSeite, FeindlicheSeitenUndDateien) {
  const fs::path ordner = Ordner();
  ASSERT_EQ(::mkfifo((ordner / "fifo.png").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo((ordner / "fifo.css").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", ordner / "null.png");
  fs::create_symlink("/dev/zero", ordner / "null.css");
  const fs::path aussen = Wurzel() / "Data" / "aussen.png";  // beside the folder, not in it
  BildSchreiben(aussen, 40, 30);
  fs::create_symlink("../aussen.png", ordner / "verweis.png");

  const auto tabellen = [](int n) {
    std::string html;
    for (int i = 0; i < n; ++i) html += "<table><tr><td>";
    html += "Hilfe";
    for (int i = 0; i < n; ++i) html += "</td></tr></table>";
    return html;
  };
  const std::string text = "<p>Hilfe</p>";
  const struct {
    const char* name;
    std::string seite;     // empty: a sparse file of 100 MB
    std::string bild;      // a picture of the page that must not be read
    bool meldung = false;  // refused
  } faelle[] = {
      {"FIFO als Bild", text + "<img src=\"fifo.png\">", "fifo.png"},
      {"/dev/zero als Bild", text + "<img src=\"null.png\">", "null.png"},
      {"/dev/zero als Bild, absolut", text + "<img src=\"/dev/zero\">", "/dev/zero"},
      {"/dev/zero als Bild, URL", text + "<img src=\"file:///dev/zero\">", "file:///dev/zero"},
      {"/dev/zero als Hintergrund", "<body background=\"null.png\">" + text, "null.png"},
      {"FIFO als Stilvorlage", "<link type=\"text/css\" href=\"fifo.css\">" + text, ""},
      {"/dev/zero als Stilvorlage", "<link type=\"text/css\" href=\"null.css\">" + text, ""},
      {"/dev/zero als Stilvorlage, absolut", "<link type=text/css href=/dev/zero>" + text, ""},
      {"/dev/zero importiert", "<style>@import \"null.css\";</style>" + text, ""},
      {"Bild außerhalb", text + "<img src=\"../aussen.png\">", "../aussen.png"},
      {"Bild außerhalb, absolut", text + "<img src=\"" + aussen.string() + "\">", aussen.string()},
      {"Bild außerhalb über Verweis", text + "<img src=\"verweis.png\">", "verweis.png"},
      {"Tabellen 25 tief", tabellen(25), "", true},
      {"Tabellen 3000 tief", tabellen(3000), "", true},
      {"1 MiB und ein Byte", text + std::string(kHilfeHoechstBytes + 1 - text.size(), ' '), "",
       true},
      {"100 MB", "", "", true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Schreiben(Seite(), f.seite);
    if (f.seite.empty()) fs::resize_file(Seite(), std::uintmax_t{100} << 20);
    ImKindprozess([&] {
      bool meldung = false;
      const bool modal = MitModalemFenster([] { HilfeZeigen(nullptr, 0); },
                                           [&](QWidget* w) {
                                             auto* box = qobject_cast<QMessageBox*>(w);
                                             meldung = box != nullptr && box->text() == kMeldung;
                                           });
      QTextBrowser* anzeige = HilfeAnzeige();
      const bool angezeigt = anzeige != nullptr && anzeige->window()->isVisible() &&
                             anzeige->document()->toPlainText().contains("Hilfe");
      if (f.meldung) {
        if (!meldung || angezeigt) std::fprintf(stderr, "not refused with the message\n");
        return meldung && !angezeigt;
      }
      if (modal || !angezeigt) {
        std::fprintf(stderr, "not shown\n");
        return false;
      }
      // Laid out and painted, the page reads what it names.
      QApplication::processEvents();
      anzeige->document()->documentLayout()->documentSize();
      if (!f.bild.empty() &&
          BildGroesse(anzeige, QString::fromStdString(f.bild)) != kNichtGelesen) {
        std::fprintf(stderr, "picture read\n");
        return false;
      }
      return true;
    });
  }
}

// Pictures are read from regular files inside the page's folder only, of
// the formats for pages, within their bounds; each file once.
TEST_F(HilfeSeite, BilderNurAusDemOrdnerUndBegrenzt) {
  const fs::path ordner = Ordner();
  BildSchreiben(ordner / "bild.png", 20, 10);
  fs::create_directory(ordner / "unter");
  BildSchreiben(ordner / "unter" / "bild2.png", 30, 10);
  const fs::path aussen = Wurzel() / "Data" / "aussen.png";
  BildSchreiben(aussen, 40, 30);
  fs::create_symlink("../aussen.png", ordner / "verweis.png");
  BildSchreiben(ordner / "gross.png", 5000, 5000, QImage::Format_Mono);  // over 4096 x 4096
  Schreiben(ordner / "kein.png", "kein Bild");
  Schreiben(ordner / "ppm.png", "P6\n2 2\n255\n" + std::string(12, '\x7f'));  // not a page's format
  std::string png;
  {
    std::ifstream ein(ordner / "bild.png", std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
  }
  Schreiben(Seite(), "<p>Hilfe</p>");
  HilfeZeigen(nullptr, 0);
  QTextBrowser* anzeige = HilfeAnzeige();
  ASSERT_NE(anzeige, nullptr);

  const struct {
    QString name;
    QSize groesse;
  } faelle[] = {
      {"bild.png", {20, 10}},
      {"./unter/../bild.png", {20, 10}},
      {"bild.png?x=1", {20, 10}},
      {"unter/bild2.png", {30, 10}},
      {QUrl::fromLocalFile(QString::fromStdString((ordner / "bild.png").string())).toString(),
       {20, 10}},
      {"../aussen.png", kNichtGelesen},
      {"unter/../../aussen.png", kNichtGelesen},
      {QString::fromStdString(aussen.string()), kNichtGelesen},
      {QUrl::fromLocalFile(QString::fromStdString(aussen.string())).toString(), kNichtGelesen},
      {"verweis.png", kNichtGelesen},
      {"gross.png", kNichtGelesen},
      {"kein.png", kNichtGelesen},
      {"ppm.png", kNichtGelesen},
      {"fehlt.png", kNichtGelesen},
      {"unter", kNichtGelesen},
      {"data:image/png;base64," + QByteArray::fromStdString(png).toBase64(), kNichtGelesen},
      {"http://example.org/bild.png", kNichtGelesen},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name.left(80).toStdString());
    EXPECT_EQ(BildGroesse(anzeige, f.name), f.groesse);
  }

  // The pictures of a page together: four at the bound fit, the fifth not;
  // a picture read before costs nothing again.
  BildSchreiben(ordner / "voll.png", 4096, 4096, QImage::Format_Mono);
  for (int i = 1; i <= 5; ++i)
    fs::create_hard_link(ordner / "voll.png", ordner / ("voll" + std::to_string(i) + ".png"));
  Schreiben(Seite(), "<p>Hilfe, neu</p>");
  delete anzeige->window();
  HilfeZeigen(nullptr, 0);
  anzeige = HilfeAnzeige();
  ASSERT_NE(anzeige, nullptr);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(BildGroesse(anzeige, QString("voll%1.png").arg(i)), QSize(4096, 4096)) << i;
  EXPECT_EQ(BildGroesse(anzeige, "voll5.png"), kNichtGelesen);
  EXPECT_EQ(BildGroesse(anzeige, "voll1.png?wieder"), QSize(4096, 4096));
}

// Style sheets too: from the page's folder only, and their rules with the
// page's own within the bound.
TEST_F(HilfeSeite, StilvorlagenNurAusDemOrdnerUndBegrenzt) {
  Schreiben(Ordner() / "rot.css", "p { color: #ff0000 }");
  Schreiben(Wurzel() / "Data" / "gruen.css", "p { color: #00ff00 }");
  std::string regeln;
  for (int i = 0; i < 30; ++i) regeln += "b { color: blue }\n";
  Schreiben(Ordner() / "dreissig.css", regeln);
  std::string eigene = "<style>";
  for (int i = 0; i < kHilfeMeisteStilregeln - 50; ++i) eigene += "i { color: blue }\n";
  Schreiben(Seite(), eigene +
                         "</style><link type=\"text/css\" href=\"rot.css\">"
                         "<link type=\"text/css\" href=\"../gruen.css\"><p>Hilfe</p>");
  HilfeZeigen(nullptr, 0);
  QTextBrowser* anzeige = HilfeAnzeige();
  ASSERT_NE(anzeige, nullptr);
  // red from the folder, not green from beside it
  QTextCursor hilfe(anzeige->document());
  hilfe.setPosition(int(anzeige->document()->toPlainText().indexOf("Hilfe")) + 1);
  EXPECT_EQ(hilfe.charFormat().foreground().color(), QColor(255, 0, 0));

  const auto stil = [&](const char* name) {
    return anzeige->document()->resource(QTextDocument::StyleSheetResource, QUrl(name)).toString();
  };
  EXPECT_EQ(stil("rot.css"), "p { color: #ff0000 }");
  EXPECT_EQ(stil("../gruen.css"), "");
  EXPECT_EQ(stil("dreissig.css").size(), qsizetype(regeln.size()));  // 50 + 1 + 30 rules
  EXPECT_EQ(stil("dreissig.css?noch"), stil("dreissig.css"));        // read once
  Schreiben(Ordner() / "zwanzig.css", regeln.substr(0, regeln.size() * 2 / 3));
  EXPECT_EQ(stil("zwanzig.css"), "");  // 20 more: over the bound
}

// Links lead to anchors of the page, web and mail addresses to the
// browser; nothing else is followed.
TEST_F(HilfeSeite, LinksNurInDieSeiteOderInDenBrowser) {
  Schreiben(Ordner() / "andere.html", "<p>Andere Seite</p>");
  Schreiben(Seite(), "<p><a href=\"#b\">zu B</a></p><p><a name=\"b\">B</a></p>");
  std::vector<QUrl> geoeffnet;
  HilfeLinksOeffnenMit([&](const QUrl& url) {
    geoeffnet.push_back(url);
    return true;
  });
  HilfeZeigen(nullptr, 0);
  QTextBrowser* anzeige = HilfeAnzeige();
  ASSERT_NE(anzeige, nullptr);
  const QUrl seite = anzeige->source();
  ASSERT_TRUE(seite.isLocalFile());

  const struct {
    const char* ziel;
    bool zumAnker;
    bool imBrowser;
  } faelle[] = {
      {"#b", true, false},
      {"ZODUZIZEROVI.html#b", true, false},
      {"https://example.org/x", false, true},
      {"http://example.org/", false, true},
      {"mailto:hilfe@example.org", false, true},
      {"andere.html", false, false},
      {"/etc/passwd", false, false},
      {"file:///etc/passwd", false, false},
      {"ftp://example.org/", false, false},
      {"smb://server/freigabe", false, false},
      {"javascript:alert(1)", false, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.ziel);
    anzeige->setSource(seite);
    geoeffnet.clear();
    anzeige->setSource(QUrl(f.ziel));
    if (f.zumAnker) {
      EXPECT_TRUE(anzeige->source().matches(seite, QUrl::RemoveFragment));
      EXPECT_EQ(anzeige->source().fragment(), "b");
    } else {
      EXPECT_EQ(anzeige->source(), seite);
    }
    EXPECT_TRUE(anzeige->document()->toPlainText().contains("zu B"));
    ASSERT_EQ(geoeffnet.size(), f.imBrowser ? 1u : 0u);
    if (f.imBrowser) {
      EXPECT_EQ(geoeffnet[0], QUrl(f.ziel));
    }
  }
}

TEST(HilfeOhneDatei, GibtDieMeldung) {
  QTemporaryDir tmp;
  const fs::path vorher = fs::current_path();
  fs::current_path(tmp.path().toStdString());
  EXPECT_TRUE(MitModalemFenster([] { HilfeZeigen(nullptr, 230); }, PruefeMeldung));
  fs::current_path(vorher);
}

}  // namespace
}  // namespace velmora
