// The command line's modes on the generated scores, compared with Open in
// the core: through the same parser and mode functions the program runs
// (standard output to /dev/null), and as the built program started anew.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench_sizes.h"
#include "bench_support.h"
#include "cli/command_line.h"
#include "cli/score_modes.h"

namespace quaverly::bench {
namespace {

QCommandLineOption output() {
  return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, QString(), QStringLiteral("OUT"));
}

// The program's rows for the two modes measured here.
const cli::Mode kModes[] = {
    {QStringLiteral("convert"), QStringLiteral("IN"), QString(), {{output(), true}}, QString(), cli::convertScore},
    {QStringLiteral("json"), QStringLiteral("IN"), QString(), {}, QString(), cli::printScoreJson},
};

int runModes(std::vector<std::string> args, std::ostream& out) {
  args.insert(args.begin(), "quaverly");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(args.size());
  std::ofstream err("/dev/null");
  return cli::runCommandLine(kModes, argc, argv.data(), out, err);
}

void cli_json(benchmark::State& state) {
  const std::string in = scoreFile(state.range(0)).string();
  std::ofstream out("/dev/null");
  for (auto _ : state)
    if (runModes({"--json", in}, out) != 0) state.SkipWithError("--json failed");
}

void cli_convert(benchmark::State& state) {
  const std::string in = scoreFile(state.range(0)).string(), out = scratchFile("converted.sco").string();
  std::ofstream none("/dev/null");
  for (auto _ : state)
    if (runModes({"--convert", in, "-o", out}, none) != 0) state.SkipWithError("--convert failed");
}

// The whole program: process start, Qt's libraries loaded, the mode, the end.
void runProgram(benchmark::State& state, const std::string& arguments) {
  const std::string command = "'" QUAVERLY_PROGRAM "' " + arguments + " > /dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError(command.c_str());
}

void program_json(benchmark::State& state) {
  runProgram(state, "--json '" + scoreFile(state.range(0)).string() + "'");
}

void program_convert(benchmark::State& state) {
  runProgram(state,
             "--convert '" + scoreFile(state.range(0)).string() + "' -o '" + scratchFile("run.sco").string() + "'");
}

void registerAll() {
  const auto upTo100k = {1000L, 10000L, 100000L};
  registerAtSizes("cli_json", cli_json, upTo100k);
  registerAtSizes("cli_convert", cli_convert, upTo100k);
  registerAtSizes("program_json", program_json, upTo100k);
  registerAtSizes("program_convert", program_convert, upTo100k);
}
const Registration registration(registerAll);

}  // namespace
}  // namespace quaverly::bench
