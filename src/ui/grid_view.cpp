#include "ui/grid_view.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "ui/control_binding.h"
#include "ui/input_codes.h"
#include "ui/signal_link.h"
#include "ui/sparing_scroll_bar.h"

namespace quaverly::ui {

namespace {

const QColor kEmptyGround(0x80, 0x80, 0x80);  // the area right of the last column
const QColor kCellGround(Qt::white);
const QColor kCellText(Qt::black);
const QColor kGridLine(0xC0, 0xC0, 0xC0);
constexpr int kTextPadding = 2;
constexpr int kNamePadding = 1;  // names are set to fit their columns, so they may come closer to the edges

// Where a cell's text goes: inside its padding, left of the cell's edge line.
QRect textArea(const QRect& cell, bool name) {
  const int padding = name ? kNamePadding : kTextPadding;
  return cell.adjusted(padding, 0, -padding - 1, 0);
}

// A scroll area lays out its bars and viewport again after every change of a
// range, which repaints the whole area, bars and all. Only a bar that comes or
// goes needs that; any other change of the range is made without telling the
// area, once a value the new range would cut is moved within it the usual way.
void setRangeQuietly(QScrollBar* bar, int maximum) {
  const bool neededBefore = bar->maximum() > bar->minimum(), neededAfter = maximum > 0;
  if (neededBefore != neededAfter || bar->minimum() != 0) {
    bar->setRange(0, maximum);
    return;
  }
  if (bar->value() > maximum) bar->setValue(maximum);
  const QSignalBlocker quiet(bar);
  bar->setRange(0, maximum);
}

}  // namespace

GridView::GridView(std::shared_ptr<Grid> model, const QtPictures& pictures, TwipScale scale, QWidget* parent)
    : QAbstractScrollArea(parent),
      model_(std::move(model)),
      pictures_(pictures),
      scale_(scale),
      edges_(model_.get(), scale.pxPerTwip()) {
  setObjectName(QString::fromStdString(model_->name()));
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::StyledPanel);
  // The grids of a score lie one over the other; the one in front fills its
  // whole place, so that nothing under it is painted again with it.
  setAutoFillBackground(true);
  setHorizontalScrollBar(new SparingScrollBar(Qt::Horizontal));
  setVerticalScrollBar(new SparingScrollBar(Qt::Vertical));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  rebuildRows();
  watchModel();
  updateScrollBars();
  // Last: a grid that is already visible shows the view at once, and the
  // view lays out and paints its rows from then on.
  followControl(this, *model_, scale);
}

void GridView::watchModel() {
  Grid& g = *model_;
  connections_.push_back(g.colsChanged.connect([this](int oldCols, int newCols) {
    edges_.invalidate();
    updateScrollBars();
    updateColumnsFrom(std::min(oldCols, newCols));
  }));
  connections_.push_back(g.colWidthsChanged.connect([this](int c0, int) {
    edges_.invalidate();
    updateScrollBars();
    updateColumnsFrom(c0);
  }));
  connections_.push_back(
      g.cellsChanged.connect([this](int r0, int c0, int r1, int c1) { updateCells(r0, c0, r1, c1); }));
  connections_.push_back(g.rowHeightChanged.connect([this](int) {
    rebuildRows();
    updateScrollBars();
    viewport()->update();
  }));
  connections_.push_back(g.currentChanged.connect([this] {
    if (!dragging_) ensureColumnVisible(model_->ColSel());
    viewport()->update();
  }));
  connections_.push_back(g.reset.connect([this] {
    edges_.invalidate();
    rebuildRows();
    updateScrollBars();
    viewport()->update();
  }));
}

void GridView::detach() {
  connections_.clear();
  dragging_ = false;
  hide();
}

void GridView::rebuildRows() {
  const int rows = model_->Rows();
  rowTops_.assign(static_cast<std::size_t>(rows) + 1, 0);
  rowHeights_.assign(static_cast<std::size_t>(rows), 0);
  long long twips = 0;
  for (int r = 0; r < rows; ++r) {
    twips += std::max(model_->RowHeight(r), 0);
    rowTops_[static_cast<std::size_t>(r) + 1] = scale_.px(static_cast<double>(twips));
    rowHeights_[static_cast<std::size_t>(r)] = rowTops_[static_cast<std::size_t>(r) + 1] - rowTops_[static_cast<std::size_t>(r)];
  }
}

int GridView::fixedHeight() const {
  const int fixed = std::min(model_->FixedRows(), model_->Rows());
  return rowTops_[static_cast<std::size_t>(std::max(fixed, 0))];
}

int GridView::contentHeight() const { return rowTops_.back(); }

int GridView::rowTop(int row) const {
  const int top = rowTops_[static_cast<std::size_t>(row)];
  return row < model_->FixedRows() ? top : top - verticalScrollBar()->value();
}

void GridView::updateScrollBars() {
  const QSize vp = viewport()->size();
  QScrollBar* h = horizontalScrollBar();
  setRangeQuietly(h, std::max(0, edges_.totalWidth() - vp.width()));
  h->setPageStep(std::max(1, vp.width()));
  h->setSingleStep(std::max(1, scale_.px(412)));
  QScrollBar* v = verticalScrollBar();
  setRangeQuietly(v, std::max(0, contentHeight() - vp.height()));
  v->setPageStep(std::max(1, vp.height() - fixedHeight()));
  v->setSingleStep(std::max(1, scale_.px(Grid::kDefaultRowHeight)));
}

void GridView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

void GridView::scrollContentsBy(int, int) { viewport()->update(); }

void GridView::updateColumnsFrom(int col) {
  const int x = edges_.left(col) - horizontalScrollBar()->value();
  const QRect vp = viewport()->rect();
  if (x < vp.width()) viewport()->update(QRect(std::max(x, 0), 0, vp.width() - std::max(x, 0), vp.height()));
}

void GridView::updateCells(int r0, int c0, int r1, int c1) {
  if (model_->Rows() == 0) return;
  r0 = std::clamp(r0, 0, model_->Rows() - 1);
  r1 = std::clamp(r1, r0, model_->Rows() - 1);
  const int h = horizontalScrollBar()->value();
  const QRect vp = viewport()->rect();
  const QRect changed(QPoint(edges_.left(c0) - h, rowTop(r0)), QPoint(edges_.right(c1) - h - 1, rowBottom(r1) - 1));
  const QRect visible = changed & vp;
  if (!visible.isEmpty()) viewport()->update(visible);
}

int GridView::firstVisibleColumn() const {
  const int c = edges_.columnAt(horizontalScrollBar()->value());
  return c < 0 ? 0 : c;
}

void GridView::ensureColumnVisible(int col) {
  if (col < 0 || col >= model_->Cols()) return;
  QScrollBar* h = horizontalScrollBar();
  updateScrollBars();
  const int left = edges_.left(col), right = edges_.right(col);
  const int width = viewport()->width();
  if (left < h->value())
    h->setValue(left);
  else if (right > h->value() + width)
    h->setValue(std::min(left, right - width));
}

QRect GridView::cellRect(int row, int col) const {
  if (row < 0 || row >= model_->Rows()) return {};
  const int h = horizontalScrollBar()->value();
  return QRect(edges_.left(col) - h, rowTop(row), edges_.right(col) - edges_.left(col),
               rowHeights_[static_cast<std::size_t>(row)]);
}

GridView::Hit GridView::hitTest(QPoint p) const {
  Hit hit;
  hit.col = edges_.columnAt(p.x() + horizontalScrollBar()->value());
  for (int r = 0; r < model_->Rows(); ++r) {
    // A scrolled row hidden under the fixed row cannot be hit there.
    if (r >= model_->FixedRows() && p.y() < fixedHeight()) continue;
    if (p.y() >= rowTop(r) && p.y() < rowBottom(r)) {
      hit.row = r;
      break;
    }
  }
  if (hit.row < 0 || hit.col < 0) return {};
  return hit;
}

int GridView::columnNear(int x) const {
  if (model_->Cols() == 0) return -1;
  const int content = x + horizontalScrollBar()->value();
  if (content < 0) return 0;
  if (content >= edges_.totalWidth()) return model_->Cols() - 1;
  return edges_.columnAt(content);
}

void GridView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect dirty = event->rect();
  painter.fillRect(dirty, kEmptyGround);
  if (model_->Cols() == 0) return;
  painter.setFont(font());

  const int h = horizontalScrollBar()->value();
  const int width = viewport()->width();
  const int first = firstVisibleColumn();
  int last = first;
  while (last + 1 < model_->Cols() && edges_.left(last + 1) - h < width) ++last;

  const int fixedRows = model_->FixedRows();
  const QRect scrolled(0, fixedHeight(), width, viewport()->height() - fixedHeight());
  for (int r = 0; r < model_->Rows(); ++r) {
    const bool fixed = r < fixedRows;
    painter.setClipRect(fixed ? dirty : (dirty & scrolled));
    for (int c = first; c <= last; ++c) {
      const QRect cell = cellRect(r, c);
      if (cell.intersects(dirty)) paintCell(painter, r, c, cell);
    }
  }
  paintSelection(painter, first, last);
}

void GridView::paintCell(QPainter& painter, int row, int col, const QRect& rect) {
  const bool fixed = row < model_->FixedRows();
  QColor ground = palette().color(QPalette::Button);
  if (!fixed) {
    const Colour back = model_->backColorAt(row, col);
    switch (back.kind) {
      case Colour::Kind::Default: ground = kCellGround; break;
      case Colour::Kind::Rgb: ground = QColor(back.r, back.g, back.b); break;
      case Colour::Kind::ActiveTitleBar: ground = palette().color(QPalette::Active, QPalette::Highlight); break;
    }
  }
  painter.fillRect(rect, ground);

  const Picture picture = model_->pictureAt(row, col);
  if (!picture.empty()) {
    // At its own size from the cell's top-left corner, pixel for pixel, so
    // that neighbouring columns join into one staff with crisp lines; a
    // slice is drawn no taller than the row.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    pictures_.drawPixelExact(painter, picture, rect.topLeft(), scale_.pxPerTwip() * 15.0);
    painter.restore();
  }

  const QString text = QString::fromStdString(model_->textAt(row, col));
  if (!text.isEmpty()) {
    const QRect textRect = textArea(rect, fixed);
    painter.setPen(fixed ? palette().color(QPalette::ButtonText) : kCellText);
    // A name is short and read whole: in a narrow column it is set narrower or
    // smaller. Any other text that cannot fit ends in an ellipsis, so that it
    // never reads as a shorter value; the tool tip holds it whole.
    const NameLook* name = fixed ? &nameLook(text, textRect.width()) : nullptr;
    const LaidOutText& laid = name ? name->text : laidOut(text);
    if (name) painter.setFont(name->fitted.font);
    const bool whole = name ? name->fitted.fits : laid.roundedWidth() <= textRect.width();
    if (whole && laid.height() <= rect.height()) {
      laid.draw(painter, textRect, fixed);
    } else {
      painter.save();
      painter.setClipRect(rect, Qt::IntersectClip);
      const QString shown = whole ? text : painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width());
      painter.drawText(textRect, (fixed ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
                       shown);
      painter.restore();
    }
    if (name) painter.setFont(font());
  }

  // The edge lines: the cell's own last column and row, one logical pixel wide.
  const QColor line = fixed ? palette().color(QPalette::Dark) : kGridLine;
  painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), line);
  painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), line);
}

const GridView::NameLook& GridView::nameLook(const QString& name, int width) const {
  const QPair<QString, int> key(name, width);
  auto found = nameLooks_.constFind(key);
  if (found == nameLooks_.constEnd()) {
    const FittedFont fitted = fitTextToWidth(font(), name, width);
    found = nameLooks_.insert(key, NameLook{fitted, LaidOutText(name, fitted.font)});
  }
  return *found;
}

const LaidOutText& GridView::laidOut(const QString& text) const {
  // Other texts may all differ; the store is emptied before it grows large.
  constexpr qsizetype kMostTexts = 4096;
  auto found = texts_.constFind(text);
  if (found == texts_.constEnd()) {
    if (texts_.size() >= kMostTexts) texts_.clear();
    found = texts_.insert(text, LaidOutText(text, font()));
  }
  return *found;
}

QFont GridView::textFont(int row, int col) const {
  if (row >= model_->FixedRows()) return font();
  return nameLook(QString::fromStdString(model_->textAt(row, col)), textArea(cellRect(row, col), true).width())
      .fitted.font;
}

void GridView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    nameLooks_.clear();
    texts_.clear();
  }
  QAbstractScrollArea::changeEvent(event);
}

void GridView::paintSelection(QPainter& painter, int firstCol, int lastCol) {
  const int row = dragging_ ? dragStart_.row : model_->Row();
  const int a = dragging_ ? dragStart_.col : model_->Col();
  const int b = dragging_ ? dragEnd_ : model_->ColSel();
  if (row < 0 || row >= model_->Rows()) return;
  const QRect vp = viewport()->rect();
  painter.setClipRect(row < model_->FixedRows() ? vp : QRect(0, fixedHeight(), vp.width(), vp.height() - fixedHeight()));
  if (a != b) {
    QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    highlight.setAlpha(96);
    for (int c = std::max(std::min(a, b), firstCol); c <= std::min(std::max(a, b), lastCol); ++c)
      painter.fillRect(cellRect(row, c), highlight);
  }
  if (a >= firstCol && a <= lastCol) {
    QPen pen(palette().color(QPalette::Text));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(cellRect(row, a).adjusted(1, 1, -2, -2));
  }
}

void GridView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const Hit hit = hitTest(event->position().toPoint());
  if (hit.row < 0) return;
  dragging_ = true;
  dragStart_ = hit;
  dragEnd_ = hit.col;
  viewport()->update();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void GridView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  const int x = event->position().toPoint().x();
  // Past either edge the view follows the pointer.
  QScrollBar* h = horizontalScrollBar();
  if (x > viewport()->width())
    h->setValue(h->value() + (x - viewport()->width()));
  else if (x < 0)
    h->setValue(h->value() + x);
  const int col = columnNear(std::clamp(x, 0, std::max(viewport()->width() - 1, 0)));
  if (col >= 0 && col != dragEnd_) {
    dragEnd_ = col;
    viewport()->update();
  }
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  const int x = event->position().toPoint().x();
  const int col = columnNear(std::clamp(x, 0, std::max(viewport()->width() - 1, 0)));
  if (col >= 0) dragEnd_ = col;
  dragging_ = false;
  viewport()->update();
  if (dragEnd_ == dragStart_.col)
    model_->userClick(dragStart_.row, dragStart_.col);
  else
    model_->userDrag(dragStart_.row, dragStart_.col, dragEnd_);
}

void GridView::moveCurrent(int row, int col) {
  if (model_->Cols() == 0) return;
  model_->setRow(std::clamp(row, 0, model_->Rows() - 1));
  model_->setCol(std::clamp(col, 0, model_->Cols() - 1));
  ensureColumnVisible(model_->Col());
}

void GridView::keyPressEvent(QKeyEvent* event) {
  const int code = keyCode(event->key());
  if (code != 0) model_->userKeyDown(code, shiftMask(event->modifiers()));
  const int row = model_->Row(), col = model_->Col();
  switch (event->key()) {
    case Qt::Key_Left: moveCurrent(row, col - 1); break;
    case Qt::Key_Right: moveCurrent(row, col + 1); break;
    case Qt::Key_Up: moveCurrent(row - 1, col); break;
    case Qt::Key_Down: moveCurrent(row + 1, col); break;
    case Qt::Key_Home: moveCurrent(row, 0); break;
    case Qt::Key_End: moveCurrent(row, model_->Cols() - 1); break;
    default: event->ignore(); return;
  }
}

void GridView::wheelEvent(QWheelEvent* event) {
  // A track runs sideways: Shift turns the wheel into sideways scrolling.
  if (event->modifiers() & Qt::ShiftModifier) {
    QApplication::sendEvent(horizontalScrollBar(), event);
    return;
  }
  QAbstractScrollArea::wheelEvent(event);
}

bool GridView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // Narrow columns clip their texts; the tip shows the whole text.
    const auto* help = static_cast<QHelpEvent*>(event);
    const Hit hit = hitTest(help->pos());
    const QString text = hit.row >= 0 ? QString::fromStdString(model_->textAt(hit.row, hit.col)) : QString();
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), text, viewport(), cellRect(hit.row, hit.col));
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace quaverly::ui
