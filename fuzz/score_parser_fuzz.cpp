// Any bytes at all go through the score parser, and what it accepts through
// the builder of a window on quiet ports: nothing may crash, hang or read out
// of bounds, and a refusal always says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/main_window.h"
#include "scorefile/score_builder.h"
#include "scorefile/score_parser.h"

namespace {

using namespace quaverly;

struct QuietPorts : MessageBoxPort, FileDialogPort, AudioPort, PicturePort, AppPort {
  MessageAnswer show(const MessageRequest&) override { return MessageAnswer::Ok; }
  std::optional<std::string> ask(const FileDialogRequest&) override { return std::nullopt; }
  bool musicStart() override { return true; }
  void soundStart() override {}
  Picture loadKeyboardPicture(const std::string&) override { return listPicture(PictureList::Keyboard, 1); }
  std::string programFolder() const override { return "."; }
  void quit() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ParsedScore parsed = parseScore(bytes);
  if (!parsed.ok()) {
    if (parsed.error->what.empty()) std::abort();  // every refusal must say why
    return 0;
  }
  // Building is bounded by the parser's column limit; keep each run short.
  if (parsed.score.columns > 20000) return 0;
  static QuietPorts ports;
  MainWindow form(Platform{&ports, &ports, &ports, &ports, &ports});
  form.start();
  buildScore(form, parsed.score);
  return 0;
}
