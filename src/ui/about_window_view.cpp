/*
 * Mirrors an About window model in a non-modal dialog: the constructor builds its controls, makes
 * "Ok" the default button, and shows the model once, then again on each change signal.
 * showWindowModel copies the caption, client size and enabled state, and shows or hides the dialog
 * only when its visibility differs from the model's, raising it when shown. Escape and the close
 * box call the model's userClose. Moves remeasure the frame, and fitFrame passes it to the model
 * only when it changes.
 */
#include "ui/about_window_view.h"

#include <QCloseEvent>

#include <QPushButton>

#include "ui/control_views.h"
#include "ui/signal_link.h"

namespace quaverly::ui {

AboutWindowView::AboutWindowView(AboutWindow& form, const QtPictures& pictures, TwipScale scale, QWidget* owner)
    : QDialog(owner), form_(form), scale_(scale) {
  setObjectName(QString::fromStdString(form.window.name()));
  setModal(false);  // the model disables the main window itself
  const ControlViews views = makeControlViews(form, kAboutWindowControls, pictures, scale, this);
  static_cast<QPushButton*>(views.at(&form.okButton))->setDefault(true);

  fitFrame(FrameTwips{});
  showWindowModel();
  link(this, form.window.changed, [this] { showWindowModel(); });
}

void AboutWindowView::fitFrame(const FrameTwips& frame) {
  if (frame == frame_) return;
  frame_ = frame;
  form_.window.setFrameMetrics(frame.border, frame.titleBar);
}

void AboutWindowView::showWindowModel() {
  const Window& model = form_.window;
  if (model.Visible() && !placed_ && parentWidget()) {
    // Before it has been shown, its frame is taken to be the owner's.
    placed_ = true;
    fitFrame(measureFrame(*parentWidget(), scale_));
  }
  setWindowTitle(QString::fromStdString(model.Caption()));
  // A fixed size, so the user cannot resize the client area away from the model's.
  setFixedSize(scale_.px(model.clientWidth()), scale_.px(model.clientHeight()));
  setEnabled(model.Enabled());
  if (model.Visible() == isVisible()) return;
  setVisible(model.Visible());
  if (model.Visible()) {
    raise();
    activateWindow();
  }
}

void AboutWindowView::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  if (isVisible()) fitFrame(measureFrame(*this, scale_));
}

// Escape goes to the model instead of closing the dialog; the model hides the window itself.
void AboutWindowView::reject() { form_.window.userClose(); }

void AboutWindowView::closeEvent(QCloseEvent* event) {
  form_.window.userClose();
  // The model decides: it hides the window through its own handler.
  if (form_.window.Visible())
    event->ignore();
  else
    event->accept();
}

}  // namespace quaverly::ui
