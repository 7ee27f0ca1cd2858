// Texts read back from the screen are never cut so that they read as another
// value: names show whole (in a narrower or smaller face where their place is
// narrow), numbers that cannot fit end in an ellipsis with the whole number in
// the tool tip, the rest buttons show their whole faces, and the envelope
// labels keep clear of their boxes.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QToolTip>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "model/note_table.h"
#include "ui/control_binding.h"
#include "ui/fitted_font.h"
#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

bool isInk(QRgb pixel) { return qGray(pixel) < 110; }

QRect inkBounds(const QImage& image, const QRect& within) {
  QRect bounds;
  const QRect area = within & image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (isInk(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

QRect inkBounds(const QImage& image) { return inkBounds(image, image.rect()); }

// The ink of a text set in a font with nothing around to cut it.
QRect inkOfWholeText(const QFont& font, const QString& text, qreal devicePixelRatio) {
  const QSize size(800, 200);
  QImage image(size * devicePixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(20, 100), text);
  painter.end();
  return inkBounds(image);
}

// Shown whole: the ink on screen is as wide and as tall as the ink of the
// whole text in the font the screen used, and stays off the place's side edges.
void expectWhole(const QImage& shown, const QRect& place, const QFont& font, const QString& text) {
  const QRect ink = inkBounds(shown, place);
  const QRect whole = inkOfWholeText(font, text, shown.devicePixelRatio());
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.width(), whole.width(), 1) << "shown " << ink.width() << " px of " << whole.width();
  EXPECT_NEAR(ink.height(), whole.height(), 1);
  EXPECT_GT(ink.left(), place.left());
  EXPECT_LT(ink.right(), place.right());
  EXPECT_GE(font.pointSizeF(), kLegiblePoints);
}

// Every note and rest name (and the clef's) the program writes into row 0.
std::vector<std::string> everyName() {
  std::vector<std::string> names{"Clef"};
  for (int i = kFirstPitch; i <= kLastRest; ++i) names.push_back(noteTable().names[std::size_t(i)]);
  return names;
}

TEST(FittedFont, ATextIsSetNarrowerThenSmallerButNeverBelowLegible) {
  QFont desktop = QApplication::font();
  desktop.setPointSizeF(8.25);
  const qreal natural = QFontMetricsF(desktop).horizontalAdvance("1/32 R");
  struct Case {
    qreal width;
    bool same, fits;
  };
  const Case cases[] = {{natural + 1, true, true}, {natural * 0.8, false, true}, {natural * 0.7, false, true},
                        {4, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const FittedFont fitted = fitTextToWidth(desktop, "1/32 R", c.width);
    EXPECT_EQ(fitted.font == desktop, c.same);
    EXPECT_EQ(fitted.fits, c.fits);
    EXPECT_EQ(QFontMetricsF(fitted.font).horizontalAdvance("1/32 R") <= c.width, c.fits);
    EXPECT_GE(fitted.font.pointSizeF(), kLegiblePoints);
    EXPECT_EQ(QFontInfo(fitted.font).family(), QFontInfo(desktop).family());
  }
}

TEST_F(WindowTest, EveryNameInTheHeaderRowShowsWholeInEveryColumnWidth) {
  const std::vector<std::string> names = everyName();
  Grid& grid = form->trackGrids(1);
  const int widths[] = {412, 547, 620, 727};
  grid.setCols(int(names.size() * std::size(widths)));
  int col = 0;
  for (int width : widths)
    for (const std::string& name : names) {
      grid.setColWidth(col, width);
      grid.setTextAt(0, col++, name);
    }
  grid.setRow(8);  // the current cell's frame away from the names
  GridView* view = gridView(1);
  for (int c = 0; c < grid.Cols(); ++c) {
    SCOPED_TRACE(std::string(grid.textAt(0, c)) + " in " + std::to_string(grid.ColWidth(c)) + " twips");
    view->ensureColumnVisible(c);
    const QImage cell = view->viewport()->grab(view->cellRect(0, c)).toImage();
    const qreal dpr = cell.devicePixelRatio();
    // The cell less its edge line on the right.
    const QRect place(0, 0, cell.width() - int(std::ceil(dpr)), cell.height() - int(std::ceil(dpr)));
    expectWhole(cell, place, view->textFont(0, c), QString::fromStdString(grid.textAt(0, c)));
  }
}

// The ink columns of a text, in runs left to right.
std::vector<QRect> inkRuns(const QImage& image, const QRect& place) {
  std::vector<QRect> runs;
  for (int x = place.left(); x <= place.right(); ++x) {
    const QRect column = inkBounds(image, QRect(x, place.top(), 1, place.height()));
    if (column.isEmpty()) continue;
    if (!runs.empty() && runs.back().right() == x - 1)
      runs.back() |= column;
    else
      runs.push_back(column);
  }
  return runs;
}

// An ellipsis: the text ends in three dots standing on its baseline.
bool endsInEllipsis(const QImage& image, const QRect& place) {
  const std::vector<QRect> runs = inkRuns(image, place);
  const QRect ink = inkBounds(image, place);
  if (runs.size() < 4) return false;
  for (std::size_t i = runs.size() - 3; i < runs.size(); ++i)
    if (runs[i].height() > ink.height() / 3 || runs[i].bottom() < ink.bottom() - 1) return false;
  return true;
}

TEST_F(WindowTest, NumbersThatCannotFitEndInAnEllipsisAndTheToolTipHoldsThemWhole) {
  struct Case {
    int row;
    const char* text;
    bool fits;
  };
  const Case cases[] = {
      {3, "0.125", false},      {5, "116.54094", false}, {5, "16744.03618", false}, {4, "16000", false},
      {3, "1", true},           {4, "70", true},         {8, "a long other text", false},
  };
  Grid& grid = form->trackGrids(1);
  grid.setCols(1 + int(std::size(cases)));
  for (int c = 1; c <= int(std::size(cases)); ++c) {
    grid.setColWidth(c, 412);
    grid.setTextAt(cases[c - 1].row, c, cases[c - 1].text);
  }
  grid.setRow(0);
  grid.setCol(0);  // the current cell's frame away from the numbers
  grid.setRowHeight(1, 240);  // every row in sight without a picture
  grid.setRowHeight(2, 240);
  GridView* view = gridView(1);
  for (int c = 1; c <= int(std::size(cases)); ++c) {
    const Case& k = cases[c - 1];
    SCOPED_TRACE(k.text);
    view->ensureColumnVisible(c);
    const QRect rect = view->cellRect(k.row, c);
    const QImage cell = view->viewport()->grab(rect).toImage();
    const qreal dpr = cell.devicePixelRatio();
    const QRect place(0, 0, cell.width() - int(std::ceil(dpr)), cell.height() - int(std::ceil(dpr)));
    // Nothing runs into the edge, as a cut text would.
    const QRect ink = inkBounds(cell, place);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LT(ink.right(), place.right());
    if (k.fits) {
      expectWhole(cell, place, view->textFont(k.row, c), k.text);
    } else {
      EXPECT_TRUE(endsInEllipsis(cell, place));
    }

    QHelpEvent tip(QEvent::ToolTip, rect.center(), view->viewport()->mapToGlobal(rect.center()));
    QApplication::sendEvent(view->viewport(), &tip);
    EXPECT_EQ(QToolTip::text(), QString(k.text));
    QToolTip::hideText();
  }
}

TEST_F(WindowTest, TheSelectedNoteNameShowsWholeOnOneLine) {
  auto* label = widget<QLabel>("selectedNoteName");
  for (const std::string& name : everyName()) {
    SCOPED_TRACE(name);
    form->selectedNoteName.setCaption(name);
    const QImage shown = label->grab().toImage();
    const QRect place(0, 0, shown.width(), shown.height());
    // The place's edges are the label's own: ink may reach them but not be cut.
    const QRect ink = inkBounds(shown, place);
    const QRect whole = inkOfWholeText(label->font(), QString::fromStdString(name), shown.devicePixelRatio());
    EXPECT_NEAR(ink.width(), whole.width(), 1);
    EXPECT_NEAR(ink.height(), whole.height(), 1);
    EXPECT_GE(label->font().pointSizeF(), smallestLegiblePoints(fontFor({true, 18})));
    EXPECT_TRUE(label->font().bold());
  }
}

TEST_F(WindowTest, EveryRestButtonShowsItsWholeFace) {
  for (Button* button : form->restButtons()) {
    SCOPED_TRACE(button->name());
    QWidget* shown = widget(button->name().c_str());
    const QImage image = shown->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    // Inside the button's bevel.
    const int bevel = int(std::ceil(2 * dpr));
    const QRect inside = image.rect().adjusted(bevel, bevel, -bevel, -bevel);
    const QRect ink = inkBounds(image, inside);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.top(), inside.top());
    EXPECT_LT(ink.bottom(), inside.bottom());
    const QImage face = assets::picturePixmap(button->picture(), dpr).toImage();
    EXPECT_NEAR(ink.height(), inkBounds(face).height(), 1);
  }
}

TEST_F(WindowTest, TheEnvelopeLabelsStandClearOfTheirBoxes) {
  const char* const pairs[][2] = {
      {"defaultAttackLabel", "defaultAttackBox"},
      {"defaultReleaseLabel", "defaultReleaseBox"},
      {"defaultMiscLabel", "defaultMiscBox"},
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair[0]);
    auto* label = widget<QLabel>(pair[0]);
    QWidget* box = widget(pair[1]);
    const QImage shown = label->grab().toImage();
    const QRect ink = inkBounds(shown);
    ASSERT_FALSE(ink.isEmpty());
    expectWhole(shown, shown.rect().adjusted(-1, -1, 1, 1), label->font(), label->text());
    // The label ends before its box, and at least three pixels of ground lie
    // between the caption's last ink and the box.
    EXPECT_LT(label->geometry().right() + 1, box->x());
    const int inkRight = label->x() + int(ink.right() / shown.devicePixelRatio());
    EXPECT_LT(inkRight + 3, box->x()) << "caption ends at " << inkRight << ", box starts at " << box->x();
  }
}

}  // namespace
}  // namespace quaverly::ui::testing
