#pragma once
// The window's simple controls as models: views draw them and push user input
// in through the methods named "user...", which raise the same events the
// program's own changes raise.
#include <string>

#include "model/controls/colour.h"
#include "model/controls/control.h"
#include "model/controls/picture.h"

namespace quaverly {

class Frame : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string c) { set(caption_, c); }

 private:
  std::string caption_;
};

class Label : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string c) { set(caption_, c); }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { set(alignment_, a); }

 private:
  std::string caption_;
  Alignment alignment_ = Alignment::Left;
};

class Line : public Control {
 public:
  using Control::Control;
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  void setPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    changed();
  }

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

class TextBox : public Control {
 public:
  using Control::Control;
  const std::string& Text() const { return text_; }
  // Raises Change when the text differs from what it was.
  void setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    changed();
    Change();
  }
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool m) { set(multiLine_, m); }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { set(alignment_, a); }

  // User input from a view.
  void userEdit(std::string t) { setText(std::move(t)); }
  // A key typed: keyAscii 13 is Enter. Handlers see it before the text changes.
  void userKeyPress(int keyAscii) { KeyPress(keyAscii); }
  void userLostFocus() { LostFocus(); }

  Signal<> Change;
  Signal<int> KeyPress;
  Signal<> LostFocus;

 private:
  std::string text_;
  bool multiLine_ = false;
  Alignment alignment_ = Alignment::Left;
};

class Button : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string c) { set(caption_, c); }
  // A graphical button shows its picture instead of (or with) a caption.
  const Picture& picture() const { return picture_; }
  void setPicture(Picture p) { set(picture_, p); }
  // A button takes the keyboard focus when clicked; views commit the focused box first.
  bool takesFocus() const { return true; }

  void userClick() {
    if (Enabled()) Click();
  }
  Signal<> Click;

 private:
  std::string caption_;
  Picture picture_;
};

class Image : public Control {
 public:
  using Control::Control;
  const Picture& picture() const { return picture_; }
  void setPicture(Picture p) { set(picture_, p); }
  bool stretch() const { return stretch_; }
  void setStretch(bool s) { set(stretch_, s); }

  // Positions are in twips of the image's area, measured from its top-left.
  void userMouseMove(int button, int shift, float x, float y) { MouseMove(button, shift, x, y); }
  void userClick() {
    if (Enabled()) Click();
  }
  Signal<int, int, float, float> MouseMove;
  Signal<> Click;

 private:
  Picture picture_;
  bool stretch_ = false;
};

// A vertical scroll bar. Min is the value at the top end, Max at the bottom.
class ScrollBar : public Control {
 public:
  using Control::Control;
  int Value() const { return value_; }
  // Raises Change when the value differs from what it was.
  void setValue(int v) {
    v = clampToRange(v);
    if (v == value_) return;
    value_ = v;
    changed();
    Change();
  }
  int Min() const { return min_; }
  int Max() const { return max_; }
  void setRange(int min, int max) {
    min_ = min, max_ = max;
    value_ = clampToRange(value_);
    changed();
  }
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  void setSteps(int smallChange, int largeChange) {
    smallChange_ = smallChange, largeChange_ = largeChange;
    changed();
  }

  void userSetValue(int v) { setValue(v); }
  Signal<> Change;

 private:
  int clampToRange(int v) const {
    const int lo = min_ < max_ ? min_ : max_;
    const int hi = min_ < max_ ? max_ : min_;
    return v < lo ? lo : (v > hi ? hi : v);
  }
  int value_ = 0;
  int min_ = 0, max_ = 32767;
  int smallChange_ = 1, largeChange_ = 1;
};

// The desktop's standard key for a menu item, which the view turns into the
// desktop's own key sequence.
enum class StandardKey { None, Undo, Redo };

class MenuItem : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string c) { set(caption_, c); }
  bool separator() const { return caption_ == "-"; }
  StandardKey shortcut() const { return shortcut_; }
  void setShortcut(StandardKey key) { set(shortcut_, key); }
  void userClick() {
    if (Enabled()) Click();
  }
  Signal<> Click;

 private:
  std::string caption_;
  StandardKey shortcut_ = StandardKey::None;
};

// A top-level window. Width and Height are outer sizes in twips.
class Window : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string c) { set(caption_, c); }
  Colour BackColor() const { return back_; }
  void setBackColor(Colour c) { set(back_, c); }
  // The width of the frame around the client area on each side, and the
  // height of the title and menu bars, as the desktop draws them.
  int borderWidth() const { return border_; }
  int captionHeight() const { return captionHeight_; }
  void setFrameMetrics(int border, int captionHeight) {
    border_ = border, captionHeight_ = captionHeight;
    changed();
  }
  int clientWidth() const { return Width() - 2 * border_; }
  int clientHeight() const { return Height() - captionHeight_ - border_; }

  void Show() { setVisible(true); }
  void Hide() { setVisible(false); }

  // The user resized the window to these outer sizes.
  void userResize(int width, int height) {
    setWidth(width);
    setHeight(height);
    Resize();
  }
  void userClose() { Unload(); }
  Signal<> Resize;
  Signal<> Unload;

 private:
  std::string caption_;
  Colour back_;
  int border_ = 60;
  int captionHeight_ = 600;
};

}  // namespace quaverly
