#pragma once
// The bytes of a score file as UTF-8 text. Files are UTF-8; files from older
// Windows programs are Windows-1252, which a byte sequence that is not valid
// UTF-8 gives away.
#include <string>
#include <string_view>

namespace quaverly {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates
// or code points above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// Each byte read as a Windows-1252 character, written as UTF-8. The five
// bytes that code page leaves undefined stand for the C1 controls of the
// same number.
std::string windows1252ToUtf8(std::string_view bytes);

// A leading byte-order mark is dropped; what follows is kept as it is when
// it is valid UTF-8 and read as Windows-1252 otherwise.
std::string decodeScoreBytes(std::string_view bytes);

}  // namespace quaverly
