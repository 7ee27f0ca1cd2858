#include "ui/frame_and_label_views.h"

#include "ui/control_binding.h"
#include "ui/signal_link.h"

namespace quaverly::ui {

QGroupBox* makeFrameView(Frame& model, TwipScale scale, QWidget* parent) {
  auto* frame = new QGroupBox(parent);
  frame->setObjectName(QString::fromStdString(model.name()));
  // The frame's font is its caption's; every control inside sets its own.
  followControl(frame, model, scale);
  auto apply = [frame, &model] { frame->setTitle(QString::fromStdString(model.Caption())); };
  apply();
  link(frame, model.changed, apply);
  return frame;
}

QLabel* makeLabelView(Label& model, TwipScale scale, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromStdString(model.name()));
  label->setTextFormat(Qt::PlainText);
  // Captions wrap at word ends within the label, as the desktop's labels do.
  label->setWordWrap(true);
  followControl(label, model, scale);
  auto apply = [label, &model] {
    label->setText(QString::fromStdString(model.Caption()));
    label->setAlignment(horizontalAlignment(model.alignment()) | Qt::AlignTop);
  };
  apply();
  link(label, model.changed, apply);
  return label;
}

}  // namespace quaverly::ui
