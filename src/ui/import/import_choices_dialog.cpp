/*
 * Builds a modal choice of where each instrument of a parsed score keeps its pitch, and shows what
 * that choice yields. The constructor fills one table row per instrument with read-only items and
 * two lists, then wires both lists and the row selection to showPreview, which asks the request's
 * preview callback for the selected row. choiceAt reads the lists back into an InstrumentChoice,
 * and choices collects one per row for QtImportDialog::ask once the user accepts. The request is
 * held by reference, so it must outlive the dialog.
 */
#include "ui/import/import_choices_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace quaverly::ui {

namespace {

// Column indexes of the instrument table, in the order of its header labels.
enum Column { InstrumentColumn, NotesColumn, FieldColumn, UnitColumn, DecidedColumn };

// The wording for the "Decided by" column; a source outside the three cases gets an empty text.
QString decidedBy(PitchSource source) {
  switch (source) {
    case PitchSource::Orchestra: return "the orchestra";
    case PitchSource::Values: return "its values";
    case PitchSource::User: return "you";
  }
  return {};
}

// The user can select this item but not edit it, so only the two lists can change a choice.
QTableWidgetItem* fixedItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

ImportChoicesDialog::ImportChoicesDialog(const ImportDialogRequest& request, QWidget* parent)
    : QDialog(parent), request_(request) {
  setObjectName("importDialog");
  setWindowTitle("Import Csound Score");
  const CsoundScore& score = *request.score;

  // The total number of notes over all instruments, shown in the introduction.
  std::size_t notes = 0;
  for (const ScoreInstrument& i : score.instruments) notes += i.notes.size();
  auto* intro = new QLabel(QString("%1\n\nCsound's sorter read %2 notes of %3 instruments. Check where each instrument "
                                   "keeps its pitch; the preview shows its first notes as they will be imported.")
                               .arg(QFileInfo(QString::fromStdString(request.fileName)).fileName())
                               .arg(notes)
                               .arg(score.instruments.size()),
                           this);
  intro->setWordWrap(true);

  instruments_ = new QTableWidget(static_cast<int>(score.instruments.size()), 5, this);
  instruments_->setObjectName("instruments");
  instruments_->setHorizontalHeaderLabels({"Instrument", "Notes", "Pitch field", "Unit", "Decided by"});
  instruments_->verticalHeader()->hide();
  instruments_->setSelectionBehavior(QAbstractItemView::SelectRows);
  instruments_->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int row = 0; row < instruments_->rowCount(); ++row) {
    const ScoreInstrument& instrument = score.instruments[static_cast<std::size_t>(row)];
    instruments_->setItem(row, InstrumentColumn, fixedItem(QString::number(instrument.number)));
    instruments_->setItem(row, NotesColumn, fixedItem(QString::number(instrument.notes.size())));
    instruments_->setItem(row, DecidedColumn, fixedItem(decidedBy(instrument.choice.source)));

    auto* fields = new QComboBox(instruments_);
    // The field list runs from p4 to the highest of the instrument's last field, p5 and its
    // current pitch field. So a current field of p4 or above is always listed. For example,
    // lastField 3 with the pitch in p4 lists p4 and p5.
    const int lastField = std::max({instrument.lastField, 5, instrument.choice.pitch.field});
    for (int field = 4; field <= lastField; ++field) fields->addItem(QString("p%1").arg(field), field);
    // Each entry carries its field number as data, so the current field is found by its number
    // rather than by its position in the list.
    fields->setCurrentIndex(fields->findData(instrument.choice.pitch.field));
    instruments_->setCellWidget(row, FieldColumn, fields);

    auto* units = new QComboBox(instruments_);
    for (const PitchUnit unit : kPitchUnits)
      units->addItem(QString::fromUtf8(pitchUnitName(unit).data(), static_cast<int>(pitchUnitName(unit).size())),
                     static_cast<int>(unit));
    units->setCurrentIndex(units->findData(static_cast<int>(instrument.choice.pitch.unit)));
    instruments_->setCellWidget(row, UnitColumn, units);

    // These are connected only after the current entries are set, so filling the lists raises no
    // change. Otherwise choiceChanged would reach showPreview before the preview table exists.
    connect(fields, &QComboBox::currentIndexChanged, this, [this, row] { choiceChanged(row); });
    connect(units, &QComboBox::currentIndexChanged, this, [this, row] { choiceChanged(row); });
  }
  instruments_->resizeColumnsToContents();
  instruments_->horizontalHeader()->setStretchLastSection(true);

  preview_ = new QTableWidget(0, 5, this);
  preview_->setObjectName("preview");
  preview_->setHorizontalHeaderLabels({"Name", "Start", "Length", "Amplitude", "Hz"});
  preview_->verticalHeader()->hide();
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_->horizontalHeader()->setStretchLastSection(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText("Import");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(instruments_, 2);
  layout->addWidget(new QLabel("First notes of the selected instrument:", this));
  layout->addWidget(preview_, 3);
  layout->addWidget(buttons);
  resize(640, 520);

  // Once the preview table exists, selectRow(0) raises this signal. The direct call below also
  // covers a score with no instruments, where no selection changes.
  connect(instruments_, &QTableWidget::itemSelectionChanged, this, [this] { showPreview(); });
  if (instruments_->rowCount() > 0) instruments_->selectRow(0);
  showPreview();
}

QComboBox* ImportChoicesDialog::fieldList(int row) const {
  return qobject_cast<QComboBox*>(instruments_->cellWidget(row, FieldColumn));
}

QComboBox* ImportChoicesDialog::unitList(int row) const {
  return qobject_cast<QComboBox*>(instruments_->cellWidget(row, UnitColumn));
}

// Starts from the choice the score came with and overrides it only when a list differs from it, so
// setting both lists back restores the original source. For example, an instrument read as p5 Hz
// by its values and switched to p6 becomes decided by you, with its amplitude field recomputed. A
// unit change alone keeps the amplitude field.
InstrumentChoice ImportChoicesDialog::choiceAt(int row) const {
  const ScoreInstrument& instrument = request_.score->instruments[static_cast<std::size_t>(row)];
  InstrumentChoice choice = instrument.choice;
  const PitchChoice pitch{fieldList(row)->currentData().toInt(), static_cast<PitchUnit>(unitList(row)->currentData().toInt())};
  if (pitch != choice.pitch) {
    // The amplitude follows the pitch out of its way.
    if (pitch.field != choice.pitch.field) choice.amplitudeField = amplitudeFieldFor(pitch.field, instrument.lastField);
    choice.pitch = pitch;
    choice.source = PitchSource::User;
  }
  return choice;
}

std::vector<InstrumentChoice> ImportChoicesDialog::choices() const {
  std::vector<InstrumentChoice> out;
  for (int row = 0; row < instruments_->rowCount(); ++row) out.push_back(choiceAt(row));
  return out;
}

void ImportChoicesDialog::choiceChanged(int row) {
  // Updates the "Decided by" text and selects the edited row, so the preview shows the instrument
  // just changed.
  instruments_->item(row, DecidedColumn)->setText(decidedBy(choiceAt(row).source));
  instruments_->selectRow(row);
  showPreview();
}

void ImportChoicesDialog::showPreview() {
  const QList<QTableWidgetItem*> selected = instruments_->selectedItems();
  // Selection is single-row, so the row of the first selected item is the selected instrument; the
  // row is -1 when nothing is selected.
  const int row = selected.isEmpty() ? -1 : selected.front()->row();
  preview_->setRowCount(0);
  // The table is cleared first, so having no selection or no preview callback leaves it empty.
  if (row < 0 || !request_.preview) return;
  const std::vector<PreviewNote> notes = request_.preview(static_cast<std::size_t>(row), choiceAt(row));
  preview_->setRowCount(static_cast<int>(notes.size()));
  for (int r = 0; r < preview_->rowCount(); ++r) {
    const PreviewNote& n = notes[static_cast<std::size_t>(r)];
    int c = 0;
    // The five texts go into the columns in header order.
    for (const std::string* text : {&n.name, &n.start, &n.length, &n.amplitude, &n.frequency})
      preview_->setItem(r, c++, new QTableWidgetItem(QString::fromStdString(*text)));
  }
}

// Returns nothing when the dialog is cancelled or closed. The choices are read after exec returns,
// while the dialog still exists.
std::optional<std::vector<InstrumentChoice>> QtImportDialog::ask(const ImportDialogRequest& request) {
  ImportChoicesDialog dialog(request, owner_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choices();
}

}  // namespace quaverly::ui
