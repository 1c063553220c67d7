#pragma once
#include <string>

namespace testing_support {

// The first bytes of a PNG file (signature and the IHDR chunk's size fields): all the
// engine reads of a picture when it is not drawn.
std::string MakePngHeader(int width, int height);

}  // namespace testing_support
