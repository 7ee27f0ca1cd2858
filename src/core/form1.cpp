/*
 * Builds the main window in two stages, always in this order: the constructor lays out every
 * control in design units, then connects each control's events to its handler. Layout walks small
 * tables of references, so each control's place, caption and picture sit together. Grids are wired
 * one at a time as the grid array reports each loaded index. Entry-mode switching and column
 * placement are thin wrappers that combine the window's entry state and default boxes with shared
 * free functions.
 */
#include "core/form1.h"

namespace quaverly {

namespace {
// The client-area size in design units; the window's outer size adds borders and the caption
// around it.
constexpr int kDesignClientWidth = 11880;
constexpr int kDesignClientHeight = 9630;
const FontSpec kFrameFont{true, 9.75};
}  // namespace

// Layout runs before wiring, so any event a setter raises while building, such as VScroll1's value
// or Text10's text, finds no slot connected.
Form1::Form1(Platform platform) : platform_(platform) {
  buildInventory();
  wireEvents();
}

void Form1::buildInventory() {
  window.setCaption("Quaverly");
  window.setBackColor(Colour::rgb(0xC0, 0xC0, 0xC0));
  window.setVisible(false);
  // The width adds a border on each side; the height adds the caption and one border.
  window.Move(0, 0, kDesignClientWidth + 2 * window.borderWidth(),
              kDesignClientHeight + window.captionHeight() + window.borderWidth());

  TS1.Move(120, 240, 11655, 3615);
  MSF1.templateGrid().Move(120, 120, 11535, 1935);

  Image1.Move(120, 4080, 11655, 1575);
  Image1.setStretch(true);

  struct FrameSpec {
    Frame& frame;
    const char* caption;
    int l, t, w, h;
  };
  // The frames are held by reference, so the loop sets the real members; l, t, w and h follow
  // Move's argument order.
  for (const FrameSpec& f : {FrameSpec{Frame3, "Selected Note", 120, 6000, 2895, 3495},
                             FrameSpec{Frame6, "Rests", 3120, 6000, 1575, 2175},
                             FrameSpec{Frame5, "Amplitude", 4800, 6000, 1455, 3495},
                             FrameSpec{Frame2, "Tracks", 6360, 6000, 2295, 1575},
                             FrameSpec{Frame4, "Envelope Settings", 6360, 7680, 2295, 1815},
                             FrameSpec{Frame1, "Notes", 8760, 6000, 3015, 3495}}) {
    f.frame.Move(f.l, f.t, f.w, f.h);
    f.frame.setCaption(f.caption);
    f.frame.setFont(kFrameFont);
  }

  Command14.Move(3480, 8520, 735, 375);
  Command14.setCaption("Open");
  Command13.Move(3480, 9000, 735, 375);
  Command13.setCaption("Save");

  // "Selected Note": the name, then a label and a box per parameter.
  Label8.setContainer(&Frame3);
  Label8.Move(1200, 240, 1215, 495);
  Label8.setFont({true, 18});
  struct PanelRow {
    Label& label;
    const char* caption;
    TextBox* box;
  };
  // The "Note:" row has no box; it only takes a label and advances top like the others.
  const PanelRow panel[] = {{Label1, "Note:", nullptr},    {Label7, "Duration:", &Text1}, {Label6, "Amplitude:", &Text2},
                            {Label5, "Frequency:", &Text3}, {Label4, "Attack:", &Text4},   {Label3, "Release:", &Text5},
                            {Label2, "Misc:", &Text6}};
  // Rows sit 360 apart starting at 360: Label1 at 360, Label7/Text1 at 720, and so on down to
  // Label2/Text6 at 2520.
  int top = 360;
  for (const PanelRow& row : panel) {
    row.label.setContainer(&Frame3);
    row.label.Move(120, top, 975, 255);
    row.label.setCaption(row.caption);
    row.label.setAlignment(Alignment::Right);
    if (row.box) {
      row.box->setContainer(&Frame3);
      // Text6, the one multiline box, is 855 high; every other box is 285.
      row.box->Move(1200, top, 1455, row.box == &Text6 ? 855 : 285);
    }
    top += 360;
  }
  Text6.setMultiLine(true);

  // "Rests": two columns, three rows of picture buttons.
  Button* rests[] = {&Command7, &Command8, &Command9, &Command10, &Command11, &Command12};
  for (int i = 0; i < 6; ++i) {
    rests[i]->setContainer(&Frame6);
    // Even indexes go in the left column (240), odd ones in the right (840), and i/2 picks the
    // row; for example, i=3 lands at left 840, top 960.
    rests[i]->Move(i % 2 == 0 ? 240 : 840, 360 + 600 * (i / 2), 495, 495);
    // Picture numbers are 1-based, so rest button i shows face i+1.
    rests[i]->setPicture(listPicture(PictureList::RestFaces, i + 1));
  }

  // "Amplitude"
  Text10.setContainer(&Frame5);
  Text10.Move(600, 330, 735, 285);
  Text10.setText("70");
  Text10.setAlignment(Alignment::Center);
  VScroll1.setContainer(&Frame5);
  VScroll1.Move(720, 720, 495, 2655);
  VScroll1.setRange(16000, 0);  // the top end is 16000
  VScroll1.setSteps(1, 20);
  // Starts at 70, the same value Text10 shows.
  VScroll1.setValue(70);
  Image8.setContainer(&Frame5);
  Image8.Move(120, 960, 465, 2175);
  Image8.setStretch(true);
  Image8.setPicture(listPicture(PictureList::AmplitudeScale, 1));

  // "Tracks"
  Command4.setContainer(&Frame2);
  Command4.Move(120, 360, 2055, 495);
  Command4.setCaption("Add Track");
  Command5.setContainer(&Frame2);
  Command5.Move(120, 960, 2055, 495);
  Command5.setCaption("Delete Track");

  // "Envelope Settings"
  struct EnvelopeRow {
    Label& label;
    const char* caption;
    int labelLeft, labelWidth;
    TextBox& box;
    int top, boxHeight;
    const char* text;
  };
  // These three boxes supply the attack, release and misc defaults that defaultTexts() hands to
  // new columns. Text9 is multiline, 615 high, and starts empty.
  for (const EnvelopeRow& row : {EnvelopeRow{Label9, "Attack:", 240, 615, Text7, 360, 285, "0"},
                                 EnvelopeRow{Label10, "Release:", 120, 735, Text8, 720, 285, "0"},
                                 EnvelopeRow{Label11, "Misc:", 360, 375, Text9, 1080, 615, ""}}) {
    row.label.setContainer(&Frame4);
    row.label.Move(row.labelLeft, row.top, row.labelWidth, 255);
    row.label.setCaption(row.caption);
    row.box.setContainer(&Frame4);
    row.box.Move(840, row.top, 1335, row.boxHeight);
    row.box.setText(row.text);
  }
  Text9.setMultiLine(true);

  // "Notes": the palette, two separator lines, the entry-mode buttons, Remove Note.
  Image* palette[] = {&Image2, &Image3, &Image4, &Image5, &Image6, &Image7};
  for (int i = 0; i < 6; ++i) {
    palette[i]->setContainer(&Frame1);
    // The palette images sit 480 apart starting at 120: Image2 at 120 through Image7 at 2520.
    palette[i]->Move(120 + 480 * i, 360, 375, 495);
    palette[i]->setStretch(true);
  }
  Line1.setContainer(&Frame1);
  Line1.setPoints(240, 960, 2760, 960);
  Line2.setContainer(&Frame1);
  Line2.setPoints(240, 2520, 2760, 2520);
  Command1.setContainer(&Frame1);
  Command1.Move(600, 1200, 1815, 495);
  Command3.setContainer(&Frame1);
  Command3.Move(600, 1800, 1815, 495);
  Command2.setContainer(&Frame1);
  Command2.Move(600, 2760, 1815, 495);
  // Command1 and Command3 get no caption here; setEntryMode gives them their pictures.
  Command2.setCaption("Remove Note");

  // Menus
  struct MenuSpec {
    MenuItem& item;
    const char* caption;
  };
  // Only captions are set. wireEvents connects newa, opena, savea, saveaa, exita and aboutb, while
  // filea, helpb, break_ and sdf get no handler.
  for (const MenuSpec& m : {MenuSpec{filea, "&File"}, MenuSpec{newa, "&New"}, MenuSpec{opena, "&Open"},
                            MenuSpec{break_, "-"}, MenuSpec{savea, "Sa&ve"}, MenuSpec{saveaa, "Sav&e As"},
                            MenuSpec{sdf, "-"}, MenuSpec{exita, "E&xit"}, MenuSpec{helpb, "&Help"},
                            MenuSpec{aboutb, "A&bout"}})
    m.item.setCaption(m.caption);
}

void Form1::wireEvents() {
  // Every slot captures this. Form1 cannot be copied or assigned, so the pointer always names the
  // object whose members own these signals.
  window.Resize.connect([this] { Form_Resize(); });
  window.Unload.connect([this] { Form_Unload(); });
  TS1.Click.connect([this] { TS1_Click(); });
  // Grids come and go with tracks, so each one is wired when the array reports it loaded rather
  // than here.
  MSF1.loaded.connect([this](int n) { wireGrid(n); });

  Image1.MouseMove.connect([this](int b, int s, float x, float y) { Image1_MouseMove(b, s, x, y); });
  Image1.Click.connect([this] { Image1_Click(); });
  Image2.Click.connect([this] { Image2_Click(); });
  Image3.Click.connect([this] { Image3_Click(); });
  Image4.Click.connect([this] { Image4_Click(); });
  Image5.Click.connect([this] { Image5_Click(); });
  Image6.Click.connect([this] { Image6_Click(); });
  Image7.Click.connect([this] { Image7_Click(); });

  Command1.Click.connect([this] { Command1_Click(); });
  Command2.Click.connect([this] { Command2_Click(); });
  Command3.Click.connect([this] { Command3_Click(); });
  Command4.Click.connect([this] { Command4_Click(); });
  Command5.Click.connect([this] { Command5_Click(); });
  Command7.Click.connect([this] { Command7_Click(); });
  Command8.Click.connect([this] { Command8_Click(); });
  Command9.Click.connect([this] { Command9_Click(); });
  Command10.Click.connect([this] { Command10_Click(); });
  Command11.Click.connect([this] { Command11_Click(); });
  Command12.Click.connect([this] { Command12_Click(); });
  Command13.Click.connect([this] { Command13_Click(); });
  Command14.Click.connect([this] { Command14_Click(); });

  Text1.Change.connect([this] { Text1_Change(); });
  Text2.Change.connect([this] { Text2_Change(); });
  Text3.Change.connect([this] { Text3_Change(); });
  Text4.Change.connect([this] { Text4_Change(); });
  Text5.Change.connect([this] { Text5_Change(); });
  Text6.Change.connect([this] { Text6_Change(); });
  // Text10 reacts to key presses and focus loss, not to Change as Text1 to Text6 do.
  Text10.KeyPress.connect([this](int key) { Text10_KeyPress(key); });
  Text10.LostFocus.connect([this] { Text10_LostFocus(); });
  VScroll1.Change.connect([this] { VScroll1_Change(); });

  newa.Click.connect([this] { newa_Click(); });
  opena.Click.connect([this] { opena_Click(); });
  savea.Click.connect([this] { savea_Click(); });
  saveaa.Click.connect([this] { saveaa_Click(); });
  exita.Click.connect([this] { exita_Click(); });
  aboutb.Click.connect([this] { aboutb_Click(); });
  Form3.Command1.Click.connect([this] { Form3_Command1_Click(); });
  // Closing the About window runs the same handler as its Ok button, so the main window is
  // re-enabled either way.
  Form3.window.Unload.connect([this] { Form3_Command1_Click(); });
}

void Form1::wireGrid(int n) {
  // The index is captured by value, so each grid's handlers receive their own grid number.
  Grid& g = MSF1(n);
  g.Click.connect([this, n] { MSF1_Click(n); });
  g.KeyDown.connect([this, n](int key, int shift) { MSF1_KeyDown(n, key, shift); });
}

void Form1::putColumn(Grid& grid, int pictureNo, int noteNo) {
  // The quaverly:: qualifier calls the free function rather than this member. It passes the
  // window's entry state and the default boxes' current texts.
  quaverly::putColumn(grid, pictureNo, noteNo, entry, defaultTexts());
}

// The boxes are read at each call, so a new column takes what they hold at that moment, in the
// order Text10, Text7, Text8, Text9.
ColumnTexts Form1::defaultTexts() const { return {Text10.Text(), Text7.Text(), Text8.Text(), Text9.Text()}; }

void Form1::setEntryMode(EntryMode mode) {
  const bool insert = mode == EntryMode::Insert;
  // The faces swap as a pair: Insert shows control pictures 3 and 2, Append shows 4 and 1.
  Command1.setPicture(listPicture(PictureList::Control, insert ? 3 : 4));
  Command3.setPicture(listPicture(PictureList::Control, insert ? 2 : 1));
  entry.mode = mode;
}

void Form1::Command1_Click() { setEntryMode(EntryMode::Append); }
void Form1::Command3_Click() { setEntryMode(EntryMode::Insert); }

}  // namespace quaverly
