#pragma once
// The view of one track grid. It paints only the columns in sight, finds
// columns through the grid's own prefix sums of their widths, and repaints
// just what the model says changed, so a track of 100,000 columns opens and
// scrolls like a short one. Row 0 stays fixed at the top; the rest scrolls.
//
// Input: a click on a cell is Grid::userClick(row, col); a drag across
// columns is Grid::userDrag(row, startCol, endCol) on release; keys go to
// Grid::userKeyDown (Delete is 46), and the arrow, Home and End keys move the
// current cell.
#include <QAbstractScrollArea>
#include <QHash>
#include <memory>
#include <vector>

#include "model/controls/grid.h"
#include "ui/column_edges.h"
#include "ui/fitted_font.h"
#include "ui/laid_out_text.h"
#include "ui/qt_pictures.h"
#include "ui/twip_scale.h"

namespace quaverly::ui {

class GridView : public QAbstractScrollArea {
 public:
  // The view keeps its grid alive, so that it may finish an event after the
  // grid has left the array.
  GridView(std::shared_ptr<Grid> model, const QtPictures& pictures, TwipScale scale, QWidget* parent);

  // Stops following the model, which has left the array; the view is deleted later.
  void detach();

  // A cell's rectangle in viewport coordinates, as it is drawn now.
  QRect cellRect(int row, int col) const;
  // The column scrolled to the left edge, and scrolling so that a column is in sight.
  int firstVisibleColumn() const;
  void ensureColumnVisible(int col);
  // The font a cell's text is drawn in: the grid's own, but for a name in the
  // header row the one that shows it whole in its column.
  QFont textFont(int row, int col) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // A second press within the double-click time arrives as a double click;
  // it begins a drag as any press does.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  struct Hit {
    int row = -1, col = -1;
  };
  void watchModel();
  void rebuildRows();
  void updateScrollBars();
  void updateColumnsFrom(int col);
  void updateCells(int r0, int c0, int r1, int c1);
  int rowTop(int row) const;  // in viewport coordinates
  int rowBottom(int row) const { return rowTop(row) + rowHeights_[static_cast<std::size_t>(row)]; }
  int fixedHeight() const;
  int contentHeight() const;
  Hit hitTest(QPoint p) const;
  int columnNear(int x) const;  // the column at viewport x, clamped to the first or last column
  void moveCurrent(int row, int col);
  void paintCell(QPainter& painter, int row, int col, const QRect& rect);
  void paintSelection(QPainter& painter, int firstCol, int lastCol);
  // A name in a text area this many pixels wide: the font it shows whole
  // in, and the name laid out in that font.
  struct NameLook {
    FittedFont fitted;
    LaidOutText text;
  };
  const NameLook& nameLook(const QString& name, int width) const;
  // Any other text, laid out in the grid's font.
  const LaidOutText& laidOut(const QString& text) const;

  const std::shared_ptr<Grid> model_;
  std::vector<Connection> connections_;
  const QtPictures& pictures_;
  TwipScale scale_;
  ColumnEdges edges_;
  std::vector<int> rowHeights_;  // in pixels
  std::vector<int> rowTops_;     // in content coordinates
  // A drag in progress: the cell pressed and the column under the pointer now.
  bool dragging_ = false;
  Hit dragStart_;
  int dragEnd_ = -1;
  // Names repeat over few column widths and other texts repeat too; each is
  // fitted and laid out once.
  mutable QHash<QPair<QString, int>, NameLook> nameLooks_;
  mutable QHash<QString, LaidOutText> texts_;
};

}  // namespace quaverly::ui
