#pragma once
// The second half of reading a score file: the tracks of a description are
// put on screen through New, Add Track and `note`, as a user's commands put them.
namespace quaverly {

class MainWindow;
struct ScoreDescription;

// Replaces the score on screen by the tracks of the description. Its tabs
// stand in the order of the description's tracks; the first is selected
// and its grid is in front. An empty description leaves the score of New.
void buildScore(MainWindow& form, const ScoreDescription& score);
// The same, taking the description's notes as they are put in, so that a
// large score does not stand in memory twice; the description is left
// without notes.
void buildScore(MainWindow& form, ScoreDescription&& score);

}  // namespace quaverly
