#include "ui/frame_and_label_views.h"

#include "ui/control_binding.h"
#include "ui/fitted_font.h"
#include "ui/signal_link.h"

namespace quaverly::ui {

namespace {

// The desktop's font may be wider than the one the window was designed for.
// A caption of one word that does not fit cannot wrap, so its label grows
// away from the side it is aligned to, instead of cutting the word.
void widenForOneWord(QLabel* label, Alignment alignment) {
  const QString text = label->text();
  if (text.isEmpty() || text.contains(' ')) return;
  const int missing = label->fontMetrics().horizontalAdvance(text) + 1 - label->width();
  if (missing <= 0) return;
  QRect r = label->geometry();
  switch (alignment) {
    case Alignment::Left: r.setRight(r.right() + missing); break;
    case Alignment::Right: r.setLeft(r.left() - missing); break;
    case Alignment::Center: r.adjust(-missing / 2, 0, missing - missing / 2, 0); break;
  }
  label->setGeometry(r);
}

// A caption of several words that would need more lines than its label has
// room for (a note's name in the large bold font) is set narrower or smaller,
// so that it shows whole on one line instead of losing its last word.
void fitOnOneLine(QLabel* label, const QFont& designed) {
  const QString text = label->text();
  if (!text.contains(' ')) return;
  const QRect wrapped = QFontMetrics(designed).boundingRect(QRect(0, 0, label->width(), QWIDGETSIZE_MAX),
                                                            Qt::TextWordWrap, text);
  if (wrapped.height() <= label->height() && wrapped.width() <= label->width()) return;
  label->setFont(fitTextToWidth(designed, text, label->width()).font);
}

}  // namespace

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
    label->setFont(fontFor(model.font()));
    fitOnOneLine(label, fontFor(model.font()));
    widenForOneWord(label, model.alignment());
  };
  apply();
  link(label, model.changed, apply);
  return label;
}

}  // namespace quaverly::ui
