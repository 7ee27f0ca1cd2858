#include "window_mode.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include "audio/audio_services.h"
#include "csound/rtaudio_output.h"
#include "play/export_format_dialog.h"
#include "play/play_controls.h"
#include "ui/app_icon.h"
#include "ui/editor.h"
#include "ui/recovery_timer.h"

namespace quaverly {

int runEditor(const cli::ModeCall& call) {
  QApplication app(call.argc, call.argv);
  QApplication::setApplicationName("Quaverly");
  QApplication::setDesktopFileName("quaverly");
  QApplication::setWindowIcon(ui::appIcon());

  // One score per window: the windows do not share a thing, so each is a
  // program of its own, and closing one leaves the others open.
  for (qsizetype i = 1; i < call.files.size(); ++i)
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {QStringLiteral("--"), call.files[i]});

  AudioServices audio;
  ui::Editor editor(audio);
  // The Play menu: the score heard through Csound on the desktop's sound output.
  csound::RtAudioOutput sound;
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quaverly"), QStringLiteral("Quaverly"));
  play::ExportFormatDialog exportFormat(&editor.window());
  play::PlayControls playControls(editor.form(), editor.window(), sound, settings, exportFormat);
  // The recovery copy of the score while it differs from its file; a normal
  // end removes it, and the copy of an editor that did not end so is offered.
  RecoveryStore recoveryStore(recoveryFolder());
  ScoreRecovery recovery(editor.form(), recoveryStore);
  ui::RecoveryTimer recoveryTimer(editor.form(), recovery, std::chrono::seconds(10));
  editor.start(call.files.isEmpty() ? std::string() : cli::localPath(QFileInfo(call.files.first()).absoluteFilePath()));
  recovery.offerLeftCopies();
  return app.exec();
}

}  // namespace quaverly
