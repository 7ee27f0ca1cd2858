/*
 * Builds the widget for each kind of control and the main window's controls. The overloads give
 * makeControlViews one call for every kind in a control table. buildControls makes the table's
 * views first, then the track grids' stack on the same client, and then sends the tab strip behind
 * them.
 */
#include "ui/control_views.h"

#include "ui/button_view.h"
#include "ui/frame_and_label_views.h"
#include "ui/grid_stack.h"
#include "ui/image_view.h"
#include "ui/line_view.h"
#include "ui/scroll_bar_view.h"
#include "ui/tab_strip_view.h"
#include "ui/text_box_view.h"

namespace quaverly::ui {

// The overloads that leave pictures unnamed ignore them; only buttons and images draw from them.
QWidget* makeView(Frame& model, const QtPictures&, TwipScale scale, QWidget* parent) {
  return makeFrameView(model, scale, parent);
}
QWidget* makeView(Label& model, const QtPictures&, TwipScale scale, QWidget* parent) {
  return makeLabelView(model, scale, parent);
}
QWidget* makeView(TextBox& model, const QtPictures&, TwipScale scale, QWidget* parent) {
  return makeTextBoxView(model, scale, parent);
}
QWidget* makeView(Button& model, const QtPictures& pictures, TwipScale scale, QWidget* parent) {
  return new ButtonView(model, pictures, scale, parent);
}
QWidget* makeView(Image& model, const QtPictures& pictures, TwipScale scale, QWidget* parent) {
  return new ImageView(model, pictures, scale, parent);
}
QWidget* makeView(Line& model, const QtPictures&, TwipScale scale, QWidget* parent) {
  return new LineView(model, scale, parent);
}
QWidget* makeView(ScrollBar& model, const QtPictures&, TwipScale scale, QWidget* parent) {
  return new ScrollBarView(model, scale, parent);
}
QWidget* makeView(TabStrip& model, const QtPictures&, TwipScale scale, QWidget* parent) {
  return new TabStripView(model, scale, parent);
}

GridStack* buildControls(MainWindowControls& controls, const QtPictures& pictures, TwipScale scale, QWidget* client) {
  const ControlViews views = makeControlViews(controls, kMainWindowControls, pictures, scale, client);
  // The grids lie on the tab strip's client area, in front of the strip.
  auto* grids = new GridStack(controls.trackGrids, pictures, scale, client);
  // at() throws std::out_of_range if the table has no row for trackTabs. Lowering the strip after
  // the grid views exist puts it behind them among the client's children.
  views.at(&controls.trackTabs)->lower();
  return grids;
}

}  // namespace quaverly::ui
