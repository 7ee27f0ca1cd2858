#pragma once
// What every control of the window shares: a name, a place in twips inside its
// container, visibility, enabled state, a font, and an event for views.
#include <string>

#include "model/controls/signal.h"

namespace quaverly {

enum class Alignment { Left, Right, Center };

struct FontChoice {
  bool bold = false;
  double points = 8.25;  // the desktop's default dialog font size
  friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

class Control {
 public:
  explicit Control(std::string name) : name_(std::move(name)) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::string& name() const { return name_; }

  // Position and size in twips, relative to the container (or the window's client area).
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void setLeft(int v) { Move(v, top_, width_, height_); }
  void setTop(int v) { Move(left_, v, width_, height_); }
  void setWidth(int v) { Move(left_, top_, v, height_); }
  void setHeight(int v) { Move(left_, top_, width_, v); }
  void Move(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left, top_ = top, width_ = width, height_ = height;
    changed();
  }

  bool Visible() const { return visible_; }
  void setVisible(bool v) { set(visible_, v); }
  bool Enabled() const { return enabled_; }
  void setEnabled(bool v) { set(enabled_, v); }

  const FontChoice& font() const { return font_; }
  void setFont(FontChoice f) { set(font_, f); }

  // The frame that holds the control; null for the window's client area.
  Control* container() const { return container_; }
  void setContainer(Control* c) { container_ = c; }

  // Raised on any change of what a view shows of the control.
  Signal<> changed;

 protected:
  template <typename T>
  void set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    changed();
  }

 private:
  std::string name_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  FontChoice font_;
  Control* container_ = nullptr;
};

}  // namespace quaverly
