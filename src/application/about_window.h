#pragma once
// The About window: a picture, credit labels and an "Ok" button.
#include <span>

#include "model/controls/control_table.h"

namespace quaverly {

struct AboutWindow {
  AboutWindow();
  AboutWindow(const AboutWindow&) = delete;
  AboutWindow& operator=(const AboutWindow&) = delete;

  Window window{"about"};
  Image picture{"about.picture"};
  Label titleLabel{"about.titleLabel"}, versionLabel{"about.versionLabel"},
      descriptionLabel{"about.descriptionLabel"};
  Button okButton{"about.okButton"};
};

namespace about_window_table {
using A = AboutWindow;
inline constexpr ControlEntry<A> kControls[] = {
    {&A::picture, nullptr, {240, 240, 1440, 1440}, "", {}, Look::Stretched},
    {&A::titleLabel, nullptr, {1920, 240, 3135, 495}, "Quaverly", {true, 18}},
    // The caption names the version; the window writes it.
    {&A::versionLabel, nullptr, {1920, 840, 3135, 255}},
    {&A::descriptionLabel, nullptr, {1920, 1200, 3135, 735},
     "An editor for multi-track note scores, saved as Csound score files."},
    {&A::okButton, nullptr, {3960, 2280, 1095, 375}, "Ok"},
};
}  // namespace about_window_table

inline constexpr std::span<const ControlEntry<AboutWindow>> kAboutWindowControls = about_window_table::kControls;

}  // namespace quaverly
