#pragma once
// A scripted import dialog: it remembers what it was shown, previews what a
// test asks for, and confirms the choices it was given, the offered ones, or cancels.
#include <optional>
#include <vector>

#include "import/import_dialog_port.h"

namespace quaverly::testing {

class ScriptedImportDialog : public ImportDialogPort {
 public:
  std::optional<std::vector<InstrumentChoice>> ask(const ImportDialogRequest& request) override {
    ++asked;
    offered.clear();
    previews.clear();
    for (std::size_t i = 0; i < request.score->instruments.size(); ++i) {
      offered.push_back(request.score->instruments[i].choice);
      previews.push_back(request.preview(i, offered.back()));
    }
    if (cancel) return std::nullopt;
    if (answer) return answer;
    return offered;
  }
  int asked = 0;
  bool cancel = false;
  std::optional<std::vector<InstrumentChoice>> answer;  // the offered choices when unset
  std::vector<InstrumentChoice> offered;
  std::vector<std::vector<PreviewNote>> previews;  // of the offered choices
};

}  // namespace quaverly::testing
