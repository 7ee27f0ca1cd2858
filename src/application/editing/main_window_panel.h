#pragma once
// The window's "Selected Note" panel: its name label and, per parameter row,
// the label and the box.
#include "application/main_window.h"
#include "model/track_grid.h"
#include "application/editing/parameter_panel.h"

namespace quaverly {

inline ParameterPanel panelOf(MainWindow& form) {
  return {form.selectedNoteName,
          {{{form.durationLabel, form.durationBox, kRowLength},
            {form.amplitudeLabel, form.amplitudeBox, kRowAmplitude},
            {form.frequencyLabel, form.frequencyBox, kRowFrequency},
            {form.attackLabel, form.attackBox, kRowAttack},
            {form.releaseLabel, form.releaseBox, kRowRelease},
            {form.miscLabel, form.miscBox, kRowOther}}}};
}

}  // namespace quaverly
