#pragma once
// The main window: every control as a model, the window's state, and its
// event handlers. Handlers stay thin; the logic lives in the subsystem
// folders (core, entry, editing, scorefile) as functions on plain data.
#include <string>

#include "core/about_form.h"
#include "core/controls/grid_array.h"
#include "core/controls/simple_controls.h"
#include "core/controls/tab_strip.h"
#include "core/note_entry.h"
#include "core/ports/platform.h"
#include "core/track_grid.h"
#include "core/track_list.h"

namespace quaverly {

class Form1 {
 public:
  explicit Form1(Platform platform);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // ---- The window and its controls (names, places and captions of the inventory) ----
  Window window{"Form1"};
  TabStrip TS1{"TS1"};
  GridArray MSF1{"MSF1"};
  Image Image1{"Image1"}, Image2{"Image2"}, Image3{"Image3"}, Image4{"Image4"}, Image5{"Image5"},
      Image6{"Image6"}, Image7{"Image7"}, Image8{"Image8"};
  Frame Frame1{"Frame1"}, Frame2{"Frame2"}, Frame3{"Frame3"}, Frame4{"Frame4"}, Frame5{"Frame5"},
      Frame6{"Frame6"};
  Button Command1{"Command1"}, Command2{"Command2"}, Command3{"Command3"}, Command4{"Command4"},
      Command5{"Command5"}, Command7{"Command7"}, Command8{"Command8"}, Command9{"Command9"},
      Command10{"Command10"}, Command11{"Command11"}, Command12{"Command12"}, Command13{"Command13"},
      Command14{"Command14"};
  TextBox Text1{"Text1"}, Text2{"Text2"}, Text3{"Text3"}, Text4{"Text4"}, Text5{"Text5"}, Text6{"Text6"},
      Text7{"Text7"}, Text8{"Text8"}, Text9{"Text9"}, Text10{"Text10"};
  Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"}, Label5{"Label5"},
      Label6{"Label6"}, Label7{"Label7"}, Label8{"Label8"}, Label9{"Label9"}, Label10{"Label10"},
      Label11{"Label11"};
  Line Line1{"Line1"}, Line2{"Line2"};
  ScrollBar VScroll1{"VScroll1"};
  MenuItem filea{"filea"}, newa{"newa"}, opena{"opena"}, break_{"break"}, savea{"savea"}, saveaa{"saveaa"},
      sdf{"sdf"}, exita{"exita"}, helpb{"helpb"}, aboutb{"aboutb"};
  AboutForm Form3;

  // The tab strip and the grid array together, a tab and a grid per track.
  TrackList tracks{TS1, MSF1};

  // ---- State of the window ----
  NoteEntryState entry;
  // A column number; tracks may hold more columns than a 16-bit number counts.
  int selCol = 1;
  int lastTrack = 1;
  std::string fileName;
  float mouseX = 0, mouseY = 0;

  // ---- Lifecycle ----
  void Form_Load();
  void Form_Resize();
  void Form_Unload();
  void newa_Click();
  void exita_Click();
  void aboutb_Click();
  void Form3_Command1_Click();  // "Ok" of the About window, and closing it

  // ---- Entry mode ----
  void Command1_Click();
  void Command3_Click();

  // ---- Tracks ----
  void Command4_Click();
  void Command5_Click();
  void TS1_Click();

  // ---- Note entry: keyboard, palette, rests ----
  // The palette's choice for the pitched notes entered next.
  void chooseNoteType(NoteDuration duration);
  // A rest of this value into the selected track.
  void putRest(NoteDuration duration);
  void Image1_MouseMove(int button, int shift, float x, float y);
  void Image1_Click();
  void Image2_Click();
  void Image3_Click();
  void Image4_Click();
  void Image5_Click();
  void Image6_Click();
  void Image7_Click();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command11_Click();
  void Command12_Click();

  // ---- Selection, parameter panel, removal, defaults ----
  void MSF1_Click(int index);
  void MSF1_KeyDown(int index, int keyCode, int shift);
  void Text1_Change();
  void Text2_Change();
  void Text3_Change();
  void Text4_Change();
  void Text5_Change();
  void Text6_Change();
  void Command2_Click();
  void Text10_KeyPress(int keyAscii);
  void Text10_LostFocus();
  void VScroll1_Change();

  // ---- Files ----
  std::string GetFile(const std::string& title);
  void Command13_Click();
  void savea_Click();
  void saveaa_Click();
  void Command14_Click();
  void opena_Click();
  void saver();
  // Open without the dialog: the named file is read as Open reads it, a
  // refusal shows Open's message, and the file becomes the one Save writes to.
  void openFile(const std::string& path);

  // ---- Shared operations ----
  // Puts a column into the grid with the window's note-entry state and boxes.
  void putColumn(Grid& grid, int pictureNo, int noteNo);
  // The texts new columns take from the default boxes.
  ColumnTexts defaultTexts() const;

  const Platform& platform() const { return platform_; }

 private:
  void buildInventory();
  void wireEvents();
  void wireGrid(int n);
  // Sets the entry-mode button faces and the entry mode.
  void setEntryMode(EntryMode mode);
  // Shows the palette's faces with the entry's note type selected.
  void showPaletteSelection();
  // The note-entry state after Open: quarter notes; the palette's pictures stay.
  void startWithQuarterNotes();
  // Empties the "Selected Note" panel: a new score has no note selected.
  void clearSelectedNote();
  Platform platform_;
};

}  // namespace quaverly
