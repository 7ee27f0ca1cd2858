#pragma once
// The bytes of a score file as UTF-8 text. Files are UTF-8; files from older
// Windows programs are Windows-1252, which a byte that fits no UTF-8 sequence
// gives away. A file may hold both, when a line was added by another program.
#include <string>
#include <string_view>

namespace quaverly {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates
// or code points above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// A leading byte-order mark is dropped; every well-formed UTF-8 sequence of
// what follows is kept as it is, and each byte outside such a sequence is
// read as Windows-1252.
std::string decodeScoreBytes(std::string_view bytes);

// The same text without a copy where none is needed: a view of the bytes
// (after any byte-order mark) when they are UTF-8 already, else a view of
// `converted`, which then holds decodeScoreBytes(bytes).
std::string_view decodedScoreText(std::string_view bytes, std::string& converted);

}  // namespace quaverly
