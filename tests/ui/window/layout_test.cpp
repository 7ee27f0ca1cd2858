// Resizing the window tells the model its outer width, which runs the layout
// rule; the views follow the moved and widened controls.
#include <QLabel>
#include <QMenuBar>

#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

TEST_F(WindowTest, AResizeRunsTheLayoutRuleAndTheViewsFollow) {
  const TwipScale s(96);
  for (int clientWidthPx : {900, 700, 792, 1200}) {
    SCOPED_TRACE(clientWidthPx);
    view->resize(clientWidthPx, view->height());
    const int outer = clientWidthPx * 15 + 2 * form->window.borderWidth();
    EXPECT_EQ(form->window.Width(), outer);
    EXPECT_EQ(form->TS1.Width(), outer - 360);
    EXPECT_EQ(form->Image1.Left(), form->TS1.Width() / 2 - 5700);
    EXPECT_EQ(form->MSF1(1).Width(), form->TS1.Width() - 240);
    EXPECT_EQ(widget("TS1")->width(), s.px(form->TS1.Width()));
    EXPECT_EQ(widget("Image1")->x(), s.px(form->Image1.Left()));
    EXPECT_EQ(gridView(1)->width(), s.px(form->MSF1(1).Width()));
    // The frames below the keyboard stay where they are.
    EXPECT_EQ(widget("Frame1")->geometry(), QRect(584, 400, 201, 233));
  }
}

TEST_F(WindowTest, TheFrameMetricsComeFromTheRealWindow) {
  const FrameTwips frame = view->frame();
  EXPECT_EQ(form->window.borderWidth(), frame.border);
  EXPECT_EQ(form->window.captionHeight(), frame.titleBar + TwipScale(96).twipsRounded(view->menuBar()->height()));
  // So the client area is the designed one.
  EXPECT_EQ(form->window.clientWidth(), 11880);
  EXPECT_EQ(form->window.clientHeight(), 9630);
}

TEST_F(WindowTest, ControlsFollowTheirModelsVisibilityEnabledStateAndText) {
  form->Text3.setVisible(false);
  form->Label5.setVisible(false);
  form->Command5.setEnabled(false);
  form->Label8.setCaption("C# 4");
  form->Command4.Move(240, 360, 1000, 495);
  EXPECT_FALSE(widget("Text3")->isVisible());
  EXPECT_FALSE(widget("Label5")->isVisible());
  EXPECT_FALSE(widget("Command5")->isEnabled());
  EXPECT_EQ(widget<QLabel>("Label8")->text(), "C# 4");
  EXPECT_EQ(widget("Command4")->geometry(), QRect(16, 24, 67, 33));
  form->Text3.setVisible(true);
  EXPECT_TRUE(widget("Text3")->isVisible());
}

}  // namespace
}  // namespace quaverly::ui::testing
