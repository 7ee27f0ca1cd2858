#include "audio/module1.h"

namespace quaverly {

struct Module1::Engine {};

Module1::Module1() : engine_(std::make_unique<Engine>()) {}
Module1::~Module1() = default;

bool Module1::musicStart() { return false; }
void Module1::soundStart() {}

}  // namespace quaverly
