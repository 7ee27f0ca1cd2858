#pragma once
// Runs the built program as a process on a machine without a display, as
// scripts do, and keeps what it said and how it ended. The test target
// defines QUAVERLY_PROGRAM as the program's path.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <string>
#include <vector>

namespace quaverly::testing {

struct ProgramResult {
  int code = -1;
  std::string out, err;
};

// No display of any kind and no platform plugin chosen: a window would fail.
inline ProgramResult runProgram(const std::vector<std::string>& args, const std::string& input = {}) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  process.setProcessEnvironment(env);
  QStringList arguments;
  for (const std::string& a : args) arguments << QString::fromStdString(a);
  process.start(QStringLiteral(QUAVERLY_PROGRAM), arguments);
  process.write(input.data(), static_cast<qint64>(input.size()));
  process.closeWriteChannel();
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << "the program did not end";
    return {};
  }
  ProgramResult r;
  r.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  r.out = process.readAllStandardOutput().toStdString();
  r.err = process.readAllStandardError().toStdString();
  return r;
}

}  // namespace quaverly::testing
