// The application as desktops see it: its name (the class of its X11
// windows) without blanks, the desktop entry's id, an icon in every size
// even without an icon theme, and a proportional font for menus and
// dialogs where the system's default comes out fixed-pitch.
#include "forms/anwendung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QIcon>
#include <QTemporaryDir>

namespace velmora {
namespace {

TEST(Anwendung, KennzeichenFuerDenDesktop) {
  const QFont vorher = QApplication::font();
  AnwendungKennzeichnen();
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Velmora"));
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(VELMORA_APP_ID));
  const QIcon symbol = QGuiApplication::windowIcon();
  ASSERT_FALSE(symbol.isNull());
  for (const int groesse : {16, 48, 256}) {
    EXPECT_EQ(symbol.pixmap(groesse, groesse).size(), QSize(groesse, groesse)) << groesse;
  }
  EXPECT_FALSE(QFontInfo(QApplication::font()).fixedPitch())
      << QFontInfo(QApplication::font()).family().toStdString();
  QApplication::setFont(vorher);
}

// An icon theme without the program's icon: the windows get the sizes the
// program carries.
TEST(Anwendung, SymbolAuchOhneSymbolthema) {
  QTemporaryDir leer;
  ASSERT_TRUE(leer.isValid());
  const QStringList pfade = QIcon::themeSearchPaths();
  const QString thema = QIcon::themeName();
  const QString ersatzthema = QIcon::fallbackThemeName();
  QIcon::setThemeSearchPaths({leer.path()});
  QIcon::setThemeName(QStringLiteral("leer"));
  QIcon::setFallbackThemeName(QStringLiteral("leer"));

  const QIcon symbol = ProgrammSymbol();
  EXPECT_FALSE(symbol.isNull());
  QList<QSize> erwartet;
  for (const int g : {16, 22, 24, 32, 48, 64, 128, 256, 512}) erwartet.append(QSize(g, g));
  EXPECT_EQ(symbol.availableSizes(), erwartet);
  EXPECT_EQ(symbol.pixmap(512, 512).size(), QSize(512, 512));

  QIcon::setThemeSearchPaths(pfade);
  QIcon::setThemeName(thema);
  QIcon::setFallbackThemeName(ersatzthema);
}

// A fixed-pitch default (Qt's "Sans Serif" where only the Liberation fonts
// are installed comes out as Liberation Mono) gives way to Liberation Sans
// at its size; a proportional one stays as the platform chose it.
TEST(Anwendung, MenueschriftIstProportional) {
  ASSERT_TRUE(QFontInfo(QFont(QStringLiteral("Liberation Mono"))).fixedPitch())
      << "fonts-liberation2 fehlt (scripts/setup installiert es)";
  const struct {
    const char* familie;
    int punkte;
    const char* ergebnis;
  } faelle[] = {
      {"Liberation Mono", 9, "Liberation Sans"},
      {"Liberation Mono", 14, "Liberation Sans"},
      {"Liberation Sans", 11, "Liberation Sans"},
      {"Liberation Serif", 10, "Liberation Serif"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.familie);
    const QFont schrift = OberflaechenSchrift(QFont(QString::fromLatin1(f.familie), f.punkte));
    const QFontInfo info(schrift);
    EXPECT_FALSE(info.fixedPitch());
    EXPECT_EQ(info.family(), QString::fromLatin1(f.ergebnis));
    EXPECT_EQ(info.pointSize(), f.punkte);
  }
}

}  // namespace
}  // namespace velmora
