#include "forms/anwendung.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "astro/erdreihen.h"
#include "astro/sonne.h"
#include "forms/bedienfeldfenster.h"
#include "forms/datenfenster.h"
#include "forms/hauptfenster.h"
#include "forms/qtoberflaeche.h"
#include "forms/textfenster.h"
#include "platform/bilderliste.h"
#include "run/startzustand.h"
#include "zustand/laufzustand.h"

namespace velmora {

namespace {

std::string_view Umgebung(const char* name) {
  const char* wert = std::getenv(name);
  return wert != nullptr ? std::string_view(wert) : std::string_view();
}

// While the application is being set up, Qt's messages are held back: when
// its platform plugin finds no usable display (an unreachable DISPLAY, a
// stale WAYLAND_DISPLAY) it ends the program, and then the user gets the
// program's one-line hint instead of Qt's English lines and an abort.
struct Anlaufmeldungen {
  static inline QtMessageHandler vorher = nullptr;
  static inline std::vector<std::tuple<QtMsgType, QString>>* gehalten = nullptr;

  static void Halten(QtMsgType typ, const QMessageLogContext&, const QString& text) {
    if (typ == QtFatalMsg) {
      std::cerr << kKeineAnzeige << "\n";
      std::_Exit(1);
    }
    if (gehalten != nullptr) gehalten->emplace_back(typ, text);
  }

  Anlaufmeldungen() {
    gehalten = &liste;
    vorher = qInstallMessageHandler(&Halten);
  }
  // The application stands: what was held back goes its usual way.
  ~Anlaufmeldungen() {
    qInstallMessageHandler(vorher);
    gehalten = nullptr;
    for (const auto& [typ, text] : liste) {
      if (vorher != nullptr) {
        vorher(typ, QMessageLogContext(), text);
      } else {
        std::cerr << text.toLocal8Bit().constData() << "\n";
      }
    }
  }
  Anlaufmeldungen(const Anlaufmeldungen&) = delete;
  Anlaufmeldungen& operator=(const Anlaufmeldungen&) = delete;

  std::vector<std::tuple<QtMsgType, QString>> liste;
};

}  // namespace

bool AnzeigeVorhanden(std::string_view plattform, std::string_view display,
                      std::string_view wayland) {
  // Qt's own choice without QT_QPA_PLATFORM: X11 or Wayland.
  if (plattform.empty()) return !display.empty() || !wayland.empty();
  while (!plattform.empty()) {
    const auto semikolon = plattform.find(';');
    std::string_view eintrag = plattform.substr(0, semikolon);
    plattform = semikolon == std::string_view::npos ? std::string_view()
                                                    : plattform.substr(semikolon + 1);
    const std::string_view name = eintrag.substr(0, eintrag.find(':'));
    if (name.empty()) continue;
    if (name == "xcb") {
      if (!display.empty()) return true;
    } else if (name.substr(0, 7) == "wayland") {
      if (!wayland.empty()) return true;
    } else {
      return true;
    }
  }
  return false;
}

QIcon ProgrammSymbol() {
  QIcon eigenes;
  for (const int groesse : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QString datei = QStringLiteral(":/symbol/velmora-%1.png").arg(groesse);
    if (QFile::exists(datei)) eigenes.addFile(datei, QSize(groesse, groesse));
  }
  return QIcon::fromTheme(QStringLiteral(VELMORA_APP_ID), eigenes);
}

QFont OberflaechenSchrift(const QFont& system) {
  if (!QFontInfo(system).fixedPitch()) return system;
  QFont schrift(system);
  schrift.setFamilies({QStringLiteral("Liberation Sans")});
  schrift.setStyleHint(QFont::SansSerif);
  return schrift;
}

void AnwendungKennzeichnen() {
  QCoreApplication::setApplicationName(QString::fromLatin1(kAnwendungsName));
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
  QGuiApplication::setWindowIcon(ProgrammSymbol());
  QApplication::setFont(OberflaechenSchrift(QApplication::font()));
}

QTranslator* QtTexteDeutsch(QCoreApplication& app) {
  // Dates, month names and file types in Qt's dialogs follow the default
  // locale; the numbers the program shows keep the user's separator.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto* uebersetzung = new QTranslator(&app);
  if (!uebersetzung->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(uebersetzung)) {
    delete uebersetzung;
    return nullptr;
  }
  return uebersetzung;
}

int AnwendungStarten(int argc, char** argv, const ErdReihenErgebnis& reihen) {
  if (!AnzeigeVorhanden(Umgebung("QT_QPA_PLATFORM"), Umgebung("DISPLAY"),
                        Umgebung("WAYLAND_DISPLAY"))) {
    if (!reihen.ok()) std::cerr << kErdReihenMeldung << "\n";
    std::cerr << kKeineAnzeige << "\n";
    return 1;
  }

  auto anlauf = std::make_unique<Anlaufmeldungen>();
  QApplication app(argc, argv);
  anlauf.reset();
  // Before the first window, the error box included: X11 takes a window's
  // class from the application name when it creates the first one.
  AnwendungKennzeichnen();
  // Qt takes the user's locale; number conversions stay in "C".
  std::setlocale(LC_NUMERIC, "C");
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QtTexteDeutsch(app);

  if (!reihen.ok()) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kErdReihenTitel),
                    MeldungsText(std::string(kErdReihenMeldung)), QMessageBox::Ok);
    box.exec();
    return 1;
  }

  Laufzustand z;
  const QScreen* schirm = QGuiApplication::primaryScreen();
  const QSize groesse = schirm != nullptr ? schirm->geometry().size() : QSize(1280, 1024);
  const QString punkt = QLocale::system().decimalPoint();
  const char trenner = punkt == QLatin1String(",") ? ',' : '.';
  z = Startzustand(groesse.width(), groesse.height(), trenner);

  Sonnenrechner sonne(reihen.reihen);
  const Bilderliste bilder;

  // The four windows in order. The others reach the run engine that the
  // main window owns, so they are deleted before it.
  HauptFenster haupt(z, sonne, bilder);
  auto bedienfeld = std::make_unique<BedienfeldFenster>(haupt.Ablauf());
  auto daten = std::make_unique<DatenFenster>(z, z.Metrik.Bildbreite);
  auto hinweis = std::make_unique<HinweisFenster>();
  haupt.FensterSetzen(bedienfeld.get(), daten.get(), hinweis.get());
  bedienfeld->hide();
  daten->hide();
  hinweis->hide();

  // Maximised; without a window manager that could maximise it, the
  // window covers the screen's free area by itself.
  if (schirm != nullptr) haupt.setGeometry(schirm->availableGeometry());
  haupt.showMaximized();

  const int status = app.exec();
  hinweis.reset();
  daten.reset();
  bedienfeld.reset();
  return status;
}

}  // namespace velmora
