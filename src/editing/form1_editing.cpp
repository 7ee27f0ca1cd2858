// Not built yet: selection, the parameter panel, removal and the amplitude
// commit come with editing.
#include "core/form1.h"

namespace quaverly {

void Form1::MSF1_Click(int) {}
void Form1::MSF1_KeyDown(int, int, int) {}
void Form1::Text1_Change() {}
void Form1::Text2_Change() {}
void Form1::Text3_Change() {}
void Form1::Text4_Change() {}
void Form1::Text5_Change() {}
void Form1::Text6_Change() {}
void Form1::Command2_Click() {}
void Form1::Text10_KeyPress(int) {}
void Form1::Text10_LostFocus() {}
void Form1::VScroll1_Change() {}

}  // namespace quaverly
