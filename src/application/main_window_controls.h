/*
 * Declares every control of the main window as a named member, plus constant tables that list, for
 * each member, its parent frame, its rectangle, its caption, its font and its look. The menus are
 * listed the same way. MainWindow's constructor walks both tables through setUpControls and
 * setUpMenus. Because the tables refer to members by member pointer, one table serves every
 * MainWindowControls object. The palette and restButtons helpers give the six note values in a
 * fixed order, whole to thirty-second, which the constructor relies on when it hands out the rest
 * faces.
 */
#pragma once
// The main window's controls, and the one table of their places, captions
// and fonts that the model and the views walk.
#include <array>

#include "application/about_window.h"
#include "model/controls/control_table.h"
#include "model/controls/grid_array.h"

namespace quaverly {

// A plain aggregate of controls; MainWindow derives from it, so the tables' member pointers reach
// the window's own controls.
struct MainWindowControls {
  MainWindowControls() = default;
  // Copying is deleted, so each window keeps its one set of controls.
  MainWindowControls(const MainWindowControls&) = delete;
  MainWindowControls& operator=(const MainWindowControls&) = delete;

  // The name given to each control matches its member name.
  Window window{"MainWindow"};

  // The tracks and the keyboard.
  TabStrip trackTabs{"trackTabs"};
  // A grid per track, found by track number. Its template grid is placed separately by the
  // constructor, since it has no entry in the table.
  GridArray trackGrids{"trackGrids"};
  // Drawn stretched over its rectangle; the pointer position over it chooses the key.
  Image keyboard{"keyboard"};

  // "Selected Note": the selected column's name, and a label and box per parameter.
  Frame selectedNoteFrame{"selectedNoteFrame"};
  // selectedNoteName uses the larger name font. The "Note:" label has no box next to it; the name
  // shows the note instead.
  Label selectedNoteName{"selectedNoteName"}, noteLabel{"noteLabel"}, durationLabel{"durationLabel"},
      amplitudeLabel{"amplitudeLabel"}, frequencyLabel{"frequencyLabel"}, attackLabel{"attackLabel"},
      releaseLabel{"releaseLabel"}, miscLabel{"miscLabel"};
  // The boxes line up with the labels' rows: for example, a label at top 720 sits beside a box at
  // 720, and the labels end at 1095, before the boxes start at 1200. Only miscBox is multi-line.
  TextBox durationBox{"durationBox"}, amplitudeBox{"amplitudeBox"}, frequencyBox{"frequencyBox"},
      attackBox{"attackBox"}, releaseBox{"releaseBox"}, miscBox{"miscBox"};

  // "Rests", and Open and Save below them.
  Frame restsFrame{"restsFrame"};
  // They form two columns at lefts 240 and 840 and three rows at tops 360, 960 and 1560. That is a
  // 600-twip step for 495-twip buttons.
  Button wholeRestButton{"wholeRestButton"}, halfRestButton{"halfRestButton"},
      quarterRestButton{"quarterRestButton"}, eighthRestButton{"eighthRestButton"},
      sixteenthRestButton{"sixteenthRestButton"}, thirtySecondRestButton{"thirtySecondRestButton"};
  // These are not in a frame: in the table they have no parent and sit below the Rests frame.
  Button openButton{"openButton"}, saveButton{"saveButton"};

  // "Amplitude": the default amplitude of new notes.
  Frame amplitudeFrame{"amplitudeFrame"};
  // Starts as "70", and defaultTexts reads its text as the amplitude of each new column.
  TextBox defaultAmplitudeBox{"defaultAmplitudeBox"};
  // Starts at 70, in step with the box above it.
  ScrollBar amplitudeSlider{"amplitudeSlider"};
  // A picture drawn stretched beside the slider.
  Image amplitudeScale{"amplitudeScale"};

  // "Tracks"
  Frame tracksFrame{"tracksFrame"};
  // In the Tracks frame, one under the other, each 2055 wide.
  Button addTrackButton{"addTrackButton"}, deleteTrackButton{"deleteTrackButton"};

  // "Envelope Settings": the other defaults of new notes.
  Frame envelopeFrame{"envelopeFrame"};
  // They are placed so that they end before the default boxes, which start at 840.
  Label defaultAttackLabel{"defaultAttackLabel"}, defaultReleaseLabel{"defaultReleaseLabel"},
      defaultMiscLabel{"defaultMiscLabel"};
  // The attack and release boxes start as "0", and misc starts empty and is multi-line. All three
  // feed defaultTexts together with the amplitude box.
  TextBox defaultAttackBox{"defaultAttackBox"}, defaultReleaseBox{"defaultReleaseBox"},
      defaultMiscBox{"defaultMiscBox"};

  // "Notes": the note-type palette, the entry-mode buttons and Remove Note.
  Frame notesFrame{"notesFrame"};
  // Six pictures spaced 480 apart from left 120, whole to thirty-second.
  Image wholeNotePicture{"wholeNotePicture"}, halfNotePicture{"halfNotePicture"},
      quarterNotePicture{"quarterNotePicture"}, eighthNotePicture{"eighthNotePicture"},
      sixteenthNotePicture{"sixteenthNotePicture"}, thirtySecondNotePicture{"thirtySecondNotePicture"};
  // They split the Notes frame into three bands: the palette, the two mode buttons, and Remove
  // Note.
  Line upperSeparator{"upperSeparator"}, lowerSeparator{"lowerSeparator"};
  // setEntryMode gives the two mode buttons their faces; only Remove Note has a caption.
  Button appendModeButton{"appendModeButton"}, insertModeButton{"insertModeButton"},
      removeNoteButton{"removeNoteButton"};

  // The menus.
  MenuItem fileMenu{"fileMenu"}, newMenuItem{"newMenuItem"}, openMenuItem{"openMenuItem"},
      openSaveSeparator{"openSaveSeparator"}, saveMenuItem{"saveMenuItem"}, saveAsMenuItem{"saveAsMenuItem"},
      saveExitSeparator{"saveExitSeparator"}, exitMenuItem{"exitMenuItem"}, editMenu{"editMenu"},
      undoMenuItem{"undoMenuItem"}, redoMenuItem{"redoMenuItem"}, helpMenu{"helpMenu"}, aboutMenuItem{"aboutMenuItem"};

  // Opened by showAbout and closed by closeAbout.
  AboutWindow about;

  // The palette's pictures and the rest buttons, whole to thirty-second.
  std::array<Image*, 6> palette() {
    // Index 0 is the whole note and index 5 the thirty-second.
    return {&wholeNotePicture, &halfNotePicture, &quarterNotePicture, &eighthNotePicture, &sixteenthNotePicture,
            &thirtySecondNotePicture};
  }
  std::array<Button*, 6> restButtons() {
    // In the same order as palette(), so that button i and picture i stand for the same note
    // value.
    return {&wholeRestButton, &halfRestButton, &quarterRestButton, &eighthRestButton, &sixteenthRestButton,
            &thirtySecondRestButton};
  }
};

namespace main_window_table {

using C = MainWindowControls;
// Every frame caption in the table uses this font; only selectedNoteName uses kNameFont.
inline constexpr FontChoice kFrameFont{true, 9.75};
inline constexpr FontChoice kNameFont{true, 18};
// Used for the labels. In the table, an entry with a parent frame comes after that frame, and the
// frames come right after the keyboard.
inline constexpr Look kRight = Look::RightAligned;

// In the order the keyboard focus moves; a frame comes before what it holds.
inline constexpr ControlEntry<C> kControls[] = {
    {&C::trackTabs, nullptr, {120, 240, 11655, 3615}},
    {&C::keyboard, nullptr, {120, 4080, 11655, 1575}, "", {}, Look::Stretched},

    {&C::selectedNoteFrame, nullptr, {120, 6000, 2895, 3495}, "Selected Note", kFrameFont},
    {&C::restsFrame, nullptr, {3120, 6000, 1575, 2175}, "Rests", kFrameFont},
    {&C::amplitudeFrame, nullptr, {4800, 6000, 1455, 3495}, "Amplitude", kFrameFont},
    {&C::tracksFrame, nullptr, {6360, 6000, 2295, 1575}, "Tracks", kFrameFont},
    {&C::envelopeFrame, nullptr, {6360, 7680, 2295, 1815}, "Envelope Settings", kFrameFont},
    {&C::notesFrame, nullptr, {8760, 6000, 3015, 3495}, "Notes", kFrameFont},

    {&C::selectedNoteName, &C::selectedNoteFrame, {1200, 240, 1215, 495}, "", kNameFont},
    {&C::noteLabel, &C::selectedNoteFrame, {120, 360, 975, 255}, "Note:", {}, kRight},
    {&C::durationLabel, &C::selectedNoteFrame, {120, 720, 975, 255}, "Duration:", {}, kRight},
    {&C::amplitudeLabel, &C::selectedNoteFrame, {120, 1080, 975, 255}, "Amplitude:", {}, kRight},
    {&C::frequencyLabel, &C::selectedNoteFrame, {120, 1440, 975, 255}, "Frequency:", {}, kRight},
    {&C::attackLabel, &C::selectedNoteFrame, {120, 1800, 975, 255}, "Attack:", {}, kRight},
    {&C::releaseLabel, &C::selectedNoteFrame, {120, 2160, 975, 255}, "Release:", {}, kRight},
    {&C::miscLabel, &C::selectedNoteFrame, {120, 2520, 975, 255}, "Misc:", {}, kRight},
    // Against their boxes, ending a few pixels before them (as designed they
    // reached a pixel into the boxes).
    {&C::defaultAttackLabel, &C::envelopeFrame, {240, 360, 555, 255}, "Attack:", {}, kRight},
    {&C::defaultReleaseLabel, &C::envelopeFrame, {120, 720, 675, 255}, "Release:", {}, kRight},
    {&C::defaultMiscLabel, &C::envelopeFrame, {360, 1080, 375, 255}, "Misc:", {}, kRight},

    {&C::durationBox, &C::selectedNoteFrame, {1200, 720, 1455, 285}},
    {&C::amplitudeBox, &C::selectedNoteFrame, {1200, 1080, 1455, 285}},
    {&C::frequencyBox, &C::selectedNoteFrame, {1200, 1440, 1455, 285}},
    {&C::attackBox, &C::selectedNoteFrame, {1200, 1800, 1455, 285}},
    {&C::releaseBox, &C::selectedNoteFrame, {1200, 2160, 1455, 285}},
    {&C::miscBox, &C::selectedNoteFrame, {1200, 2520, 1455, 855}, "", {}, Look::MultiLine},

    {&C::wholeRestButton, &C::restsFrame, {240, 360, 495, 495}},
    {&C::halfRestButton, &C::restsFrame, {840, 360, 495, 495}},
    {&C::quarterRestButton, &C::restsFrame, {240, 960, 495, 495}},
    {&C::eighthRestButton, &C::restsFrame, {840, 960, 495, 495}},
    {&C::sixteenthRestButton, &C::restsFrame, {240, 1560, 495, 495}},
    {&C::thirtySecondRestButton, &C::restsFrame, {840, 1560, 495, 495}},
    {&C::openButton, nullptr, {3480, 8520, 735, 375}, "Open"},
    {&C::saveButton, nullptr, {3480, 9000, 735, 375}, "Save"},

    {&C::defaultAmplitudeBox, &C::amplitudeFrame, {600, 330, 735, 285}, "70", {}, Look::Centered},
    {&C::amplitudeSlider, &C::amplitudeFrame, {720, 720, 495, 2655}},
    {&C::amplitudeScale, &C::amplitudeFrame, {120, 960, 465, 2175}, "", {}, Look::Stretched},

    {&C::addTrackButton, &C::tracksFrame, {120, 360, 2055, 495}, "Add Track"},
    {&C::deleteTrackButton, &C::tracksFrame, {120, 960, 2055, 495}, "Delete Track"},

    {&C::defaultAttackBox, &C::envelopeFrame, {840, 360, 1335, 285}, "0"},
    {&C::defaultReleaseBox, &C::envelopeFrame, {840, 720, 1335, 285}, "0"},
    {&C::defaultMiscBox, &C::envelopeFrame, {840, 1080, 1335, 615}, "", {}, Look::MultiLine},

    {&C::wholeNotePicture, &C::notesFrame, {120, 360, 375, 495}, "", {}, Look::Stretched},
    {&C::halfNotePicture, &C::notesFrame, {600, 360, 375, 495}, "", {}, Look::Stretched},
    {&C::quarterNotePicture, &C::notesFrame, {1080, 360, 375, 495}, "", {}, Look::Stretched},
    {&C::eighthNotePicture, &C::notesFrame, {1560, 360, 375, 495}, "", {}, Look::Stretched},
    {&C::sixteenthNotePicture, &C::notesFrame, {2040, 360, 375, 495}, "", {}, Look::Stretched},
    {&C::thirtySecondNotePicture, &C::notesFrame, {2520, 360, 375, 495}, "", {}, Look::Stretched},
    {&C::upperSeparator, &C::notesFrame, {240, 960, 2760, 960}},
    {&C::lowerSeparator, &C::notesFrame, {240, 2520, 2760, 2520}},
    {&C::appendModeButton, &C::notesFrame, {600, 1200, 1815, 495}},
    {&C::insertModeButton, &C::notesFrame, {600, 1800, 1815, 495}},
    {&C::removeNoteButton, &C::notesFrame, {600, 2760, 1815, 495}, "Remove Note"},
};

// Each item names its parent menu, and a top-level menu has none. A "-" caption marks a separator
// row. Undo and Redo also take the platform's standard keys.
inline constexpr MenuEntry<C> kMenus[] = {
    {&C::fileMenu, nullptr, "&File"},
    {&C::newMenuItem, &C::fileMenu, "&New"},
    {&C::openMenuItem, &C::fileMenu, "&Open"},
    {&C::openSaveSeparator, &C::fileMenu, "-"},
    {&C::saveMenuItem, &C::fileMenu, "Sa&ve"},
    {&C::saveAsMenuItem, &C::fileMenu, "Sav&e As"},
    {&C::saveExitSeparator, &C::fileMenu, "-"},
    {&C::exitMenuItem, &C::fileMenu, "E&xit"},
    {&C::editMenu, nullptr, "&Edit"},
    {&C::undoMenuItem, &C::editMenu, "&Undo", StandardKey::Undo},
    {&C::redoMenuItem, &C::editMenu, "&Redo", StandardKey::Redo},
    {&C::helpMenu, nullptr, "&Help"},
    {&C::aboutMenuItem, &C::helpMenu, "A&bout"},
};

}  // namespace main_window_table

// Exposed as spans so that MainWindow's constructor can walk them without knowing their lengths.
inline constexpr std::span<const ControlEntry<MainWindowControls>> kMainWindowControls = main_window_table::kControls;
inline constexpr std::span<const MenuEntry<MainWindowControls>> kMainWindowMenus = main_window_table::kMenus;

}  // namespace quaverly
