#pragma once
// The program's folder and its end, from QCoreApplication.
#include "core/ports/platform.h"

namespace quaverly::ui {

class QtApp : public AppPort {
 public:
  std::string programFolder() const override;
  void quit() override;
};

}  // namespace quaverly::ui
