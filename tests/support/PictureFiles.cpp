/*
 * Builds the bytes of a minimal PNG in memory.
 */
#include "support/PictureFiles.h"

namespace testing_support {

std::string MakePngHeader(int width, int height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (int value : {width, height}) {
        // High byte first: 540 gives 00 00 02 1C.
        for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((value >> shift) & 0xff);
    }
    bytes += std::string(9, '\0');  // the rest of the header, its checksum
    bytes += std::string("\0\0\0\0IDAT", 8) + std::string(4, '\0');
    bytes += std::string("\0\0\0\0IEND", 8) + std::string(4, '\0');
    return bytes;
}

}  // namespace testing_support
