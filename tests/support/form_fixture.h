#pragma once
// A started main window on scripted ports: the state right after start-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/main_window.h"
#include "support/scripted_ports.h"

namespace quaverly::testing {

class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<MainWindow>(ports.platform());
    form->start();
  }

  Grid& grid(int n) { return form->trackGrids(n); }
  // The names in row 0 of a grid, left to right.
  std::vector<std::string> names(int n) {
    std::vector<std::string> out;
    for (int c = 0; c < grid(n).Cols(); ++c) out.push_back(grid(n).textAt(0, c));
    return out;
  }
  std::vector<std::string> tabs() {
    std::vector<std::string> out;
    for (int i = 1; i <= form->trackTabs.Count(); ++i) out.push_back(form->trackTabs.Caption(i));
    return out;
  }
  void selectTab(int i) { form->trackTabs.userSelect(i); }

  ScriptedPlatform ports;
  std::unique_ptr<MainWindow> form;
};

}  // namespace quaverly::testing
