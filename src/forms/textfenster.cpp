#include "forms/textfenster.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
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
#include <map>
#include <system_error>
#include <utility>

#include "daten/datei.h"
#include "forms/hilfehtml.h"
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
  memo->setObjectName(QStringLiteral("Textanzeige"));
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
  // Without a window manager the window has no close box: the keys close it.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
  new QShortcut(QKeySequence(QStringLiteral("Ctrl+W")), this, this, &QWidget::close);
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

namespace fs = std::filesystem;

// Shown for a picture that is not loaded: Qt's own for a missing picture.
// The browser never gets a null picture: Qt would then open the file by its
// name itself.
QImage BildFehlt() {
  static const QImage bild = [] {
    QImage qt(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
    if (!qt.isNull()) return qt;
    QImage leer(16, 16, QImage::Format_ARGB32);
    leer.fill(Qt::transparent);
    return leer;
  }();
  return bild;
}

std::function<bool(const QUrl&)>& LinkOeffner() {
  static std::function<bool(const QUrl&)> oeffnen;
  return oeffnen;
}

QUrl SeitenUrl(const fs::path& datei) {
  std::error_code ec;
  return QUrl::fromLocalFile(QFile::decodeName(fs::absolute(datei, ec).lexically_normal().c_str()));
}

// The viewer's browser. It shows one page, handed over as text, and reads
// what the page names (pictures, style sheets) itself, as it does every
// other file: regular files inside the page's folder only, each within a
// size bound and all of them within bounds for the page. Links lead within
// the page or, web and mail addresses, to the desktop's browser; others are
// not followed.
class HilfeBrowser : public QTextBrowser {
 public:
  // The page at `seite` (a file URL), with `text` as its text and the
  // folder `ordner` for what it names.
  void Laden(const QUrl& seite, const fs::path& ordner, Hilfeseite text) {
    std::error_code ec;
    ordner_ = fs::canonical(ordner, ec);
    if (ec) ordner_.clear();
    seite_ = seite;
    html_ = std::move(text.html);
    geladen_.clear();
    bytes_ = 0;
    pixel_ = 0;
    stilblaetter_ = 0;
    regeln_ = text.stilregeln;
    setSource(seite_, QTextDocument::HtmlResource);
  }

  const QUrl& Seite() const { return seite_; }

  // Never a null variant: Qt's document reads the file itself after one.
  QVariant loadResource(int typ, const QUrl& name) override {
    if (typ == QTextDocument::HtmlResource)
      return name.matches(seite_, QUrl::RemoveFragment) ? html_ : QString();
    if (typ != QTextDocument::ImageResource && typ != QTextDocument::StyleSheetResource)
      return QByteArray();
    const std::optional<fs::path> datei = DateiImOrdner(name);
    if (!datei) return Leer(typ);
    const auto [it, neu] = geladen_.try_emplace({typ, *datei});
    if (neu) it->second = typ == QTextDocument::ImageResource ? Bild(*datei) : Stil(*datei);
    return it->second;
  }

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType) override {
    const QUrl ziel = name.isRelative() ? seite_.resolved(name) : name;
    if (!seite_.isEmpty() && ziel.matches(seite_, QUrl::RemoveFragment)) {
      QTextBrowser::doSetSource(ziel, QTextDocument::HtmlResource);
      return;
    }
    const QString schema = ziel.scheme();
    if (schema != u"http" && schema != u"https" && schema != u"mailto") return;
    if (LinkOeffner())
      LinkOeffner()(ziel);
    else
      QDesktopServices::openUrl(ziel);
  }

 private:
  static QVariant Leer(int typ) {
    if (typ == QTextDocument::ImageResource) return BildFehlt();
    return QString();
  }

  // The file a name of the page stands for, when it is one inside the
  // page's folder once links and ".." are resolved.
  std::optional<fs::path> DateiImOrdner(const QUrl& name) const {
    if (ordner_.empty()) return std::nullopt;
    const QUrl voll = name.isRelative() ? seite_.resolved(name) : name;
    if (!voll.isLocalFile() || !voll.host().isEmpty()) return std::nullopt;
    std::error_code ec;
    const fs::path datei = fs::canonical(QFile::encodeName(voll.toLocalFile()).toStdString(), ec);
    if (ec) return std::nullopt;
    const auto [o, d] = std::mismatch(ordner_.begin(), ordner_.end(), datei.begin(), datei.end());
    if (o != ordner_.end() || d == datei.end()) return std::nullopt;
    return datei;
  }

  // Reads the file within its bound and the page's; false when it is not
  // read.
  bool Lesen(const fs::path& datei, std::size_t grenze, std::string& bytes) {
    if (DateiLesen(datei, grenze, bytes) != DateiStatus::Ok) return false;
    if (bytes_ + bytes.size() > kHilfeRessourcenBytes) return false;
    bytes_ += bytes.size();
    return true;
  }

  QVariant Bild(const fs::path& datei) {
    std::string bytes;
    if (!Lesen(datei, kHilfeBildHoechstBytes, bytes)) return BildFehlt();
    QByteArray daten = QByteArray::fromStdString(bytes);
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    // Formats of pictures for pages only, told by their content.
    static const QByteArray kFormate[] = {"png", "jpeg", "gif", "bmp"};
    if (std::find(std::begin(kFormate), std::end(kFormate), leser.format()) == std::end(kFormate))
      return BildFehlt();
    const QSize groesse = leser.size();
    const std::int64_t pixel = std::int64_t{groesse.width()} * groesse.height();
    if (groesse.isEmpty() || pixel > kHilfeBildHoechstePixel || pixel_ + pixel > kHilfeBilderPixel)
      return BildFehlt();
    pixel_ += pixel;
    const QImage bild = leser.read();
    if (bild.isNull() || bild.size() != groesse) return BildFehlt();
    return bild;
  }

  QVariant Stil(const fs::path& datei) {
    std::string bytes;
    if (++stilblaetter_ > kHilfeMeisteStilblaetter || !Lesen(datei, kHilfeHoechstBytes, bytes))
      return QString();
    QString css = TextDekodieren(QByteArray::fromStdString(bytes));
    const int regeln = StilregelnZaehlen(css);
    if (regeln_ + regeln > kHilfeMeisteStilregeln) return QString();
    regeln_ += regeln;
    return css;
  }

  QUrl seite_;
  fs::path ordner_;  // canonical; empty: nothing is read
  QString html_;
  std::map<std::pair<int, fs::path>, QVariant> geladen_;  // by kind and file
  std::size_t bytes_ = 0;                                 // read for the page
  std::int64_t pixel_ = 0;                                // of the pictures decoded for the page
  int stilblaetter_ = 0;
  int regeln_ = 0;  // in the page's style sheets and those read
};

void HilfePlatzieren(QWidget& fenster, QWidget* eltern);

class HilfeFenster : public QWidget {
 public:
  explicit HilfeFenster(QWidget* eltern)
      : QWidget(eltern, Qt::Window), anzeige_(new HilfeBrowser), eltern_(eltern) {
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral(" Hilfe zu Velmora"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(anzeige_);
    resize(640, 620);
    // Escape closes the help, as it does a dialog.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
  }
  HilfeBrowser* anzeige() const { return anzeige_; }

 protected:
  // A window manager puts its frame around the window only once it is
  // shown: then the window is placed again with the frame's real size, so
  // that the frame leaves the main menu free and stays on the screen.
  bool event(QEvent* ereignis) override {
    const bool ergebnis = QWidget::event(ereignis);
    const auto art = ereignis->type();
    if ((art == QEvent::Show || art == QEvent::Move || art == QEvent::WindowActivate) &&
        windowHandle() != nullptr && windowHandle()->frameMargins() != rahmen_ && !platzierend_) {
      rahmen_ = windowHandle()->frameMargins();
      platzierend_ = true;
      HilfePlatzieren(*this, eltern_);
      platzierend_ = false;
    }
    return ergebnis;
  }

 private:
  HilfeBrowser* anzeige_;
  QPointer<QWidget> eltern_;
  QMargins rahmen_;
  bool platzierend_ = false;
};

// The help page as the viewer gets it: a regular file of at most
// kHilfeHoechstBytes, within the bounds of HilfeHtmlAufbereiten.
std::optional<Hilfeseite> HilfeseiteLesen(const fs::path& datei) {
  std::string bytes;
  if (DateiLesen(datei, kHilfeHoechstBytes, bytes) != DateiStatus::Ok) return std::nullopt;
  return HilfeHtmlAufbereiten(TextDekodieren(QByteArray::fromStdString(bytes)));
}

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

void HilfeLinksOeffnenMit(std::function<bool(const QUrl&)> oeffnen) {
  LinkOeffner() = std::move(oeffnen);
}

void HilfeZeigen(QWidget* eltern, int kontext) {
  const fs::path datei = DatenPfad(kHilfeDatei);
  std::optional<Hilfeseite> seite = HilfeseiteLesen(datei);
  if (!seite) {
    DateiFehlerMelden(eltern);
    return;
  }
  QPointer<HilfeFenster>& fenster = Hilfe();
  if (!fenster) {
    fenster = new HilfeFenster(eltern);
    HilfePlatzieren(*fenster, eltern);
  }
  HilfeBrowser* anzeige = fenster->anzeige();
  QUrl ziel = SeitenUrl(datei);
  // Loads the page when it is not shown yet and goes to its top; then to
  // the context's anchor, when there is one (the browser scrolls there once
  // it is visible).
  if (anzeige->Seite() != ziel) anzeige->Laden(ziel, datei.parent_path(), std::move(*seite));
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
