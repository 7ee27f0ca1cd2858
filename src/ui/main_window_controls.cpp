/*
 * Creates a view widget for each control of the main form. Each widget is parented to its frame's
 * view, or to the client area when the control has no frame. Frames are made first so their
 * children have a parent to go into. The remaining controls follow in focus order, and the grid
 * stack comes last and is returned to the caller.
 */
#include "ui/main_window_controls.h"

#include <map>

#include "ui/button_view.h"
#include "ui/frame_and_label_views.h"
#include "ui/grid_stack.h"
#include "ui/image_view.h"
#include "ui/line_view.h"
#include "ui/scroll_bar_view.h"
#include "ui/tab_strip_view.h"
#include "ui/text_box_view.h"

namespace quaverly::ui {

GridStack* buildControls(Form1& f, const QtPictures& pictures, TwipScale scale, QWidget* client) {
  auto* tabs = new TabStripView(f.TS1, scale, client);
  new ImageView(f.Image1, pictures, scale, client);

  // Frame views are keyed by their model, so a control's container pointer finds its parent
  // widget.
  std::map<const Control*, QWidget*> frames;
  for (Frame* frame : {&f.Frame3, &f.Frame6, &f.Frame5, &f.Frame2, &f.Frame4, &f.Frame1})
    frames[frame] = makeFrameView(*frame, scale, client);
  auto parentOf = [&](const Control& c) {
    auto it = frames.find(c.container());
    // A control whose container is not one of these frames goes straight onto the client area.
    return it == frames.end() ? client : it->second;
  };

  // Created in the order the keyboard focus moves through them.
  makeLabelView(f.Label8, scale, parentOf(f.Label8));
  for (Label* label : {&f.Label1, &f.Label7, &f.Label6, &f.Label5, &f.Label4, &f.Label3, &f.Label2, &f.Label9,
                       &f.Label10, &f.Label11})
    makeLabelView(*label, scale, parentOf(*label));
  for (TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6})
    makeTextBoxView(*box, scale, parentOf(*box));
  for (Button* button : {&f.Command7, &f.Command8, &f.Command9, &f.Command10, &f.Command11, &f.Command12,
                         &f.Command14, &f.Command13})
    new ButtonView(*button, pictures, scale, parentOf(*button));
  makeTextBoxView(f.Text10, scale, parentOf(f.Text10));
  new ScrollBarView(f.VScroll1, scale, parentOf(f.VScroll1));
  new ImageView(f.Image8, pictures, scale, parentOf(f.Image8));
  for (Button* button : {&f.Command4, &f.Command5}) new ButtonView(*button, pictures, scale, parentOf(*button));
  for (TextBox* box : {&f.Text7, &f.Text8, &f.Text9}) makeTextBoxView(*box, scale, parentOf(*box));
  for (Image* image : {&f.Image2, &f.Image3, &f.Image4, &f.Image5, &f.Image6, &f.Image7})
    new ImageView(*image, pictures, scale, parentOf(*image));
  for (Line* line : {&f.Line1, &f.Line2}) new LineView(*line, scale, parentOf(*line));
  for (Button* button : {&f.Command1, &f.Command3, &f.Command2})
    new ButtonView(*button, pictures, scale, parentOf(*button));

  // The grids lie on the tab strip's client area, in front of the strip.
  auto* grids = new GridStack(f.MSF1, pictures, scale, client);
  // Lowering the strip moves it behind its siblings, so the grids and controls lying over its area
  // stay visible.
  tabs->lower();
  return grids;
}

}  // namespace quaverly::ui
