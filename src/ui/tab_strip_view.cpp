#include "ui/tab_strip_view.h"

#include <QStyleOptionTabWidgetFrame>
#include <cmath>
#include <QStylePainter>

#include "ui/control_binding.h"
#include "ui/signal_link.h"

namespace quaverly::ui {

TabStripView::TabStripView(TabStrip& model, TwipScale scale, QWidget* parent)
    : QWidget(parent), model_(model), bar_(new QTabBar(this)) {
  setObjectName(QString::fromStdString(model.name()));
  bar_->setObjectName(objectName() + ".tabs");
  bar_->setUsesScrollButtons(true);
  bar_->setExpanding(false);
  bar_->setDrawBase(false);
  // A click on a tab takes the focus, as in any desktop tab strip, so a box
  // being typed in is left, and commits, before the track changes.
  bar_->setFocusPolicy(Qt::StrongFocus);
  followControl(this, model, scale);
  showTabs();
  link(this, model.tabsChanged, [this] { showTabs(); });

  connect(bar_, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index >= 0) model_.userSelect(index + 1);
  });
  // Keyboard changes of tab; clicks arrive above first and leave nothing to do here.
  connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
    if (!showing_ && index >= 0 && index + 1 != model_.SelectedIndex()) model_.userSelect(index + 1);
  });

  // The tabs' height, rounded up to whole twips' worth of pixels, so the
  // grids on the client area do not cover the tabs. The strip may have no
  // tab yet, so the height is measured on a tab of its own.
  QTabBar probe;
  probe.setFont(bar_->font());
  probe.addTab(QStringLiteral("Track 1"));
  model_.setTabHeight(static_cast<int>(std::ceil(scale.twips(probe.sizeHint().height()))));
}

int TabStripView::barHeight() const { return bar_->sizeHint().height(); }

void TabStripView::showTabs() {
  showing_ = true;
  while (bar_->count() > model_.Count()) bar_->removeTab(bar_->count() - 1);
  while (bar_->count() < model_.Count()) bar_->addTab(QString());
  for (int i = 0; i < model_.Count(); ++i) {
    const QString caption = QString::fromStdString(model_.Caption(i + 1));
    if (bar_->tabText(i) != caption) bar_->setTabText(i, caption);
  }
  if (model_.SelectedIndex() > 0) bar_->setCurrentIndex(model_.SelectedIndex() - 1);
  showing_ = false;
  // A bar laid out while it had no tab is no pixel high: it takes its height
  // again, so its tabs can be seen and clicked.
  placeBar();
}

void TabStripView::placeBar() { bar_->setGeometry(0, 0, width(), barHeight()); }

void TabStripView::resizeEvent(QResizeEvent*) { placeBar(); }

void TabStripView::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionTabWidgetFrame option;
  option.initFrom(this);
  option.rect = rect().adjusted(0, barHeight() - 1, 0, 0);
  option.tabBarSize = bar_->sizeHint();
  option.shape = QTabBar::RoundedNorth;
  option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

}  // namespace quaverly::ui
