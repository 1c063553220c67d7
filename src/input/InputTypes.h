#pragma once

namespace Nimbo {

// Registers the content types of pointer input and drag and drop; safe to call more than once.
void RegisterInputTypes();

}  // namespace Nimbo
