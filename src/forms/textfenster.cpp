#include "forms/textfenster.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "daten/datei.h"
#include "platform/datenpfad.h"
#include "platform/jpeg.h"

namespace velmora {
namespace {

// The outer window sizes below were taken with the classic Windows frame:
// 4 pixels on each side and a 19-pixel caption (27 in all vertically). Qt
// sizes the client area, so the frame is taken off.
constexpr int kRahmenBreite = 8;
constexpr int kRahmenHoehe = 27;

QFont FensterSchrift(int punkte) {
  return QFont(QStringLiteral("MS Sans Serif"), punkte);
}

// The error box of the platform, one OK button.
void DateiFehlerMelden(QWidget* eltern) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                  QString::fromUtf8(kTextdateiMeldung), QMessageBox::Ok, eltern);
  box.exec();
}

// Windows-1252 at 0x80..0x9F; the five unassigned bytes map to the C1
// controls of the same number, as the Windows conversion does.
constexpr std::array<char16_t, 32> kCp1252Oben{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString Cp1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    text.append(QChar(b >= 0x80 && b < 0xA0 ? kCp1252Oben[b - 0x80] : char16_t{b}));
  }
  return text;
}

}  // namespace

const char* TextdateiName(Textdatei welche) {
  switch (welche) {
    case Textdatei::Programmbeschreibung:
      return "Programmbeschreibung.txt";
    case Textdatei::Copyright:
      return "Copyright.txt";
    case Textdatei::Information:
      break;
  }
  return "Information.txt";
}

QString TextfensterTitel(Textdatei welche) {
  switch (welche) {
    case Textdatei::Programmbeschreibung:
      return QStringLiteral(" Programmbeschreibung");
    case Textdatei::Copyright:
      return QStringLiteral(" Copyright");
    case Textdatei::Information:
      break;
  }
  return QStringLiteral(" Information");
}

QString TextDekodieren(const QByteArray& bytes) {
  // Stateless: a sequence cut off at the end counts as an error too.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  if (!utf8.hasError()) return text;
  return Cp1252(bytes);
}

std::optional<QString> TextdateiLesen(const std::filesystem::path& datei) {
  std::string bytes;
  if (DateiLesen(datei, kTextdateiHoechstBytes, bytes) != DateiStatus::Ok) return std::nullopt;
  return TextDekodieren(QByteArray::fromStdString(bytes));
}

QString LangeZeilenTeilen(const QString& text, qsizetype hoechstens) {
  if (hoechstens < 2) return text;
  QString aus;
  qsizetype kopiert = 0;  // text[0, kopiert) is in `aus`
  qsizetype anfang = 0;   // where the rest of the current line begins
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u'\n') continue;
    // The CR of a CR LF belongs to the break, not to the line.
    const qsizetype ende = i > anfang && text[i - 1] == u'\r' ? i - 1 : i;
    while (ende - anfang > hoechstens) {
      qsizetype schnitt = anfang + hoechstens;
      for (qsizetype k = schnitt; k > anfang + hoechstens / 2; --k) {
        if (text[k - 1] == u' ' || text[k - 1] == u'\t') {
          schnitt = k;
          break;
        }
      }
      if (text[schnitt - 1].isHighSurrogate()) --schnitt;
      aus += QStringView(text).mid(kopiert, schnitt - kopiert);
      aus += u'\n';
      kopiert = anfang = schnitt;
    }
    anfang = i + 1;
  }
  // Most texts have no long line and are not copied.
  if (kopiert == 0) return text;
  aus += QStringView(text).mid(kopiert);
  return aus;
}

namespace {

// Characters at which the memo's document begins a new line or paragraph
// besides '\n': CR (alone or before LF), the Unicode line and paragraph
// separators, and the two marks Qt's documents use for frames.
bool IstZeilenende(QChar c) {
  return c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
         c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// Every line end as '\n', so that the memo's bounds count them all.
QString ZeilenendenVereinheitlichen(const QString& text) {
  const auto erstes = std::find_if(text.begin(), text.end(), IstZeilenende);
  if (erstes == text.end()) return text;
  QString aus;
  aus.reserve(text.size());
  aus.append(QStringView(text.begin(), erstes));
  for (auto it = erstes; it != text.end(); ++it) {
    if (!IstZeilenende(*it)) {
      aus += *it;
      continue;
    }
    aus += u'\n';
    if (*it == u'\r' && it + 1 != text.end() && it[1] == u'\n') ++it;
  }
  return aus;
}

}  // namespace

QString TextFuerMemo(const QString& text) {
  QString geteilt = LangeZeilenTeilen(ZeilenendenVereinheitlichen(text));
  if (geteilt.count(u'\n') <= kMeisteAbsaetze) return geteilt;
  QString aus;
  aus.reserve(geteilt.size());
  qsizetype absatz = 0;  // length of the current paragraph
  qsizetype anfang = 0;
  for (qsizetype i = 0; i <= geteilt.size(); ++i) {
    if (i < geteilt.size() && geteilt[i] != u'\n') continue;
    const qsizetype laenge = i - anfang;
    if (anfang > 0 && absatz + 1 + laenge <= kLaengsteZeile) {
      aus += QChar(QChar::LineSeparator);
      absatz += 1 + laenge;
    } else {
      if (anfang > 0) aus += u'\n';
      absatz = laenge;
    }
    aus += QStringView(geteilt).mid(anfang, laenge);
    anfang = i + 1;
  }
  return aus;
}

QDialog* TextfensterErzeugen(QWidget* besitzer, Textdatei welche, const QString& text) {
  auto* fenster = new QDialog(besitzer);
  fenster->setObjectName(QStringLiteral("FormProgrammbeschreibung"));
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  fenster->setModal(true);
  fenster->setSizeGripEnabled(false);
  fenster->setFont(FensterSchrift(8));
  fenster->setWindowTitle(TextfensterTitel(welche));
  fenster->resize(755 - kRahmenBreite, 577 - kRahmenHoehe);
  fenster->move(307, 182);

  auto* memo = new QPlainTextEdit(fenster);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setGeometry(0, 8, 745, 537);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab stops every 8 characters, as in the system's multi-line edit.
  memo->setTabStopDistance(8 * QFontMetricsF(memo->font()).horizontalAdvance(QLatin1Char(' ')));
  memo->setPlainText(TextFuerMemo(text));
  return fenster;
}

void TextfensterZeigen(QWidget* besitzer, Textdatei welche) {
  TextfensterZeigen(besitzer, welche, DatenPfad(TextdateiName(welche)));
}

void TextfensterZeigen(QWidget* besitzer, Textdatei welche, const std::filesystem::path& datei) {
  const std::optional<QString> text = TextdateiLesen(datei);
  if (!text) {
    DateiFehlerMelden(besitzer);
    return;
  }
  // exec() deletes the window on its return (WA_DeleteOnClose).
  TextfensterErzeugen(besitzer, welche, *text)->exec();
}

// ---- notice window ---------------------------------------------------------

HinweisFenster::HinweisFenster(QWidget* eltern)
    : HinweisFenster(eltern, DatenPfad("Hinweis.jpg")) {}

HinweisFenster::HinweisFenster(QWidget* eltern, const std::filesystem::path& bilddatei)
    : QWidget(eltern, Qt::Window),
      bild_(new QLabel(this)),
      knopf_(new QPushButton(QString::fromLatin1(kAdresse), this)),
      oeffnen_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  setObjectName(QStringLiteral("FormKVT"));
  setWindowTitle(QStringLiteral("Korvath"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(858 - kRahmenBreite, 850 - kRahmenHoehe);
  // The system's active-caption colour of the classic scheme.
  QPalette farben = palette();
  farben.setColor(QPalette::Window, QColor(10, 36, 106));
  setPalette(farben);
  setAutoFillBackground(true);

  // The picture control takes the size of its picture.
  bild_->setObjectName(QStringLiteral("Image1"));
  bild_->setAlignment(Qt::AlignCenter);
  // Decoded no larger than the picture control shows it.
  const JpegErgebnis jpeg = JpegLaden(bilddatei, 789, 701);
  if (jpeg.ok()) {
    const QImage bild(jpeg.bild.rgb.data(), jpeg.bild.breite, jpeg.bild.hoehe, jpeg.bild.breite * 3,
                      QImage::Format_RGB888);
    bild_->setPixmap(QPixmap::fromImage(bild));  // copies the pixels
    bild_->setGeometry(32, 32, jpeg.bild.breite, jpeg.bild.hoehe);
  } else {
    bild_->setGeometry(32, 32, 789, 701);
    bild_->setStyleSheet(QStringLiteral("color: white;"));
    bild_->setText(QStringLiteral("Das Hinweisbild fehlt oder ist beschädigt:\n") +
                   QString::fromStdString(jpeg.fehler));
  }

  knopf_->setObjectName(QStringLiteral("ButtonLorimel"));
  knopf_->setGeometry(600, 760, 201, 33);
  knopf_->setFont(FensterSchrift(10));
  QObject::connect(knopf_, &QPushButton::clicked, this, [this] {
    if (oeffnen_) oeffnen_(QUrl(QStringLiteral("https://") + QString::fromLatin1(kAdresse)));
  });
}

void HinweisFenster::OeffnenMit(std::function<bool(const QUrl&)> oeffnen) {
  oeffnen_ = std::move(oeffnen);
}

void HinweisFenster::Zeigen() {
  if (!gezeigt_) {
    gezeigt_ = true;
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
      const QRect frei = schirm->availableGeometry();
      const QSize aussen(858, 850);
      // Centred; never with the caption off the top or left edge.
      move(std::max(frei.left(), frei.left() + (frei.width() - aussen.width()) / 2),
           std::max(frei.top(), frei.top() + (frei.height() - aussen.height()) / 2));
    }
  }
  show();
  raise();
  activateWindow();
}

// ---- help viewer -----------------------------------------------------------

namespace {

class HilfeFenster : public QWidget {
 public:
  explicit HilfeFenster(QWidget* eltern) : QWidget(eltern, Qt::Window), anzeige_(new QTextBrowser) {
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral(" Hilfe zu Velmora"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(anzeige_);
    anzeige_->setOpenExternalLinks(true);
    resize(640, 620);
    // Escape closes the help, as it does a dialog.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
  }
  QTextBrowser* anzeige() const { return anzeige_; }

 private:
  QTextBrowser* anzeige_;
};

bool AnkerVorhanden(const QTextDocument& dokument, const QString& name) {
  for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(name)) return true;
  return false;
}

// Places a new viewer inside the free area of the screen and below the
// menu bar of the main window `eltern`, if it is one, centred across;
// smaller where it would not fit. Without a window manager the window
// would open at the screen's corner, over the menus.
void HilfePlatzieren(QWidget& fenster, QWidget* eltern) {
  const QScreen* schirm = eltern != nullptr ? eltern->screen() : QGuiApplication::primaryScreen();
  if (schirm == nullptr) return;
  QRect frei = schirm->availableGeometry();
  if (const auto* haupt = qobject_cast<const QMainWindow*>(eltern)) {
    const QWidget* leiste = haupt->menuWidget();
    if (leiste != nullptr && leiste->isVisible()) {
      const int unten = leiste->mapToGlobal(QPoint(0, leiste->height())).y();
      if (unten > frei.top() && unten < frei.bottom()) frei.setTop(unten);
    }
  }
  // The frame, where the platform knows it before the window is shown.
  fenster.winId();
  const QMargins rahmen =
      fenster.windowHandle() != nullptr ? fenster.windowHandle()->frameMargins() : QMargins();
  const QSize groesse = fenster.size().boundedTo(frei.marginsRemoved(rahmen).size());
  fenster.resize(groesse);
  const int aussen = groesse.width() + rahmen.left() + rahmen.right();
  fenster.move(frei.left() + (frei.width() - aussen) / 2, frei.top());
}

QPointer<HilfeFenster>& Hilfe() {
  static QPointer<HilfeFenster> fenster;
  return fenster;
}

}  // namespace

QString HilfeAnker(int kontext) {
  return QStringLiteral("kontext%1").arg(kontext);
}

QTextBrowser* HilfeAnzeige() {
  return Hilfe() ? Hilfe()->anzeige() : nullptr;
}

void HilfeZeigen(QWidget* eltern, int kontext) {
  const std::filesystem::path datei = DatenPfad(kHilfeDatei);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(datei, ec)) {
    DateiFehlerMelden(eltern);
    return;
  }
  QPointer<HilfeFenster>& fenster = Hilfe();
  if (!fenster) {
    fenster = new HilfeFenster(eltern);
    HilfePlatzieren(*fenster, eltern);
  }
  QTextBrowser* anzeige = fenster->anzeige();
  QUrl ziel = QUrl::fromLocalFile(
      QFile::decodeName(std::filesystem::absolute(datei, ec).lexically_normal().c_str()));
  // Loads the file when it is not shown yet and goes to its top; then to the
  // context's anchor, when there is one (the browser scrolls there once it
  // is visible).
  anzeige->setSource(ziel);
  if (kontext != 0 && AnkerVorhanden(*anzeige->document(), HilfeAnker(kontext))) {
    ziel.setFragment(HilfeAnker(kontext));
    anzeige->setSource(ziel);
  }
  fenster->show();
  fenster->raise();
  fenster->activateWindow();
}

}  // namespace velmora
