#pragma once
// The desktop's message box, as the core asks for it.
#include <string>

namespace quaverly {

// RestoreDiscard: "Restore" answers Ok, "Discard" answers Cancel.
enum class MessageButtons { Ok, OkCancel, RestoreDiscard };
enum class MessageIcon { None, Warning, Critical, Information };
// Dismissed: a box of Restore and Discard closed without a choice.
enum class MessageAnswer { Ok, Cancel, Dismissed };

struct MessageRequest {
  std::string text;
  std::string title;
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
  // OK is the default button of every box the program shows.
};

class MessageBoxPort {
 public:
  virtual ~MessageBoxPort() = default;
  // Shows the box and waits; closing it any other way than OK answers Cancel.
  virtual MessageAnswer show(const MessageRequest& request) = 0;
};

}  // namespace quaverly
