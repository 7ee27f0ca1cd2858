#pragma once
// The "Export Audio" dialog: the sample format (16- or 24-bit PCM) and the
// sample rate of the WAV file, with OK and Cancel.
#include <QWidget>

#include "play/export_format.h"

namespace quaverly::play {

class ExportFormatDialog : public ExportFormatPort {
 public:
  explicit ExportFormatDialog(QWidget* owner) : owner_(owner) {}
  std::optional<ExportFormat> ask(const ExportFormat& current) override;

 private:
  QWidget* owner_;
};

}  // namespace quaverly::play
