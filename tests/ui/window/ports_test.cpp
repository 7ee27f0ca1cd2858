// The Qt ports: the message box, the file dialog and the keyboard picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "ui/qt_file_dialog.h"
#include "ui/qt_message_box.h"
#include "ui/qt_pictures.h"

namespace quaverly::ui::testing {
namespace {

// Runs `act` on the dialog of type D once it is open and waiting for the user.
template <typename D>
void whenOpen(std::function<void(D*)> act) {
  // A zero-delay timer fires only once the event loop runs, which happens inside the modal
  // dialog's own loop. So it must be scheduled before the blocking show or ask call. The ASSERT
  // inside it returns from this lambda only.
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(dialog);
  });
}

// Each case gives a request, the icon and button count expected, whether Ok is pressed or the box
// is closed, and the answer the port must return.
TEST(QtMessageBoxTest, ShowsTheRequestWithOkAsTheDefaultAndAnswersAsClosed) {
  struct Case {
    MessageRequest request;
    QMessageBox::Icon icon;
    int buttons;
    bool pressOk;
    MessageAnswer answer;
  };
  const Case cases[] = {
      {{"ERROR : Could not load DirectMusic!", "ERROR!", MessageButtons::Ok, MessageIcon::Warning},
       QMessageBox::Warning, 1, true, MessageAnswer::Ok},
      {{"Really Delete Track?", "Delete Track", MessageButtons::OkCancel, MessageIcon::None},
       QMessageBox::NoIcon, 2, true, MessageAnswer::Ok},
      {{"Really Delete Track?", "Delete Track", MessageButtons::OkCancel, MessageIcon::None},
       QMessageBox::NoIcon, 2, false, MessageAnswer::Cancel},
      {{"ERROR : Could not load DirectMusic!", "ERROR!", MessageButtons::Ok, MessageIcon::Warning},
       QMessageBox::Warning, 1, false, MessageAnswer::Cancel},
  };
  // Each case gets a fresh port and its own pending timer.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.text);
    QtMessageBox port;
    whenOpen<QMessageBox>([&c](QMessageBox* box) {
      EXPECT_EQ(box->text().toStdString(), c.request.text);
      EXPECT_EQ(box->windowTitle().toStdString(), c.request.title);
      EXPECT_EQ(box->icon(), c.icon);
      EXPECT_EQ(box->buttons().size(), c.buttons);
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      ASSERT_NE(ok, nullptr);
      // Ok is the default button whether the box offers Ok alone or Ok and Cancel.
      EXPECT_EQ(box->defaultButton(), ok);
      // Closing the box without pressing a button must answer Cancel, even for the box that has
      // only Ok.
      if (c.pressOk)
        ok->click();
      else
        box->close();
    });
    // show blocks until the lambda above has pressed or closed the box.
    EXPECT_EQ(port.show(c.request), c.answer);
  }
}

// The request has a title, two filters and a start index. The tests expect index 1 to select the
// first filter, "Text Files (*.sco)", and "sco" to become the default suffix.
FileDialogRequest request(const char* title) {
  return {title, {{"Text Files (*.sco)", "*.sco"}, {"All Files (*.*)", "*.*"}}, 1, "sco", 32767};
}

TEST(QtFileDialogTest, OffersTheFiltersAndDefaultSuffixAndACancelGivesNothing) {
  struct Case {
    const char* title;
    QFileDialog::AcceptMode mode;
  };
  for (const Case c : {Case{"Open", QFileDialog::AcceptOpen}, Case{"Save As", QFileDialog::AcceptSave}}) {
    SCOPED_TRACE(c.title);
    QtFileDialog port;
    whenOpen<QFileDialog>([&c](QFileDialog* dialog) {
      EXPECT_EQ(dialog->windowTitle(), c.title);
      EXPECT_EQ(dialog->nameFilters(), QStringList({"Text Files (*.sco)", "All Files (*.*)"}));
      EXPECT_EQ(dialog->selectedNameFilter(), "Text Files (*.sco)");
      EXPECT_EQ(dialog->defaultSuffix(), "sco");
      EXPECT_EQ(dialog->acceptMode(), c.mode);
      // Rejecting the dialog must make ask return no path at all.
      dialog->reject();
    });
    EXPECT_EQ(port.ask(request(c.title)), std::nullopt);
  }
}

TEST(QtFileDialogTest, OpenPicksAnExistingFileAndSaveAsTakesANewNameWithTheSuffix) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString existing = dir.filePath("tune.sco");
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  struct Case {
    const char* title;
    QString typed;
    QString chosen;
  };
  // Open returns the existing file unchanged. Save As is given "new" and must return "new.sco",
  // because the dialog appends the default suffix.
  for (const Case& c : {Case{"Open", existing, existing}, Case{"Save As", dir.filePath("new"), dir.filePath("new.sco")}}) {
    SCOPED_TRACE(c.title);
    QtFileDialog port;
    whenOpen<QFileDialog>([&c](QFileDialog* dialog) {
      dialog->selectFile(c.typed);
      // accept is called through the meta-object system, since it is a slot.
      QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(port.ask(request(c.title)), c.chosen.toStdString());
  }
}

// Starts from a fully transparent image, so any pixel with alpha 255 afterwards was painted by the
// keyboard picture.
QImage drawn(const QtPictures& pictures, QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  pictures.draw(painter, listPicture(PictureList::Keyboard, 1), QRectF(QPointF(0, 0), size));
  return image;
}

TEST(QtPicturesTest, TheKeyboardComesFromItsFileOrIsDrawnWhenTheFileIsMissingOrBad) {
  QTemporaryDir dir;
  const QString good = dir.filePath("Keyboard.bmp");
  QImage red(40, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(good, "BMP"));
  const QString bad = dir.filePath("bad.bmp");
  QFile badFile(bad);
  ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
  badFile.write("not a picture");
  badFile.close();

  QtPictures pictures;
  EXPECT_EQ(pictures.loadKeyboardPicture(good.toStdString()), listPicture(PictureList::Keyboard, 1));
  EXPECT_TRUE(pictures.keyboardFromFile());
  // The red source is 40x10, so pixel 70,15 lies outside it; red there shows the picture was
  // stretched to 80x20.
  EXPECT_EQ(drawn(pictures, QSize(80, 20)).pixelColor(70, 15), QColor(Qt::red));  // stretched to the area

  // Each check runs after the good file has loaded, so a missing or bad file must also clear
  // keyboardFromFile while returning the same picture handle.
  for (const QString& path : {dir.filePath("missing.bmp"), bad}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_EQ(pictures.loadKeyboardPicture(path.toStdString()), listPicture(PictureList::Keyboard, 1));
    EXPECT_FALSE(pictures.keyboardFromFile());
    const QImage image = drawn(pictures, QSize(777, 105));
    // The drawn fallback must be opaque and not red at pixel 388,100, near the bottom middle of
    // the 777x105 area.
    EXPECT_NE(image.pixelColor(388, 100), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(388, 100).alpha(), 255);  // something is drawn there
  }
}

}  // namespace
}  // namespace quaverly::ui::testing
