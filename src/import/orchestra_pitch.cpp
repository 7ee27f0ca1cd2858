/*
 * Finds, for each numbered instrument of an orchestra, the p-field and unit its code reads pitch
 * from. orchestraPitch strips comments, walks the code line by line and feeds every line between
 * instr and endin to a fresh Instrument. Instrument::statement records in variables_ which names
 * hold a p-field, directly or through octpch, and turns each conversion or oscillator input traced
 * to a p-field into ranked Evidence, keeping the best in best_. At endin that choice goes to every
 * number of the instr line; an instrument without evidence gets no entry.
 */
#include "import/orchestra_pitch.h"

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace quaverly {

namespace {

// Where an oscillator takes its frequency, counted from 0 among its inputs.
const std::map<std::string_view, int> kFrequencyInput = {
    {"oscil", 1},    {"oscili", 1},  {"oscil3", 1},   {"poscil", 1},    {"poscil3", 1},  {"oscils", 0},
    {"oscilikt", 1}, {"vco", 1},     {"vco2", 1},     {"foscil", 1},    {"foscili", 1},  {"buzz", 1},
    {"gbuzz", 1},    {"pluck", 1},   {"wgpluck", 0},  {"wgpluck2", 2},  {"repluck", 2},  {"wgbow", 1},
    {"wgflute", 1},  {"wgclar", 1},  {"wgbrass", 1},  {"marimba", 1},   {"vibes", 1},    {"moog", 1},
    {"fof", 1},      {"fof2", 1},    {"fmb3", 1},     {"fmbell", 1},    {"fmrhode", 1},  {"fmwurlie", 1},
    {"fmmetal", 1},  {"fmpercfl", 1}, {"fmvoice", 1}, {"adsynt", 1},    {"adsynt2", 1},  {"oscilikts", 1},
};

// Conversions whose argument is a pitch in a unit, in order of how surely
// they mean the note's pitch: cpsoct also turns filter sweeps into hertz.
const std::map<std::string_view, PitchUnit> kConversions = {
    {"cpspch", PitchUnit::Pch}, {"cpsmidinn", PitchUnit::Midi}, {"mtof", PitchUnit::Midi}, {"cpsoct", PitchUnit::Oct}};

// What a variable or an argument holds, as far as a p-field goes.
struct Source {
  // The p-field number, 4 or above, since sourceOf never yields p1 to p3.
  int field = 0;
  bool octFromPch = false;  // octpch(pN): pch turned into oct
};

// How sure a piece of evidence is; a lower rank wins.
enum class Rank { PitchConversion = 0, Oscillator = 1, OctConversion = 2 };

struct Evidence {
  Rank rank;
  PitchChoice choice;
};

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The code without its comments (";", "//", "/* */"), strings kept.
std::string withoutComments(std::string_view code) {
  std::string out;
  out.reserve(code.size());
  bool inString = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (inString) {
      out += c;
      // A backslash copies the next character too, so \" does not end the string; a newline also
      // ends it, so an unclosed quote cannot swallow the rest of the code.
      if (c == '\\' && i + 1 < code.size()) out += code[++i];
      else if (c == '"' || c == '\n') inString = false;
      continue;
    }
    // Inside a string ';' and '/' are plain text, not the start of a comment.
    if (c == '"') {
      inString = true;
      out += c;
    } else if (c == ';' || (c == '/' && i + 1 < code.size() && code[i + 1] == '/')) {
      while (i < code.size() && code[i] != '\n') ++i;
      // The comment's text is dropped but its newline is kept once (the loop stops on it and the
      // outer ++i skips it), so lines still split where they did.
      out += '\n';
    } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
      const std::size_t end = code.find("*/", i + 2);
      // Only the newlines inside a block comment are kept, so the line count stays the same; an
      // unclosed block runs to the end of the code.
      for (std::size_t k = i; k < (end == std::string_view::npos ? code.size() : end + 2); ++k)
        if (code[k] == '\n') out += '\n';
      i = end == std::string_view::npos ? code.size() : end + 1;
    } else {
      out += c;
    }
  }
  return out;
}

// The inputs of a call or an opcode, split at the commas outside brackets.
std::vector<std::string_view> splitArguments(std::string_view text) {
  std::vector<std::string_view> args;
  int depth = 0;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(' || c == '[') ++depth;
    else if (c == ')' || c == ']') --depth;
    else if (c == ',' && depth == 0) {
      args.push_back(trim(text.substr(begin, i - begin)));
      begin = i + 1;
    }
  }
  // A last piece is kept when it has text or follows a comma: "a, b" gives two inputs, "a," gives
  // "a" and an empty one, blank text gives none.
  if (!trim(text.substr(begin)).empty() || !args.empty()) args.push_back(trim(text.substr(begin)));
  return args;
}

// A name followed by "(" (with an optional ":type"): a call and its argument text.
struct Call {
  std::string_view name;
  std::string_view arguments;
};

std::vector<Call> callsIn(std::string_view text) {
  std::vector<Call> calls;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only the start of a name counts, so "xoscili(" is not read as oscili; every start is
    // visited, so cpsoct(octpch(p4)) yields both cpsoct and octpch.
    if (!isNameChar(text[i]) || (i > 0 && isNameChar(text[i - 1]))) continue;
    std::size_t end = i;
    while (end < text.size() && isNameChar(text[end])) ++end;
    std::size_t open = end;
    if (open < text.size() && text[open] == ':') {
      ++open;
      while (open < text.size() && std::isalpha(static_cast<unsigned char>(text[open]))) ++open;
    }
    while (open < text.size() && (text[open] == ' ' || text[open] == '\t')) ++open;
    if (open >= text.size() || text[open] != '(') continue;
    int depth = 0;
    std::size_t close = open;
    // Finds the bracket matching the opening one; when none closes, the arguments run to the end
    // of the text. Example: "oscili:a(0.3, p5)" gives oscili and "0.3, p5".
    for (; close < text.size(); ++close) {
      if (text[close] == '(') ++depth;
      else if (text[close] == ')' && --depth == 0) break;
    }
    calls.push_back({text.substr(i, end - i), text.substr(open + 1, close - open - 1)});
  }
  return calls;
}

// Statements must arrive in code order, because sourceOf looks names up in variables_ as they
// stand when each line is read.
class Instrument {
 public:
  void statement(std::string_view line) {
    line = trim(line);
    if (line.empty()) return;
    // Calls written as name(...) are checked first, anywhere in the line, so "a1 oscili 0.3,
    // cpspch(p5)" yields evidence for p5 in pch before the opcode form is looked at.
    for (const Call& call : callsIn(line)) use(call.name, splitArguments(call.arguments));

    // An assignment only updates aliases; its right side was already searched for calls above.
    if (const std::size_t eq = assignment(line); eq != std::string_view::npos) {
      alias(trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
      return;
    }
    // Opcode form: "outputs opcode inputs" or "opcode inputs".
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && !isNameChar(line[i])) ++i;
      const std::size_t begin = i;
      while (i < line.size() && isNameChar(line[i])) ++i;
      const std::string_view word = line.substr(begin, i - begin);
      if (word.empty()) break;
      if (i < line.size() && line[i] != ' ' && line[i] != '\t') continue;  // "oscili:a(" or "x," are no opcode here
      const std::vector<std::string_view> inputs = splitArguments(line.substr(i));
      if (word == "init") {
        // The output of "kcps init p4" is everything before init, so kcps becomes an alias of p4.
        if (!inputs.empty()) alias(trim(line.substr(0, begin)), inputs.front());
        return;
      }
      // Output names such as a1 are in neither table, so the scan moves on to the next word; the
      // first known opcode found ends the line.
      if (kFrequencyInput.count(word) || kConversions.count(word) || word == "octpch") {
        use(word, inputs);
        // octpch itself is no evidence; its output is remembered as pch turned into oct, for a
        // later cpsoct to read as pch, and an octpch of an octpch source records nothing.
        if (word == "octpch" && !inputs.empty())
          if (const std::optional<Source> s = sourceOf(inputs.front()); s && !s->octFromPch)
            variables_[std::string(trim(line.substr(0, begin)))] = Source{s->field, true};
        return;
      }
    }
  }

  // Nothing when no conversion or oscillator input was traced to a p-field.
  std::optional<PitchChoice> choice() const {
    if (!best_) return std::nullopt;
    return best_->choice;
  }

 private:
  // The position of a lone "=" (not "==", "<=", ">=", "!=") before any bracket.
  static std::size_t assignment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      // From a bracket or a string on the text is an expression, so any '=' there is no
      // assignment.
      if (c == '(' || c == '"') return std::string_view::npos;
      if (c != '=') continue;
      const bool pairedBefore = i > 0 && (line[i - 1] == '=' || line[i - 1] == '<' || line[i - 1] == '>' || line[i - 1] == '!');
      const bool pairedAfter = i + 1 < line.size() && line[i + 1] == '=';
      // Only the first '=' decides: "if p4 == 1" gives none, "ifreq = p5" gives the position of
      // its '='.
      if (!pairedBefore && !pairedAfter) return i;
      return std::string_view::npos;
    }
    return std::string_view::npos;
  }

  void alias(std::string_view target, std::string_view value) {
    // A target with a comma or a space names several outputs or is no plain name, so it records
    // nothing.
    if (target.empty() || target.find_first_of(", ") != std::string_view::npos) return;
    const std::optional<Source> source = sourceOf(value);
    // A name reassigned to something untraceable loses its alias: after "ifreq = ifreq*2" ifreq no
    // longer counts as p5.
    if (source) variables_[std::string(target)] = *source;
    else variables_.erase(std::string(target));
  }

  // pN, a variable that holds one, or octpch of either.
  std::optional<Source> sourceOf(std::string_view text) const {
    text = trim(text);
    // p with one to three digits: p4 to p999 give their field, p1 to p3 give nothing.
    if (text.size() >= 2 && text.front() == 'p' &&
        text.find_first_not_of("0123456789", 1) == std::string_view::npos && text.size() <= 4) {
      const int field = std::stoi(std::string(text.substr(1)));
      if (field >= 4) return Source{field, false};
      return std::nullopt;
    }
    if (const auto it = variables_.find(std::string(text)); it != variables_.end()) return it->second;
    const std::vector<Call> calls = callsIn(text);
    // Only text that starts as an octpch call with one argument counts, and octpch of an octpch
    // source gives nothing.
    if (calls.size() >= 1 && calls.front().name == "octpch" && text.substr(0, 6) == "octpch" && text.back() == ')') {
      const std::vector<std::string_view> args = splitArguments(calls.front().arguments);
      if (args.size() == 1)
        if (const std::optional<Source> inner = sourceOf(args.front()); inner && !inner->octFromPch)
          return Source{inner->field, true};
    }
    return std::nullopt;
  }

  void use(std::string_view name, const std::vector<std::string_view>& inputs) {
    if (const auto conversion = kConversions.find(name); conversion != kConversions.end()) {
      if (inputs.size() != 1) return;
      const std::optional<Source> source = sourceOf(inputs.front());
      if (!source) return;
      PitchUnit unit = conversion->second;
      // cpsoct(octpch(p4)) is the pitch of p4 read as pch, so it ranks as a direct conversion in
      // pch; any other conversion of such a source is dropped.
      if (source->octFromPch) {
        if (unit != PitchUnit::Oct) return;
        unit = PitchUnit::Pch;
      }
      // cpsoct of a plain field ranks last, since it also turns filter sweeps into hertz; cpspch,
      // cpsmidinn and mtof rank first.
      consider({unit == PitchUnit::Oct ? Rank::OctConversion : Rank::PitchConversion, {source->field, unit}});
      return;
    }
    if (const auto oscillator = kFrequencyInput.find(name); oscillator != kFrequencyInput.end()) {
      // The table gives the frequency input's index: in "oscili 0.3, p5" index 1 is p5, which
      // gives p5 in hertz; an octpch source is no hertz and is ignored.
      const std::size_t at = static_cast<std::size_t>(oscillator->second);
      if (at >= inputs.size()) return;
      const std::optional<Source> source = sourceOf(inputs[at]);
      if (source && !source->octFromPch) consider({Rank::Oscillator, {source->field, PitchUnit::Hz}});
    }
  }

  void consider(const Evidence& evidence) {
    // Only a strictly lower rank replaces the best, so among equal ranks the earliest evidence in
    // the code stays.
    if (!best_ || evidence.rank < best_->rank) best_ = evidence;
  }

  std::map<std::string, Source> variables_;
  std::optional<Evidence> best_;
};

// The numbers after "instr": "instr 1, 2" gives 1 and 2; a named instrument none.
std::vector<int> instrumentNumbers(std::string_view rest) {
  std::vector<int> numbers;
  for (std::string_view item : splitArguments(rest)) {
    item = trim(item);
    // Only runs of up to nine digits, which fit an int, become numbers; "instr Lead" gives none.
    if (item.empty() || item.find_first_not_of("0123456789") != std::string_view::npos || item.size() > 9) continue;
    numbers.push_back(std::stoi(std::string(item)));
  }
  return numbers;
}

std::string_view firstWord(std::string_view line) {
  line = trim(line);
  std::size_t end = 0;
  while (end < line.size() && isNameChar(line[end])) ++end;
  return line.substr(0, end);
}

}  // namespace

std::map<int, PitchChoice> orchestraPitch(std::string_view orchestra) {
  std::map<int, PitchChoice> choices;
  // Comments go first so that a commented-out instr or endin is not read, and the line count stays
  // the same.
  const std::string code = withoutComments(orchestra);
  std::optional<Instrument> instrument;
  std::vector<int> numbers;
  std::size_t pos = 0;
  // The <= also reads a last line without a newline; code ending in a newline gets one empty last
  // line.
  while (pos <= code.size()) {
    std::size_t end = code.find('\n', pos);
    if (end == std::string::npos) end = code.size();
    const std::string_view line(code.data() + pos, end - pos);
    pos = end + 1;
    const std::string_view word = firstWord(line);
    if (word == "instr") {
      // A new instr starts a fresh Instrument even with no endin before it, dropping what the
      // previous one gathered.
      numbers = instrumentNumbers(trim(line).substr(5));
      instrument.emplace();
    } else if (word == "endin") {
      if (instrument)
        if (const std::optional<PitchChoice> choice = instrument->choice())
          for (const int n : numbers) choices[n] = *choice;
      instrument.reset();
    } else if (instrument) {
      instrument->statement(line);
    }
  }
  return choices;
}

}  // namespace quaverly
