#pragma once
// The About window: a picture, credit labels and an "Ok" button.
#include "core/controls/simple_controls.h"

namespace quaverly {

struct AboutForm {
  AboutForm();
  Window window{"Form3"};
  Image Image1{"Form3.Image1"};
  Label Label1{"Form3.Label1"}, Label2{"Form3.Label2"}, Label3{"Form3.Label3"};
  Button Command1{"Form3.Command1"};
};

}  // namespace quaverly
