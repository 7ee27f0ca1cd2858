/*
 * Builds the Play menu and runs each of its actions on the GUI thread, leaving the sound work to
 * Csound objects. Play, Export Audio and note audition all start from the score text Save would
 * produce, and from an orchestra read from the path in settings (or none for the built-in one).
 * The Player performs asynchronously and reports its end through a queued call to ended, while a
 * timer polls its position to move the follow marker. Export renders on a worker thread while a
 * local event loop keeps the progress dialog live. One message log collects Csound's output for
 * all of them.
 */
#include "play/play_controls.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QMenuBar>
#include <QProgressDialog>
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "csound/playable_score.h"
#include "csound/score_timeline.h"
#include "filesystem/file_io.h"
#include "model/track_grid.h"
#include "play/csound_output_window.h"
#include "scoreformat/score_fields.h"
#include "scoreformat/score_writer.h"
#include "ui/grid_stack.h"

namespace quaverly::play {

namespace {

constexpr const char* kPlayTitle = "Play";
constexpr const char* kExportTitle = "Export Audio";
constexpr const char* kOrchestraKey = "play/orchestra";
// The bit depth is stored as the number 16 or 24, not as the enum's value.
constexpr const char* kSampleFormatKey = "export/sampleBits";
constexpr const char* kSampleRateKey = "export/sampleRate";
// Larger than any orchestra a person writes; keeps a wrong file from filling memory.
constexpr std::size_t kLargestOrchestra = std::size_t{16} << 20;
// How often the sounding column is looked up while the score plays.
constexpr int kFollowMilliseconds = 30;
// A note heard as it is entered lasts its own length, but not longer than this.
constexpr double kLongestHeardNote = 1.0;

// Builds the message for a score Save would refuse, naming the track, column, column name and
// field from the refusal, after "Could not " plus the given action.
std::string refusalText(const char* what, const SaveRefusal& refusal) {
  return std::string("Could not ") + what + ".\n\nTrack " + std::to_string(refusal.track) + ", column " +
         std::to_string(refusal.column) + " (\"" + refusal.columnName + "\"): the " + refusal.field + " " +
         refusal.why + ".\n\nSave refuses this score for the same reason.";
}

}  // namespace

// The player and the audition both write into log_, which the class declares before them, so log_
// already exists when they are built.
PlayControls::PlayControls(MainWindow& form, ui::MainWindowView& window, csound::AudioOutput& output,
                           QSettings& settings, ExportFormatPort& exportFormat)
    : form_(form), window_(window), settings_(settings), exportFormat_(exportFormat), player_(output, &log_),
      audition_(output, &log_) {
  menu_ = new QMenu("&Play", window.menuBar());
  menu_->setObjectName("playMenu");
  // The Play menu goes in front of a menu whose object name is helpMenu; when there is none, it
  // goes at the end of the bar.
  QMenu* help = window.menuBar()->findChild<QMenu*>("helpMenu");
  if (help != nullptr)
    window.menuBar()->insertMenu(help->menuAction(), menu_);
  else
    window.menuBar()->addMenu(menu_);

  playAction_ = addItem("playAction", "&Play");
  playFromAction_ = addItem("playFromColumnAction", "Play from the &Selected Column");
  stopAction_ = addItem("stopAction", "S&top");
  menu_->addSeparator();
  followAction_ = addItem("followAction", "&Follow the Sounding Column");
  hearNotesAction_ = addItem("hearNotesAction", "Hear notes as they are entered");
  menu_->addSeparator();
  orchestraAction_ = addItem("orchestraAction", "Orchestra...");
  builtInAction_ = addItem("builtInOrchestraAction", "&Built-in Orchestra");
  QAction* showOutputAction = addItem("csoundOutputAction", "Csound &Output");
  menu_->addSeparator();
  QAction* exportAction = addItem("exportAudioAction", "Export Audio...");

  // Stop stays disabled until a performance starts. Follow starts on and hearing notes starts off.
  stopAction_->setEnabled(false);
  followAction_->setCheckable(true);
  followAction_->setChecked(true);
  hearNotesAction_->setCheckable(true);
  builtInAction_->setCheckable(true);

  connect(playAction_, &QAction::triggered, this, [this] { play(false); });
  connect(playFromAction_, &QAction::triggered, this, [this] { play(true); });
  connect(stopAction_, &QAction::triggered, this, [this] { stop(); });
  // Turning follow back on needs no action here, because follow() checks the action on every timer
  // tick and shows the mark again.
  connect(followAction_, &QAction::toggled, this, [this](bool on) {
    if (!on) marker_.hide();
  });
  connect(hearNotesAction_, &QAction::toggled, this, [this](bool on) { setHearNotes(on); });
  connect(orchestraAction_, &QAction::triggered, this, [this] { chooseOrchestra(); });
  connect(builtInAction_, &QAction::triggered, this, [this] { useBuiltInOrchestra(); });
  connect(showOutputAction, &QAction::triggered, this, [this] { showOutput(); });
  connect(exportAction, &QAction::triggered, this, [this] { exportAudio(); });

  // The timer runs only between a successful play and stopped().
  followTimer_.setInterval(kFollowMilliseconds);
  connect(&followTimer_, &QTimer::timeout, this, [this] { follow(); });

  // Runs after the window's own handler has put the note into the track.
  enteredNote_ = form_.keyboard.Click.connect([this] {
    if (hearNotes_) hearEnteredNote();
  });
  // The handler queues its work onto this object's thread, so the action and the message box are
  // touched only there, whichever thread reports the failure.
  audition_.setFailureHandler([this](const std::string& lines) {
    QMetaObject::invokeMethod(
        this,
        [this, lines] {
          hearNotesAction_->setChecked(false);
          warn(kPlayTitle, "Csound could not start for hearing notes:\n\n" + lines);
        },
        Qt::QueuedConnection);
  });
  std::optional<std::string> orchestra;
  // At start-up an unreadable chosen orchestra is skipped without a message (null title), and
  // setOrchestra is not called.
  if (!orchestraPath().empty() && readOrchestra(orchestra, nullptr)) audition_.setOrchestra(orchestra);
  showOrchestraChoice();
}

PlayControls::~PlayControls() {
  // The window listens to the log, which goes with these controls.
  delete outputWindow_;
  // The keyboard connection is cut before the audition stops, so a click no longer reaches
  // hearEnteredNote.
  enteredNote_.disconnect();
  followTimer_.stop();
  player_.stop();
  audition_.stop();
}

QAction* PlayControls::addItem(const char* name, const QString& text) {
  QAction* action = menu_->addAction(text);
  action->setObjectName(name);
  return action;
}

void PlayControls::warn(const char* title, const std::string& text) {
  form_.platform().messages->show({text, title, MessageButtons::Ok, MessageIcon::Warning});
}

// title also picks the wording: kPlayTitle gives "play the score" and any other title gives
// "export the score". The comparison is by pointer, so only the kPlayTitle constant itself
// matches.
std::optional<std::string> PlayControls::scoreToHear(const char* title) {
  const ScoreText score = scoreText(snapshotOf(form_.tracks));
  if (!score.ok()) {
    warn(title, refusalText(title == kPlayTitle ? "play the score" : "export the score", score.error()));
    return std::nullopt;
  }
  return score.value();
}

std::string PlayControls::orchestraPath() const { return settings_.value(kOrchestraKey).toString().toStdString(); }

// With no path set, text is reset and the result is true. On a read failure text is left
// untouched, and a null title suppresses the warning.
bool PlayControls::readOrchestra(std::optional<std::string>& text, const char* title) {
  const std::string path = orchestraPath();
  if (path.empty()) {
    text.reset();
    return true;
  }
  const FileBytes file = readWholeFile(path, kLargestOrchestra);
  if (!file.ok()) {
    if (title != nullptr)
      warn(title, "Could not read the orchestra \"" + path + "\": " + file.error() +
                      ".\n\nChoose another with Orchestra... or go back to the built-in one.");
    return false;
  }
  text = file.value();
  return true;
}

void PlayControls::play(bool fromSelectedColumn) {
  const std::optional<std::string> score = scoreToHear(kPlayTitle);
  if (!score) return;
  // from is in score time: the start of the selected column on the selected track's timeline, or 0
  // when no grid is selected.
  double from = 0;
  if (fromSelectedColumn) {
    const Grid* grid = form_.tracks.selectedGrid();
    from = grid != nullptr ? csound::TrackTimeline(*grid).startOf(form_.selCol) : 0;
  }
  // Notes are counted from the same starting time, so choosing a column past the last note gives
  // the message instead of starting Csound.
  if (csound::playableScore(*score, from).notes == 0) {
    form_.platform().messages->show({fromSelectedColumn ? "There are no notes to play from the selected column on."
                                                        : "There are no notes to play.",
                                     kPlayTitle, MessageButtons::Ok, MessageIcon::Information});
    return;
  }
  std::optional<std::string> orchestra;
  if (!readOrchestra(orchestra, kPlayTitle)) return;

  // Rebuilt on each Play and keyed by track number; follow() reads it until the next Play.
  timelines_.clear();
  for (const TrackList::Track& track : form_.tracks.inTabOrder()) timelines_.emplace(track.number, track.grid);

  std::string whyNot;
  // Live play always uses 48000 Hz, whatever rate Export last used. The end callback is queued, so
  // ended runs on this object's thread.
  const bool started = player_.play({*score, orchestra, 48000, from},
                                    [this](const csound::Player::Ending& ending) {
                                      QMetaObject::invokeMethod(
                                          this, [this, ending] { ended(ending); }, Qt::QueuedConnection);
                                    },
                                    whyNot);
  if (!started) {
    warn(kPlayTitle, "The score cannot be played: " + whyNot + ".\n\nExport Audio... writes it to a WAV file instead.");
    return;
  }
  stopAction_->setEnabled(true);
  followTimer_.start();
}

void PlayControls::stop() {
  player_.stop();
  // Stopped now, even when Csound is still reading the score and tells of its end later.
  stopped();
}

// The UI reset shared by stop and ended; repeating any of its steps leaves the same state.
void PlayControls::stopped() {
  followTimer_.stop();
  marker_.hide();
  stopAction_->setEnabled(false);
}

void PlayControls::ended(const csound::Player::Ending& ending) {
  // A newer performance may have begun since this one ended.
  if (player_.playing()) return;
  player_.stop();
  stopped();
  // Only a Failed ending warns; any other ending returns quietly.
  if (ending.how == csound::Player::Ending::How::Failed)
    warn(kPlayTitle, "Csound could not play the score:\n\n" + ending.error +
                         "\n\nThe Csound output window (Play menu) shows all that Csound said.");
}

// The mark follows whichever track is selected now, so switching tabs during play moves it. A
// track added after Play has no timeline, so the mark is hidden for it.
void PlayControls::follow() {
  if (!player_.playing()) return;
  const int track = form_.tracks.selectedNumber();
  const auto timeline = timelines_.find(track);
  if (!followAction_->isChecked() || timeline == timelines_.end()) {
    marker_.hide();
    return;
  }
  // columnAt maps the player's current position to a column; a result of 0 makes show hide the
  // mark.
  marker_.show(window_.grids()->view(track), timeline->second.columnAt(player_.position()));
}

void PlayControls::setHearNotes(bool on) {
  hearNotes_ = on;
  if (!on) {
    audition_.stop();
    return;
  }
  // Csound starts now, so that the first note sounds as soon as the others.
  std::set<int> tracks;
  // The set holds the number of each current track once, in ascending order.
  for (const TrackList::Track& track : form_.tracks.inTabOrder()) tracks.insert(track.number);
  std::string whyNot;
  // Unchecking the action emits toggled(false), which calls setHearNotes(false) again and stops
  // the audition.
  if (!audition_.start(tracks, whyNot)) {
    hearNotesAction_->setChecked(false);
    warn(kPlayTitle, "Notes cannot be heard as they are entered: " + whyNot + ".");
  }
}

void PlayControls::hearEnteredNote() {
  const Grid* grid = form_.tracks.selectedGrid();
  // Nothing sounds when no grid is selected or its current column is below 1.
  if (grid == nullptr || grid->Col() < 1) return;
  const int col = grid->Col();
  // The length falls back to kLongestHeardNote when fieldNumber finds no number, then is clamped
  // to the range 0.05 to 1.0. For example, 4 becomes 1.0, 0.01 becomes 0.05, and 0.25 stays as it
  // is.
  const double length = fieldNumber(trimBlanks(grid->textAt(kRowLength, col))).value_or(kLongestHeardNote);
  // The other fields go to the audition as their raw, untrimmed cell text.
  csound::AuditionNote note{form_.tracks.selectedNumber(),
                            std::clamp(length, 0.05, kLongestHeardNote),
                            grid->textAt(kRowAmplitude, col),
                            grid->textAt(kRowFrequency, col),
                            grid->textAt(kRowAttack, col),
                            grid->textAt(kRowRelease, col),
                            grid->textAt(kRowOther, col)};
  std::string whyNot;
  // As in setHearNotes, unchecking also stops the audition through the toggled handler.
  if (!audition_.sound(note, whyNot)) {
    hearNotesAction_->setChecked(false);
    warn(kPlayTitle, "Notes cannot be heard as they are entered: " + whyNot + ".");
  }
}

void PlayControls::chooseOrchestra() {
  FileDialogRequest request;
  request.title = "Orchestra";
  request.filters = {{"Csound Orchestras (*.orc)", "*.orc"}, {"All Files (*.*)", "*.*"}};
  request.defaultSuffix = "orc";
  const std::optional<std::string> path = form_.platform().files->ask(request);
  if (!path) return;
  // The new path is stored before reading because readOrchestra reads whatever path settings hold.
  // On failure the previous path is written back, and an empty one still reads as the built-in
  // orchestra.
  const std::string previous = orchestraPath();
  settings_.setValue(kOrchestraKey, QString::fromStdString(*path));
  std::optional<std::string> text;
  if (!readOrchestra(text, kPlayTitle)) {
    settings_.setValue(kOrchestraKey, QString::fromStdString(previous));
    return;
  }
  // Audition switches at once; Play and Export read the file again each time they run.
  audition_.setOrchestra(text);
  showOrchestraChoice();
}

void PlayControls::useBuiltInOrchestra() {
  settings_.remove(kOrchestraKey);
  audition_.setOrchestra(std::nullopt);
  showOrchestraChoice();
}

// The built-in check and the Orchestra item's tips come only from the path in settings, so each
// change to that path is followed by a call here.
void PlayControls::showOrchestraChoice() {
  const QString path = QString::fromStdString(orchestraPath());
  builtInAction_->setChecked(path.isEmpty());
  orchestraAction_->setStatusTip(path.isEmpty() ? QString("Playing with the built-in orchestra")
                                                : QString("Playing with %1").arg(path));
  orchestraAction_->setToolTip(orchestraAction_->statusTip());
}

// The window is made on first use and kept, and later calls only bring it forward. The destructor
// deletes it.
void PlayControls::showOutput() {
  if (outputWindow_ == nullptr) outputWindow_ = new CsoundOutputWindow(log_, &window_);
  outputWindow_->show();
  outputWindow_->raise();
  outputWindow_->activateWindow();
}

void PlayControls::exportAudio() {
  const std::optional<std::string> score = scoreToHear(kExportTitle);
  if (!score) return;
  // Unlike Play, Export always counts notes from time 0.
  if (csound::playableScore(*score).notes == 0) {
    form_.platform().messages->show(
        {"There are no notes to export.", kExportTitle, MessageButtons::Ok, MessageIcon::Information});
    return;
  }
  std::optional<std::string> orchestra;
  if (!readOrchestra(orchestra, kExportTitle)) return;

  // Any stored bit depth other than 24 is treated as 16. A missing rate defaults to 48000, and any
  // stored rate is passed to the question unchecked.
  const ExportFormat last{settings_.value(kSampleFormatKey, 16).toInt() == 24 ? csound::SampleFormat::Pcm24
                                                                               : csound::SampleFormat::Pcm16,
                          settings_.value(kSampleRateKey, 48000).toInt()};
  const std::optional<ExportFormat> format = exportFormat_.ask(last);
  if (!format) return;
  // The choice is saved before the file name is asked, so it is remembered even when the file
  // dialog is cancelled.
  settings_.setValue(kSampleFormatKey, format->samples == csound::SampleFormat::Pcm24 ? 24 : 16);
  settings_.setValue(kSampleRateKey, format->sampleRate);

  FileDialogRequest request;
  request.title = kExportTitle;
  request.filters = {{"WAV Files (*.wav)", "*.wav"}, {"All Files (*.*)", "*.*"}};
  request.defaultSuffix = "wav";
  const std::optional<std::string> path = form_.platform().files->ask(request);
  if (!path) return;

  // Csound renders on a worker thread; the dialog shows how far it is and
  // its Cancel stops it, and the window waits meanwhile.
  QProgressDialog progress(QString("Rendering \"%1\"...").arg(QFileInfo(QString::fromStdString(*path)).fileName()),
                           "Cancel", 0, 1000, &window_);
  progress.setObjectName("exportProgress");
  progress.setWindowTitle(kExportTitle);
  progress.setWindowModality(Qt::WindowModal);
  // The dialog appears at once and neither closes nor resets at 1000, because the loop below
  // decides when it ends.
  progress.setMinimumDuration(0);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  // Besides these atomics, the worker writes only result, which is read after join.
  std::atomic<double> done{0};
  std::atomic<bool> cancelled{false};
  std::atomic<bool> finished{false};
  csound::RenderResult result;
  const csound::RenderSettings settings{*score, orchestra, static_cast<double>(format->sampleRate), 0};
  std::thread worker([&] {
    // The callback receives the finished share, from 0 to 1; returning false asks the render to
    // stop.
    result = csound::renderToWav(settings, *path, format->samples, &log_, [&](double share) {
      done = share;
      return !cancelled.load();
    });
    finished = true;
  });
  QEventLoop waiting;
  QTimer poll;
  poll.setInterval(50);
  // Every 50 ms, a Cancel press only sets the flag and leaves the worker to wind down. Otherwise
  // the bar shows the share, for example 0.375 as 375 of 1000. The loop quits only once the worker
  // has finished.
  connect(&poll, &QTimer::timeout, &waiting, [&] {
    if (progress.wasCanceled()) cancelled = true;
    else progress.setValue(static_cast<int>(done.load() * 1000));
    if (finished.load()) waiting.quit();
  });
  poll.start();
  progress.show();
  waiting.exec();
  // The worker has already set finished, so join returns promptly and result is complete.
  worker.join();
  progress.close();

  // Only a Failed status is reported; any other status ends without a message.
  if (result.status == csound::RenderResult::Status::Failed)
    warn(kExportTitle, "Could not export \"" + *path + "\".\n\n" + result.error +
                           "\n\nNothing was written: a file of that name is as it was.");
}

}  // namespace quaverly::play
