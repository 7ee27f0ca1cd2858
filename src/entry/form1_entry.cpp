// Not built yet: the keyboard, palette and rest handlers come with note entry.
#include "core/form1.h"

namespace quaverly {

void Form1::Image1_MouseMove(int, int, float x, float y) { mouseX = x, mouseY = y; }
void Form1::Image1_Click() {}
void Form1::Image2_Click() {}
void Form1::Image3_Click() {}
void Form1::Image4_Click() {}
void Form1::Image5_Click() {}
void Form1::Image6_Click() {}
void Form1::Image7_Click() {}
void Form1::Command7_Click() {}
void Form1::Command8_Click() {}
void Form1::Command9_Click() {}
void Form1::Command10_Click() {}
void Form1::Command11_Click() {}
void Form1::Command12_Click() {}

}  // namespace quaverly
