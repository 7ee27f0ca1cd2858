// Not built yet: Open, Save and Save As come with score files.
#include "core/form1.h"

namespace quaverly {

std::string Form1::GetFile(const std::string&) { return {}; }
void Form1::Command13_Click() {}
void Form1::savea_Click() {}
void Form1::saveaa_Click() {}
void Form1::Command14_Click() {}
void Form1::opena_Click() {}
void Form1::saver() {}

}  // namespace quaverly
