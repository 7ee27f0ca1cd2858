#pragma once
// The "Play" menu, between the window's File and Help menus, and what its
// items do: play the score (all tracks together) from the start or from
// the selected column, stop, follow the sounding column in the selected
// track, hear notes as they are entered (off at first, so the window stays
// silent until asked), choose the orchestra (remembered between runs), open
// the "Csound output" window, and export the score to a WAV file.
//
// What is played is the text Save would write, read when Play is chosen;
// the window stays free to edit meanwhile, and edits are heard from the
// next Play.
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QSettings>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "application/main_window.h"
#include "csound/audio_output.h"
#include "csound/audition.h"
#include "csound/message_log.h"
#include "csound/player.h"
#include "csound/score_timeline.h"
#include "play/export_format.h"
#include "play/follow_marker.h"
#include "ui/main_window_view.h"

namespace quaverly::play {

class CsoundOutputWindow;

class PlayControls : public QObject {
 public:
  PlayControls(MainWindow& form, ui::MainWindowView& window, csound::AudioOutput& output, QSettings& settings,
               ExportFormatPort& exportFormat);
  ~PlayControls() override;

  QMenu* menu() const { return menu_; }
  csound::Player& player() { return player_; }
  csound::MessageLog& log() { return log_; }
  const FollowMarker& marker() const { return marker_; }
  // The "Csound output" window, once it has been opened.
  CsoundOutputWindow* outputWindow() const { return outputWindow_; }

 private:
  void play(bool fromSelectedColumn);
  void stop();
  void stopped();
  void ended(const csound::Player::Ending& ending);
  void follow();
  void setHearNotes(bool on);
  void hearEnteredNote();
  void chooseOrchestra();
  void useBuiltInOrchestra();
  void showOutput();
  void exportAudio();

  // The score as Save would write it; nothing (after a message) when Save would refuse it.
  std::optional<std::string> scoreToHear(const char* title);
  // The chosen orchestra's text, or nothing for the built-in one; false
  // (after a message) when the chosen file cannot be read.
  bool readOrchestra(std::optional<std::string>& text, const char* title);
  std::string orchestraPath() const;
  void showOrchestraChoice();
  void warn(const char* title, const std::string& text);
  QAction* addItem(const char* name, const QString& text);

  MainWindow& form_;
  ui::MainWindowView& window_;
  QSettings& settings_;
  ExportFormatPort& exportFormat_;
  csound::MessageLog log_;
  csound::Player player_;
  csound::Audition audition_;
  FollowMarker marker_;
  QTimer followTimer_;
  // When each track's columns sound in the score being played, as it was when Play was chosen.
  std::map<int, csound::TrackTimeline> timelines_;
  Connection enteredNote_;
  bool hearNotes_ = false;

  QMenu* menu_ = nullptr;
  QAction* playAction_ = nullptr;
  QAction* playFromAction_ = nullptr;
  QAction* stopAction_ = nullptr;
  QAction* followAction_ = nullptr;
  QAction* hearNotesAction_ = nullptr;
  QAction* orchestraAction_ = nullptr;
  QAction* builtInAction_ = nullptr;
  CsoundOutputWindow* outputWindow_ = nullptr;
};

}  // namespace quaverly::play
