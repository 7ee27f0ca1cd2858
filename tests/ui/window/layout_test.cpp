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
    EXPECT_EQ(form->trackTabs.Width(), outer - 360);
    EXPECT_EQ(form->keyboard.Left(), form->trackTabs.Width() / 2 - 5700);
    EXPECT_EQ(form->trackGrids(1).Width(), form->trackTabs.Width() - 240);
    EXPECT_EQ(widget("trackTabs")->width(), s.px(form->trackTabs.Width()));
    EXPECT_EQ(widget("keyboard")->x(), s.px(form->keyboard.Left()));
    EXPECT_EQ(gridView(1)->width(), s.px(form->trackGrids(1).Width()));
    // The frames below the keyboard stay where they are.
    EXPECT_EQ(widget("notesFrame")->geometry(), QRect(584, 400, 201, 233));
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
  form->frequencyBox.setVisible(false);
  form->frequencyLabel.setVisible(false);
  form->deleteTrackButton.setEnabled(false);
  form->selectedNoteName.setCaption("C# 4");
  form->addTrackButton.Move(240, 360, 1000, 495);
  EXPECT_FALSE(widget("frequencyBox")->isVisible());
  EXPECT_FALSE(widget("frequencyLabel")->isVisible());
  EXPECT_FALSE(widget("deleteTrackButton")->isEnabled());
  EXPECT_EQ(widget<QLabel>("selectedNoteName")->text(), "C# 4");
  EXPECT_EQ(widget("addTrackButton")->geometry(), QRect(16, 24, 67, 33));
  form->frequencyBox.setVisible(true);
  EXPECT_TRUE(widget("frequencyBox")->isVisible());
}

}  // namespace
}  // namespace quaverly::ui::testing
