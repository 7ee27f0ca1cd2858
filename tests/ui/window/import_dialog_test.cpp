// The import dialog and File > Import Csound Score... in the real window, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <fstream>

#include "import/csound_score.h"
#include "import/import_command.h"
#include "support/scripted_ports.h"
#include "ui/editor.h"
#include "ui/import/import_choices_dialog.h"

namespace quaverly::ui::testing {
namespace {

// Answers the modal dialogs that open, one step each, in order.
class DialogScript {
 public:
  using Step = std::function<bool(QWidget*)>;  // true when it dealt with the dialog
  // Every 20 ms the timer looks at the active modal widget and offers it to the first step left; a
  // step that returns true is used up, and a step that returns false is offered the next modal
  // widget.
  explicit DialogScript(std::deque<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      // A dialog that does not come, or one the script does not expect, ends the wait instead of hanging the test.
      if (++ticks_ > kMostTicks && modal) {
        ADD_FAILURE() << "an unexpected dialog, or none: " << modal->metaObject()->className();
        // Queued, so the reject runs after this timeout slot has returned.
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        return;
      }
      // A QPointer, since the next dialog may be made where the last one was.
      if (modal && modal != last_.data() && !steps_.empty() && steps_.front()(modal)) {
        last_ = modal;
        steps_.pop_front();
      }
    });
    timer_.start(20);
  }
  bool done() const { return steps_.empty(); }

 private:
  static constexpr int kMostTicks = 1500;  // 30 seconds
  std::deque<Step> steps_;
  QTimer timer_;
  QPointer<QWidget> last_;
  int ticks_ = 0;
};

CsoundScore scoreOf(const std::string& text) {
  CsoundScoreReading reading = readCsoundScore(text);
  EXPECT_TRUE(reading.ok()) << reading.error;
  return std::move(*reading.score);
}

// An empty cell reads as an empty string, so a check on it fails instead of dereferencing a null
// item.
QString cell(QTableWidget* table, int row, int column) {
  QTableWidgetItem* item = table->item(row, column);
  return item ? item->text() : QString();
}

struct DialogFixture : ::testing::Test {
  void SetUp() override {
    fillNoteTable(names, freqs);
    // Instrument 1 has two notes and instrument 2 one, so the instrument table has two rows and
    // the previews two notes and one note.
    score = scoreOf("i1 0 1 10000 8.09\ni1 1 1 10000 8.00\ni2 0 1 60 0.5\n");
    request.fileName = "/scores/tune.sco";
    request.score = &score;
    // The preview reads this fixture's score, names and frequencies, so the fixture must outlive
    // any dialog given the request.
    request.preview = [this](std::size_t i, const InstrumentChoice& choice) {
      return previewNotes(score, score.instruments.at(i), choice, kPreviewNotes, names, freqs);
    };
  }
  NoteNames names;
  NoteFreqs freqs;
  CsoundScore score;
  ImportDialogRequest request;
};

using ImportChoicesDialogTest = DialogFixture;

TEST_F(ImportChoicesDialogTest, ShowsEachInstrumentsChoiceAndThePreviewOfTheSelectedOne) {
  ImportChoicesDialog dialog(request);
  EXPECT_EQ(dialog.windowTitle(), "Import Csound Score");
  QTableWidget* instruments = dialog.instrumentTable();
  ASSERT_EQ(instruments->rowCount(), 2);
  EXPECT_EQ(cell(instruments, 0, 0), "1");
  EXPECT_EQ(cell(instruments, 0, 1), "2");
  // The starting choices differ by instrument: p5 read as pch for instrument 1, p4 read as MIDI
  // for instrument 2.
  EXPECT_EQ(dialog.fieldList(0)->currentText(), "p5");
  EXPECT_EQ(dialog.unitList(0)->currentText(), "pch");
  EXPECT_EQ(cell(instruments, 0, 4), "its values");
  EXPECT_EQ(dialog.fieldList(1)->currentText(), "p4");
  EXPECT_EQ(dialog.unitList(1)->currentText(), "MIDI");

  QTableWidget* preview = dialog.previewTable();
  ASSERT_EQ(preview->rowCount(), 2);
  EXPECT_EQ(cell(preview, 0, 0), "A 1");
  EXPECT_EQ(cell(preview, 0, 4), "440");
  EXPECT_EQ(cell(preview, 1, 1), "1");
  EXPECT_EQ(cell(preview, 1, 4), "261.62557");

  // Selecting instrument 2's row swaps the preview to its single note.
  instruments->selectRow(1);
  ASSERT_EQ(preview->rowCount(), 1);
  EXPECT_EQ(cell(preview, 0, 0), "C 1");
  EXPECT_EQ(cell(preview, 0, 3), "0.5");  // p5 is the amplitude
}

TEST_F(ImportChoicesDialogTest, ChangingFieldOrUnitChangesThePreviewAndTheChoices) {
  ImportChoicesDialog dialog(request);
  dialog.unitList(0)->setCurrentIndex(dialog.unitList(0)->findText("oct"));
  EXPECT_EQ(cell(dialog.previewTable(), 0, 4), "278.46645");  // 8.09 read as oct: 0.09 of an octave above middle C
  // Changing the unit marks the choice's source as "you" rather than "its values".
  EXPECT_EQ(cell(dialog.instrumentTable(), 0, 4), "you");

  dialog.fieldList(1)->setCurrentIndex(dialog.fieldList(1)->findText("p5"));
  dialog.unitList(1)->setCurrentIndex(dialog.unitList(1)->findText("Hz"));
  EXPECT_EQ(cell(dialog.previewTable(), 0, 4), "0.5");
  EXPECT_EQ(cell(dialog.previewTable(), 0, 3), "60");  // the amplitude moves out of the pitch's way

  const std::vector<InstrumentChoice> choices = dialog.choices();
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].pitch, (PitchChoice{5, PitchUnit::Oct}));
  EXPECT_EQ(choices[0].source, PitchSource::User);
  EXPECT_EQ(choices[1].pitch, (PitchChoice{5, PitchUnit::Hz}));
  // With p5 taken for the pitch, the amplitude field becomes 4 in the choices, as the preview
  // showed.
  EXPECT_EQ(choices[1].amplitudeField, 4);
}

TEST_F(ImportChoicesDialogTest, ThePortAnswersImportWithTheChoicesAndCancelWithNothing) {
  // Run once accepting and once cancelling; the Ok button is labelled "Import", and the port's
  // answer holds one choice per instrument only when it was accepted.
  for (const bool confirm : {true, false}) {
    QtImportDialog port;
    DialogScript script({[confirm](QWidget* modal) {
      auto* dialog = dynamic_cast<ImportChoicesDialog*>(modal);
      if (!dialog) return false;
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
      EXPECT_EQ(ok->text(), "Import");
      (confirm ? ok : buttons->button(QDialogButtonBox::Cancel))->click();
      return true;
    }});
    const auto answer = port.ask(request);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(answer.has_value(), confirm);
    if (answer) {
      EXPECT_EQ(answer->size(), 2u);
    }
  }
}

TEST(ImportMenuTest, FileImportPicksAnExistingFileConfirmsTheChoicesAndReplacesTheScore) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tune.sco");
  // One f statement and two notes with a gap between them: the summary counts the f statement as
  // skipped, and the gap becomes a rest in the track.
  std::ofstream(path.toStdString()) << "f1 0 16 10 1\ni1 0 1 10000 8.09\ni1 2 1 10000 8.00\n";

  quaverly::testing::ScriptedAudio audio;
  Editor editor(audio, TwipScale(96));
  editor.start();
  auto* file = editor.window().menuBar()->findChild<QMenu*>("fileMenu");
  ASSERT_NE(file, nullptr);
  QStringList entries;
  for (QAction* a : file->actions()) entries << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(entries, QStringList({"&New", "&Open", "&Import Csound Score...", "-", "Sa&ve", "Sav&e As", "-", "E&xit"}));

  QString summary;
  DialogScript script({
      [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return false;
        EXPECT_EQ(dialog->windowTitle(), "Import Csound Score");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        // Typed into the name box: selectFile leaves a box that has the focus alone, which a busy machine makes likely.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        // With no name box the step is not used up and the same dialog is offered to it again on a
        // later tick.
        if (!name) return false;
        name->setText(path);
        // Queued, so the file dialog closes after the step has returned and been removed from the
        // script.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        return true;
      },
      [](QWidget* modal) {
        auto* dialog = dynamic_cast<ImportChoicesDialog*>(modal);
        if (!dialog) return false;
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        return true;
      },
      [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return false;
        summary = box->text();
        QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        return true;
      },
  });
  for (QAction* a : file->actions())
    if (a->text() == "&Import Csound Score...") a->trigger();
  EXPECT_TRUE(script.done());
  EXPECT_EQ(summary, "2 notes in 1 track; 1 statement skipped (1 f-table)\nInstrument 1: track 1");
  MainWindow& form = editor.form();
  ASSERT_NE(form.trackGrids.find(1), nullptr);
  EXPECT_EQ(form.trackGrids(1).Cols(), 4);  // the Clef, a note, a rest, a note
  // An imported score is left without a file name.
  EXPECT_EQ(form.fileName, "");
}

}  // namespace
}  // namespace quaverly::ui::testing
