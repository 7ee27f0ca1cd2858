#pragma once
// A started window with the means to change its score as the user does and
// to read back everything the score is: the tabs, each grid's cells with
// their pictures and widths, the file name and the last track number, and
// the text Save would write.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/track_grid.h"
#include "entry_fixture.h"
#include "scoreformat/score_writer.h"
#include "support/temp_folder.h"

namespace quaverly::testing {

// Everything of the score on screen. The marker row's colours are left out:
// they show the selection, which clicks move without changing the score;
// so is the selected tab (the place of the user, see EditPlace).
// The file name may be left out too: Save As changes it, and is no change of the score.
enum class WithFileName { Yes, No };
inline std::string scoreImage(const MainWindow& form, WithFileName withFileName = WithFileName::Yes) {
  std::ostringstream out;
  if (withFileName == WithFileName::Yes) out << "file \"" << form.fileName << "\", ";
  out << "last track " << form.lastTrack << "\n";
  for (const TrackList::Track& track : form.tracks.inTabOrder()) {
    const Grid& g = track.grid;
    out << "track " << track.number << ", " << g.Cols() << " columns\n";
    for (int c = 0; c < g.Cols(); ++c) {
      out << " " << g.ColWidth(c);
      for (int r = 0; r < g.Rows(); ++r) {
        const Picture p = g.pictureAt(r, c);
        out << "|" << g.textAt(r, c);
        if (!p.empty()) out << "#" << int(p.list) << "." << int(p.element) << "." << p.number;
      }
      out << "\n";
    }
  }
  return out.str();
}

// The text Save writes, or why it would refuse the score.
inline std::string savedText(const MainWindow& form) {
  const ScoreText text = scoreText(snapshotOf(form.tracks));
  return text.ok() ? text.value() : "refused: " + text.error().field + " " + text.error().why;
}

inline std::ostream& operator<<(std::ostream& os, const EditPlace& p) {
  return os << "{tab " << p.tab << ", row " << p.row << ", col " << p.col << ", colSel " << p.colSel << ", selCol "
            << p.selCol << "}";
}

class HistoryFixture : public EntryFixture {
 protected:
  void clickColumn(int col) { form->tracks.selectedGrid()->userClick(kRowName, col); }
  void dragColumns(int from, int to) { form->tracks.selectedGrid()->userDrag(kRowName, from, to); }
  void type(TextBox& box, const std::string& text) { box.userEdit(text); }
  void openFile(const std::string& path) {
    ports.files.answers.push_back(path);
    form->open();
  }
  void saveAs(const std::string& path) {
    ports.files.answers.push_back(path);
    form->saveAs();
  }
  // Notes by the keyboard, alternating between two keys.
  void keyNotes(int count) {
    for (int i = 0; i < count; ++i) clickKey(i % 2 ? kA3 : kA1);
  }

  TempFolder folder;
};

}  // namespace quaverly::testing
