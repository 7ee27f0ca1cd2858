/*
 * Builds the closing message of an import: a counts line naming each non-zero kind of skipped
 * statement, then one line per instrument listing its tracks. Instruments appear in the order they
 * first occur in origins, and at most 20 are named.
 */
#include "import/import_summary.h"

#include <map>

#include "import/imported_score.h"

namespace quaverly {

namespace {

// For example, 1 gives "1 note" and 0 gives "0 notes".
std::string counted(std::size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Only this many instruments are listed by name; a longer score gets a count of the rest.
constexpr std::size_t kInstrumentsListed = 20;

}  // namespace

std::string importSummary(std::size_t notes, const std::vector<TrackOrigin>& origins, const SkippedStatements& skipped) {
  std::string text = counted(notes, "note", "notes") + " in " + counted(origins.size(), "track", "tracks") + "; " +
                     counted(static_cast<std::size_t>(skipped.total()), "statement", "statements") + " skipped";
  // Kinds keep this fixed order. Each plural is the name with "s" added, so 2 gives "2 mute
  // statements".
  const std::pair<int, const char*> kinds[] = {
      {skipped.fTables, "f-table"},         {skipped.namedInstruments, "named instrument"},
      {skipped.noteEnds, "note end"},       {skipped.mutes, "mute statement"},
      {skipped.advances, "advance statement"}, {skipped.instrumentEnds, "instrument end"},
      {skipped.others, "other statement"}};
  std::string parts;
  for (const auto& [n, name] : kinds) {
    if (n == 0) continue;
    if (!parts.empty()) parts += ", ";
    parts += counted(static_cast<std::size_t>(n), name, std::string(name) + "s");
  }
  // For example, 3 f-tables and 1 mute add " (3 f-tables, 1 mute statement)"; when every count is
  // zero there are no brackets.
  if (!parts.empty()) text += " (" + parts + ")";

  std::map<int, std::vector<int>> tracksOf;
  std::vector<int> order;
  for (const TrackOrigin& o : origins) {
    // std::map sorts by number, so order is what keeps the instruments in the order they first
    // appear.
    if (!tracksOf.count(o.instrument)) order.push_back(o.instrument);
    tracksOf[o.instrument].push_back(o.track);
  }
  for (std::size_t k = 0; k < order.size(); ++k) {
    // With 25 instruments, 20 are listed and then "5 more instruments".
    if (k == kInstrumentsListed) {
      text += "\n" + counted(order.size() - k, "more instrument", "more instruments");
      break;
    }
    const std::vector<int>& tracks = tracksOf[order[k]];
    text += "\nInstrument " + std::to_string(order[k]) + ": " + (tracks.size() == 1 ? "track " : "tracks ");
    for (std::size_t t = 0; t < tracks.size(); ++t) text += (t ? ", " : "") + std::to_string(tracks[t]);
  }
  return text;
}

}  // namespace quaverly
