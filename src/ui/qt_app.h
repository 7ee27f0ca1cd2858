#pragma once
// The program's folder, its data files and its end, from QCoreApplication.
#include "model/ports/platform.h"

namespace quaverly::ui {

class QtApp : public AppPort {
 public:
  std::string programFolder() const override;
  std::string dataFile(const std::string& name) const override;
  void quit() override;
};

}  // namespace quaverly::ui
