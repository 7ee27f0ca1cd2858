#pragma once
// A window's controls as one constant table: for each control its kind (the
// type of the member it names), the frame that holds it, its place in twips,
// its caption and its font. The model walks the table to set its controls
// up; the views walk the same table to make a widget per control, in the
// table's order, which is the order the keyboard focus moves in.
#include <span>
#include <variant>

#include "model/controls/simple_controls.h"
#include "model/controls/tab_strip.h"

namespace quaverly {

// Left, top, width and height in twips inside the container; for a line,
// its two ends x1, y1, x2, y2.
struct Place {
  int left = 0, top = 0, width = 0, height = 0;
};

// What sets a control apart beyond its place, caption and font.
enum class Look {
  Plain,
  Stretched,     // a picture that fills its control
  MultiLine,     // a text box of several lines
  RightAligned,  // a caption or text against the right edge
  Centered,      // a caption or text in the middle
};

template <class Controls>
struct ControlEntry {
  using Member = std::variant<Frame Controls::*, Label Controls::*, TextBox Controls::*, Button Controls::*,
                              Image Controls::*, Line Controls::*, ScrollBar Controls::*, TabStrip Controls::*>;
  Member control;
  Frame Controls::*container = nullptr;  // null: the window's client area
  Place place;
  const char* caption = "";  // a text box's first text
  FontChoice font = {};
  Look look = Look::Plain;

  Alignment alignment() const {
    return look == Look::RightAligned ? Alignment::Right : look == Look::Centered ? Alignment::Center : Alignment::Left;
  }
};

// A menu of the menu bar (no menu above it) or an item of a menu.
template <class Controls>
struct MenuEntry {
  MenuItem Controls::*item;
  MenuItem Controls::*menu;  // null for a menu of the bar
  const char* caption;       // "-" is a separator
  StandardKey shortcut = StandardKey::None;
};

namespace control_table_detail {

inline void setUp(Control& c, const Place& p, const FontChoice& font) {
  c.Move(p.left, p.top, p.width, p.height);
  c.setFont(font);
}
template <class Entry>
void setUp(Frame& c, const Entry& s) {
  setUp(c, s.place, s.font);
  c.setCaption(s.caption);
}
template <class Entry>
void setUp(Label& c, const Entry& s) {
  setUp(c, s.place, s.font);
  c.setCaption(s.caption);
  c.setAlignment(s.alignment());
}
template <class Entry>
void setUp(TextBox& c, const Entry& s) {
  setUp(c, s.place, s.font);
  c.setText(s.caption);
  c.setAlignment(s.alignment());
  c.setMultiLine(s.look == Look::MultiLine);
}
template <class Entry>
void setUp(Button& c, const Entry& s) {
  setUp(c, s.place, s.font);
  c.setCaption(s.caption);
}
template <class Entry>
void setUp(Image& c, const Entry& s) {
  setUp(c, s.place, s.font);
  c.setStretch(s.look == Look::Stretched);
}
template <class Entry>
void setUp(Line& c, const Entry& s) {
  c.setPoints(s.place.left, s.place.top, s.place.width, s.place.height);
}
template <class Entry>
void setUp(ScrollBar& c, const Entry& s) {
  setUp(c, s.place, s.font);
}
template <class Entry>
void setUp(TabStrip& c, const Entry& s) {
  setUp(c, s.place, s.font);
}

}  // namespace control_table_detail

// Sets every control of the table up: its container, place, caption, font
// and the rest of its row.
template <class Controls>
void setUpControls(Controls& controls, std::span<const ControlEntry<Controls>> table) {
  for (const ControlEntry<Controls>& entry : table)
    std::visit(
        [&](auto member) {
          auto& control = controls.*member;
          if (entry.container) control.setContainer(&(controls.*entry.container));
          control_table_detail::setUp(control, entry);
        },
        entry.control);
}

template <class Controls>
void setUpMenus(Controls& controls, std::span<const MenuEntry<Controls>> menus) {
  for (const MenuEntry<Controls>& entry : menus) {
    (controls.*entry.item).setCaption(entry.caption);
    (controls.*entry.item).setShortcut(entry.shortcut);
  }
}

// The control a row names.
template <class Controls>
Control& controlOf(Controls& controls, const ControlEntry<Controls>& entry) {
  return std::visit([&](auto member) -> Control& { return controls.*member; }, entry.control);
}

}  // namespace quaverly
