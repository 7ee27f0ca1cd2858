// Selection and the parameter panel, Remove Note, and the amplitude default:
// the handlers find the selected track's grid when they run and hand it to
// the editing functions.
#include "core/form1.h"
#include "core/number_text.h"
#include "core/track_grid.h"
#include "editing/amplitude.h"
#include "editing/note_removal.h"
#include "editing/parameter_panel.h"
#include "editing/selection.h"

namespace quaverly {

namespace {

constexpr int kDeleteKey = 46;
constexpr int kEnterKey = 13;

// Each entry ties a label and box to the grid row it edits; Label8 heads the panel.
ParameterPanel panelOf(Form1& form) {
  return {form.Label8,
          {{{form.Label7, form.Text1, kRowLength},
            {form.Label6, form.Text2, kRowAmplitude},
            {form.Label5, form.Text3, kRowFrequency},
            {form.Label4, form.Text4, kRowAttack},
            {form.Label3, form.Text5, kRowRelease},
            {form.Label2, form.Text6, kRowOther}}}};
}

// With no selected track the typed text is dropped.
void writeBack(Form1& form, int row, const TextBox& box) {
  if (Grid* grid = form.tracks.selectedGrid()) writeParameter(*grid, row, box.Text());
}

}  // namespace

// The column argument is ignored; selCol names the current column.
void Form1::MSF1_Click(int) {
  Grid* grid = tracks.selectedGrid();
  if (!grid) return;
  ParameterPanel panel = panelOf(*this);
  selectCurrentColumn(*grid, selCol, panel);
}

void Form1::clearSelectedNote() {
  ParameterPanel panel = panelOf(*this);
  clearPanel(panel);
}

void Form1::Text1_Change() { writeBack(*this, kRowLength, Text1); }
void Form1::Text2_Change() { writeBack(*this, kRowAmplitude, Text2); }
void Form1::Text3_Change() { writeBack(*this, kRowFrequency, Text3); }
void Form1::Text4_Change() { writeBack(*this, kRowAttack, Text4); }
void Form1::Text5_Change() { writeBack(*this, kRowRelease, Text5); }
void Form1::Text6_Change() { writeBack(*this, kRowOther, Text6); }

// Does nothing when no track is selected.
void Form1::Command2_Click() {
  if (Grid* grid = tracks.selectedGrid()) removeSelectedColumns(*grid);
}

void Form1::MSF1_KeyDown(int, int keyCode, int) {
  // Delete in the grid works like the Remove Note button.
  if (keyCode == kDeleteKey) Command2_Click();
}

void Form1::Text10_KeyPress(int keyAscii) {
  // Enter commits the amplitude just as leaving the box does.
  if (keyAscii == kEnterKey) Text10_LostFocus();
}

void Form1::Text10_LostFocus() {
  const AmplitudeCommit commit = commitAmplitude(Text10.Text());
  // The box shows the committed text rather than what was typed, and the slider is set to the
  // committed value.
  Text10.setText(commit.text);
  VScroll1.setValue(commit.sliderValue);
}

// Moving the slider rewrites the box with its value as number text.
void Form1::VScroll1_Change() { Text10.setText(numberText(VScroll1.Value())); }

}  // namespace quaverly
