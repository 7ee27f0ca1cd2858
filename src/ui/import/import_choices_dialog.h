#pragma once
// The import dialog: one row per instrument with its number of notes, the
// field and unit of its pitch (each a list the user may change) and what
// decided them; below, the selected instrument's first notes as the choice
// makes them. "Import" confirms, "Cancel" leaves the score alone.
#include <QDialog>
#include <vector>

#include "import/import_dialog_port.h"

class QComboBox;
class QTableWidget;

namespace quaverly::ui {

class ImportChoicesDialog : public QDialog {
 public:
  ImportChoicesDialog(const ImportDialogRequest& request, QWidget* parent = nullptr);

  // One for each instrument, as the lists stand now.
  std::vector<InstrumentChoice> choices() const;
  QTableWidget* instrumentTable() const { return instruments_; }
  QTableWidget* previewTable() const { return preview_; }
  QComboBox* fieldList(int row) const;
  QComboBox* unitList(int row) const;

 private:
  InstrumentChoice choiceAt(int row) const;
  void showPreview();
  void choiceChanged(int row);

  const ImportDialogRequest& request_;
  QTableWidget* instruments_ = nullptr;
  QTableWidget* preview_ = nullptr;
};

// The port: shows the dialog over its owner and waits.
class QtImportDialog : public ImportDialogPort {
 public:
  void setOwner(QWidget* owner) { owner_ = owner; }
  std::optional<std::vector<InstrumentChoice>> ask(const ImportDialogRequest& request) override;

 private:
  QWidget* owner_ = nullptr;
};

}  // namespace quaverly::ui
