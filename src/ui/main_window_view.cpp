/*
 * Binds a QMainWindow to the window model in both directions. The constructor builds the menus,
 * controls, About window and drop target, sizes the window from the model, and follows model
 * changes through showWindowModel. Resize, move and show events go through reportSize, which turns
 * the client size into the outer size in twips and hands it to the model. reported_ and reporting_
 * keep that report from coming back as a resize set by the program.
 */
#include "ui/main_window_view.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "ui/about_window_view.h"
#include "ui/control_views.h"
#include "ui/menu_binding.h"
#include "ui/score_file_drop.h"
#include "ui/signal_link.h"

namespace quaverly::ui {

MainWindowView::MainWindowView(MainWindow& form, const QtPictures& pictures, TwipScale scale)
    : model_(form.window), scale_(scale) {
  setObjectName(QString::fromStdString(model_.name()));
  auto* client = new QWidget(this);
  client->setObjectName("clientArea");
  client->setAutoFillBackground(true);
  setCentralWidget(client);

  addMenus<MainWindowControls>(menuBar(), form, kMainWindowMenus);

  grids_ = buildControls(form, pictures, scale, client);
  about_ = new AboutWindowView(form.about, pictures, scale, this);
  new ScoreFileDrop(form, *this);

  sizeFromModel();
  showWindowModel();
  link(this, model_.changed, [this] { showWindowModel(); });
}

// Before the bar is shown its height may not be laid out yet, so its size hint is used instead.
int MainWindowView::menuBarHeight() const {
  return menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height();
}

void MainWindowView::sizeFromModel() {
  reported_ = QSize(model_.Width(), model_.Height());
  // The model's client size leaves out the menu bar, which sits above the central widget inside
  // this window.
  resize(scale_.px(model_.clientWidth()), scale_.px(model_.clientHeight()) + menuBarHeight());
}

void MainWindowView::showWindowModel() {
  setWindowTitle(QString::fromStdString(model_.Caption()));
  QPalette pal = centralWidget()->palette();
  const Colour back = model_.BackColor();
  if (back.kind == Colour::Kind::Rgb) {
    pal.setColor(QPalette::Window, QColor(back.r, back.g, back.b));
    // Captions stay readable on the grey ground while the window is disabled.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(back.r, back.g, back.b).darker(170));
  }
  centralWidget()->setPalette(pal);
  setEnabled(model_.Enabled());
  // A size set by the program, not one this view reported.
  if (!reporting_ && QSize(model_.Width(), model_.Height()) != reported_) sizeFromModel();
  if (model_.Visible() != isVisible()) setVisible(model_.Visible());
}

void MainWindowView::reportSize() {
  const FrameTwips frame = measureFrame(*this, scale_);
  const int caption = frame.titleBar + scale_.twipsRounded(menuBarHeight());
  // Frame metrics go to the model only when they have changed.
  if (frame != frame_ || caption != model_.captionHeight() || frame.border != model_.borderWidth()) {
    frame_ = frame;
    model_.setFrameMetrics(frame.border, caption);
  }
  // The outer width is the client width plus a border on each side. The outer height is the client
  // height plus the caption (title bar and menu bar) and one border. For example, a client 9000
  // twips wide with a 60-twip border gives 9120.
  const QSize outer(scale_.twipsRounded(width()) + 2 * frame.border,
                    scale_.twipsRounded(height() - menuBarHeight()) + caption + frame.border);
  if (outer == QSize(model_.Width(), model_.Height())) return;
  reported_ = outer;
  // While userResize runs, the model's change notification calls showWindowModel; reporting_ stops
  // it from resizing the window back.
  reporting_ = true;
  model_.userResize(outer.width(), outer.height());
  reporting_ = false;
}

void MainWindowView::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Resizes before the window is shown come from sizeFromModel; showEvent makes the first report.
  if (isVisible()) reportSize();
}

void MainWindowView::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // The window manager may report its frame only after the window is placed.
  if (isVisible()) reportSize();
}

void MainWindowView::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  reportSize();
}

void MainWindowView::closeEvent(QCloseEvent* event) {
  // The model is told first, and the window then closes on screen in every case.
  model_.userClose();
  event->accept();
}

}  // namespace quaverly::ui
