/*
 * Loads the place list from its file on first need and reports why it cannot be used. It hands a
 * chosen place and its zone's clock to the core, and shows notes that do not block. It also runs
 * the modal dialog whose list entries carry pointers into the Ortsliste they were filled from.
 */
#include "forms/ortswahl.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "platform/qtzeitzone.h"
#include "run/kern.h"

namespace velmora {

// geladen_ is set before the load, so a file that fails is read only once; later calls just return
// the stored verdict until DateiSetzen replaces the whole object.
bool Ortsvorrat::Bereit() {
  if (!geladen_) {
    geladen_ = true;
    OrtslisteErgebnis e = OrtslisteLaden(datei_);
    if (e.ok()) {
      liste_ = Ortsliste(std::move(e.orte));
    } else {
      fehler_ = OrtslisteFehlerText(e, datei_);
    }
  }
  return fehler_.empty();
}

QString OrtUebernehmen(Kern& kern, const Ort& ort) {
  std::shared_ptr<const Zeitzone> uhr = ZeitzoneAusName(ort.Zone);
  // The place is chosen even when the zone is unknown; uhr is then passed on empty.
  kern.OrtWaehlen(OrtMitLand(ort), ort.Breite, GeoLaengeWest(ort), ort.Zone, uhr);
  if (uhr) return {};
  return QStringLiteral(
             "Die Zeitzone %1 des Ortes %2 kennt das System nicht; die Zonenzeit "
             "des Ortes kann nicht angezeigt werden.")
      .arg(QString::fromStdString(ort.Zone), QString::fromStdString(ort.Name));
}

void HinweisZeigen(QWidget* eltern, const QString& name, const QString& titel,
                   const QString& text) {
  auto* box = new QMessageBox(QMessageBox::Warning, titel, text, QMessageBox::Ok, eltern);
  box->setObjectName(name);
  // The box deletes itself when closed, and show() returns at once, so the caller keeps no pointer
  // and does not wait.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

void ZonenMeldung(QWidget* eltern, const QString& text) {
  HinweisZeigen(eltern, QStringLiteral("ZonenMeldung"), QStringLiteral("Zeitzone"), text);
}

namespace {

// The list's lines for a search text: all places (best known first) for an
// empty text, else the places whose name begins with it.
void ListeFuellen(QListWidget* liste, const Ortsliste& orte, const QString& suche) {
  liste->clear();
  const auto zeile = [liste](const Ort& o) {
    auto* eintrag = new QListWidgetItem(QString::fromStdString(OrtMitLand(o)), liste);
    // Each line keeps a pointer to its Ort inside orte, so orte must outlive the list and must not
    // change while the dialog is open.
    eintrag->setData(Qt::UserRole, QVariant::fromValue(static_cast<const void*>(&o)));
  };
  if (suche.trimmed().isEmpty()) {
    for (const Ort& o : orte.Orte()) zeile(o);
  } else {
    for (const Ort* o :
         orte.Vervollstaendigen(suche.toStdString(), std::numeric_limits<std::size_t>::max())) {
      zeile(*o);
    }
  }
  // Making the first line current enables OK through the currentRowChanged connection.
  if (liste->count() > 0) liste->setCurrentRow(0);
}

}  // namespace

const Ort* OrtAuswaehlen(QWidget* eltern, const Ortsliste& orte) {
  QDialog dialog(eltern);
  dialog.setObjectName(QStringLiteral("OrtDialog"));
  dialog.setWindowTitle(QStringLiteral("Ort wählen"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QStringLiteral("Name des Ortes (Anfang genügt):"), &dialog));
  auto* suche = new QLineEdit(&dialog);
  suche->setObjectName(QStringLiteral("OrtSuche"));
  layout->addWidget(suche);
  auto* liste = new QListWidget(&dialog);
  liste->setObjectName(QStringLiteral("OrtListe"));
  layout->addWidget(liste);
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
  layout->addWidget(knoepfe);
  dialog.resize(320, 420);

  QObject::connect(suche, &QLineEdit::textChanged, &dialog,
                   [liste, &orte](const QString& text) { ListeFuellen(liste, orte, text); });
  QObject::connect(liste, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // OK is enabled only while some row is current, so accepting with nothing chosen is not offered.
  QObject::connect(liste, &QListWidget::currentRowChanged, &dialog, [knoepfe](int zeile) {
    knoepfe->button(QDialogButtonBox::Ok)->setEnabled(zeile >= 0);
  });
  // The first fill comes after the connections, so its row 0 already switches OK on.
  ListeFuellen(liste, orte, {});
  suche->setFocus();

  if (dialog.exec() != QDialog::Accepted || liste->currentItem() == nullptr) return nullptr;
  // The pointer refers into orte, as stored by ListeFuellen; it stays valid only as long as that
  // list does.
  return static_cast<const Ort*>(liste->currentItem()->data(Qt::UserRole).value<const void*>());
}

}  // namespace velmora
