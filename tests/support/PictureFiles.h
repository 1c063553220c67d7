#pragma once
#include <string>

namespace testing_support {

// A PNG file without pixels worth decoding: the signature, the IHDR chunk with the size,
// an empty image-data chunk and the end chunk. All the engine reads of a picture when it
// is not drawn.
std::string MakePngHeader(int width, int height);

}  // namespace testing_support
