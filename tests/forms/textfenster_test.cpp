// Text windows, notice window, JPEG decoding and help viewer (offscreen).
#include "forms/textfenster.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/jpeg.h"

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
  EXPECT_EQ(box->windowTitle(), "Error");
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

TEST(Textfenster, UnlesbareDateiGibtDieselbeMeldung) {
  QTemporaryDir tmp;
  const fs::path ordner = fs::path(tmp.path().toStdString()) / "Information.txt";
  fs::create_directory(ordner);  // exists, but cannot be read as a file
  EXPECT_TRUE(MitModalemFenster([&] { TextfensterZeigen(nullptr, Textdatei::Information, ordner); },
                                PruefeMeldung));
  if (geteuid() != 0) {  // root reads everything
    const fs::path gesperrt = fs::path(tmp.path().toStdString()) / "gesperrt.txt";
    Schreiben(gesperrt, "Text");
    fs::permissions(gesperrt, fs::perms::none);
    EXPECT_TRUE(MitModalemFenster(
        [&] { TextfensterZeigen(nullptr, Textdatei::Information, gesperrt); }, PruefeMeldung));
  }
}

TEST(Textfenster, JedesZeigenEinNeuesModalesFensterMitDemText) {
  QTemporaryDir tmp;
  const fs::path datei = fs::path(tmp.path().toStdString()) / "Copyright.txt";
  QWidget besitzer;
  std::vector<QPointer<QWidget>> fenster;
  for (const std::string inhalt : {"Zeile eins\r\nÄnderung\tmit Tab\r\n", "zweiter Text"}) {
    Schreiben(datei, inhalt);
    EXPECT_TRUE(MitModalemFenster(
        [&] { TextfensterZeigen(&besitzer, Textdatei::Copyright, datei); },
        [&](QWidget* w) {
          fenster.emplace_back(w);
          EXPECT_TRUE(qobject_cast<QDialog*>(w) != nullptr);
          EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
          EXPECT_EQ(w->parentWidget(), &besitzer);
          EXPECT_EQ(w->windowTitle(), " Copyright");
          auto* memo = w->findChild<QPlainTextEdit*>("Memo1");
          ASSERT_NE(memo, nullptr);
          // CR LF is one line break; everything else character for character.
          EXPECT_EQ(memo->toPlainText(), QString::fromUtf8(inhalt).replace(QStringLiteral("\r\n"),
                                                                           QStringLiteral("\n")));
        }));
  }
  ASSERT_EQ(fenster.size(), 2u);
  EXPECT_TRUE(fenster[0].isNull());  // destroyed when closed
  EXPECT_TRUE(fenster[1].isNull());
}

TEST(Textfenster, LeereDateiGibtLeeresFensterMitTitel) {
  QTemporaryDir tmp;
  const fs::path datei = fs::path(tmp.path().toStdString()) / "Information.txt";
  Schreiben(datei, "");
  EXPECT_TRUE(MitModalemFenster([&] { TextfensterZeigen(nullptr, Textdatei::Information, datei); },
                                [](QWidget* w) {
                                  ASSERT_EQ(qobject_cast<QMessageBox*>(w), nullptr);
                                  EXPECT_EQ(w->windowTitle(), " Information");
                                  auto* memo = w->findChild<QPlainTextEdit*>("Memo1");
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
  auto* memo = f->findChild<QPlainTextEdit*>("Memo1");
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

TEST(HilfeOhneDatei, GibtDieMeldung) {
  QTemporaryDir tmp;
  const fs::path vorher = fs::current_path();
  fs::current_path(tmp.path().toStdString());
  EXPECT_TRUE(MitModalemFenster([] { HilfeZeigen(nullptr, 230); }, PruefeMeldung));
  fs::current_path(vorher);
}

}  // namespace
}  // namespace velmora
