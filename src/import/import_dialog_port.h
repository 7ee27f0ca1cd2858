#pragma once
// The desktop's import dialog, as the import command asks for it: for each
// instrument, the field and unit of its pitch with a preview of its first
// notes as they will be, which the user may change before importing.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "import/csound_score.h"
#include "import/imported_score.h"

namespace quaverly {

struct ImportDialogRequest {
  std::string fileName;
  const CsoundScore* score = nullptr;
  // The first notes of the instrument at that index, as a choice makes them.
  std::function<std::vector<PreviewNote>(std::size_t instrument, const InstrumentChoice& choice)> preview;
};

class ImportDialogPort {
 public:
  virtual ~ImportDialogPort() = default;
  // The choices confirmed, one for each instrument of the score in its
  // order; nothing when the user cancelled.
  virtual std::optional<std::vector<InstrumentChoice>> ask(const ImportDialogRequest& request) = 0;
};

}  // namespace quaverly
