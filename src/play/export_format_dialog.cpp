/*
 * Implements the export-format question as a modal Qt dialog with two combo boxes, each item
 * carrying its value as item data. ask builds the dialog afresh on every call and preselects the
 * entries matching the given format. It reads the chosen data back only when OK is pressed; Cancel
 * or closing the dialog yields nothing.
 */
#include "play/export_format_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace quaverly::play {

std::optional<ExportFormat> ExportFormatDialog::ask(const ExportFormat& current) {
  QDialog dialog(owner_);
  dialog.setObjectName("exportFormat");
  dialog.setWindowTitle("Export Audio");
  auto* samples = new QComboBox(&dialog);
  samples->setObjectName("sampleFormat");
  samples->addItem("16-bit PCM", static_cast<int>(csound::SampleFormat::Pcm16));
  samples->addItem("24-bit PCM", static_cast<int>(csound::SampleFormat::Pcm24));
  samples->setCurrentIndex(samples->findData(static_cast<int>(current.samples)));
  auto* rate = new QComboBox(&dialog);
  rate->setObjectName("sampleRate");
  for (const int hz : {44100, 48000, 88200, 96000}) rate->addItem(QString("%1 Hz").arg(hz), hz);
  // A rate that is not in the list makes findData return -1, which falls back to the first entry;
  // for example, 22050 is shown as 44100 Hz.
  rate->setCurrentIndex(std::max(0, rate->findData(current.sampleRate)));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  auto* layout = new QFormLayout(&dialog);
  layout->addRow("Sample format:", samples);
  layout->addRow("Sample rate:", rate);
  layout->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ExportFormat{static_cast<csound::SampleFormat>(samples->currentData().toInt()), rate->currentData().toInt()};
}

}  // namespace quaverly::play
