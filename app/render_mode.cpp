/*
 * Runs --render: checks --rate and --bits, opens IN and turns its tracks into score text, then
 * reads an optional orchestra file and has csound::renderToWav write OUT. A score that fails to
 * become text, or that holds no notes, is refused first. During the render, a callback prints the
 * percentage when standard error is a terminal and answers false once the InterruptLatch has
 * caught a signal. A cancelled render exits with the latch's status; other failures give exit 1.
 */
#include "render_mode.h"

#include <unistd.h>

#include <cmath>
#include <ostream>

#include "application/files/windowless_score.h"
#include "cli/interrupt_latch.h"
#include "csound/playable_score.h"
#include "csound/render.h"
#include "filesystem/file_io.h"
#include "scoreformat/score_writer.h"

namespace quaverly {

namespace {

// As for the window's Orchestra...: larger than any orchestra a person writes.
constexpr std::size_t kLargestOrchestra = std::size_t{16} << 20;
// Bounds for --rate in hertz; 48000 is used when --rate is absent or empty.
constexpr int kLowestRate = 8000, kHighestRate = 384000;

int refused(const cli::ModeCall& call, const std::string& message) {
  call.err << message << '\n';
  return cli::kExitRefused;
}

}  // namespace

int renderScore(const cli::ModeCall& call) {
  int rate = 48000;
  // An empty value counts as absent. "44100" passes, but "44.1k" fails toInt and "4000" is below
  // the lowest rate, and both give exit 2.
  if (const QString text = call.option(QStringLiteral("rate")); !text.isEmpty()) {
    bool whole = false;
    rate = text.toInt(&whole);
    if (!whole || rate < kLowestRate || rate > kHighestRate)
      return cli::usageError(call.err, QStringLiteral("--rate takes a whole number of hertz from %1 to %2, not \"%3\"")
                                           .arg(kLowestRate)
                                           .arg(kHighestRate)
                                           .arg(text));
  }
  csound::SampleFormat format = csound::SampleFormat::Pcm16;
  // Only "24" picks 24-bit samples; an absent value or "16" keeps 16-bit, and any other text is a
  // usage error.
  if (const QString bits = call.option(QStringLiteral("bits")); bits == QStringLiteral("24"))
    format = csound::SampleFormat::Pcm24;
  else if (!bits.isEmpty() && bits != QStringLiteral("16"))
    return cli::usageError(call.err, QStringLiteral("--bits takes 16 or 24, not \"%1\"").arg(bits));

  const std::string in = cli::localPath(call.value);
  const std::string out = cli::localPath(call.option(QStringLiteral("output")));
  WindowlessScore score;
  if (const std::string refusal = score.open(in); !refusal.empty()) return refused(call, oneLine(refusal));
  // The score text is built before rendering, so a cell that Save would refuse is reported by its
  // track, column and field, and nothing reaches Csound.
  const ScoreText text = scoreText(snapshotOf(score.form().tracks));
  if (!text.ok()) {
    const SaveRefusal& r = text.error();
    return refused(call, "Could not render \"" + in + "\": track " + std::to_string(r.track) + ", column " +
                             std::to_string(r.column) + " (\"" + r.columnName + "\"): the " + r.field + " " + r.why +
                             ". Nothing was written.");
  }
  if (csound::playableScore(text.value()).notes == 0)
    return refused(call, "\"" + in + "\" has no notes to render. Nothing was written.");

  std::optional<std::string> orchestra;
  if (const QString path = call.option(QStringLiteral("orchestra")); !path.isEmpty()) {
    const std::string orc = cli::localPath(path);
    const FileBytes file = readWholeFile(orc, kLargestOrchestra);
    if (!file.ok())
      return refused(call, "Could not read the orchestra \"" + orc + "\": " + file.error() + ". Nothing was written.");
    orchestra = file.value();
  }

  // Progress lines use carriage returns, so they are written only when standard error is a
  // terminal, never into a redirected log.
  const bool showProgress = ::isatty(STDERR_FILENO) == 1;
  // shown starts at -1, so the first callback at 0% prints. After that only a change of whole
  // percent prints: 0.374 and 0.379 both floor to 37 and print once.
  int shown = -1;
  // The latch is made just before the render and undone when the function returns, so a signal
  // before this point ends the program as usual.
  const cli::InterruptLatch interrupt;
  const csound::RenderResult result = csound::renderToWav(
      {text.value(), orchestra, static_cast<double>(rate), 0}, out, format, nullptr, [&](double done) {
        const int percent = static_cast<int>(std::floor(done * 100));
        if (showProgress && percent != shown) {
          shown = percent;
          call.err << "\rRendering \"" << out << "\": " << percent << "%" << std::flush;
        }
        return !interrupt.raised();
      });
  // Ends the progress line so the next message starts on a line of its own.
  if (showProgress) call.err << '\n';
  // Checked before done(), so a cancelled render exits with 128 plus the caught signal's number
  // rather than 1.
  if (result.status == csound::RenderResult::Status::Cancelled) {
    call.err << "Rendering \"" << in << "\" was interrupted. Nothing was written.\n";
    return interrupt.exitStatus();
  }
  if (!result.done())
    return refused(call, "Could not render \"" + in + "\" to \"" + out + "\". Csound said:\n" + result.error +
                             "\nNothing was written.");
  return cli::kExitOk;
}

}  // namespace quaverly
