#include "scoreformat/text_decoding.h"

#include <cstdint>
#include <cstring>

namespace quaverly {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool isContinuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence that starts at p[i]; 0 when
// none starts there.
std::size_t sequenceLength(const std::uint8_t* p, std::size_t n, std::size_t i) {
  const std::uint8_t b = p[i];
  if (b < 0x80) return 1;
  std::size_t more;
  std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    more = 1;
  } else if (b >= 0xE0 && b <= 0xEF) {
    more = 2;
    if (b == 0xE0) low = 0xA0;   // overlong
    if (b == 0xED) high = 0x9F;  // surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    more = 3;
    if (b == 0xF0) low = 0x90;   // overlong
    if (b == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (n - i <= more) return 0;
  if (p[i + 1] < low || p[i + 1] > high) return 0;
  for (std::size_t k = 2; k <= more; ++k)
    if (!isContinuation(p[i + k])) return 0;
  return more + 1;
}

// The byte read as a Windows-1252 character. The five bytes that code page
// leaves undefined stand for the C1 controls of the same number.
void appendWindows1252(std::string& out, char c) {
  const auto b = static_cast<std::uint8_t>(c);
  if (b < 0x80)
    out += c;
  else if (b < 0xA0)
    appendUtf8(out, kHighControls[b - 0x80]);
  else
    appendUtf8(out, b);
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    // Score files are nearly all ASCII: eight bytes at a time while no byte has its high bit.
    if (n - i >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p + i, sizeof word);
      if ((word & 0x8080808080808080u) == 0) {
        i += 8;
        continue;
      }
    }
    const std::size_t length = sequenceLength(p, n, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

namespace {

// A file edited by programs of both kinds: every well-formed sequence is
// UTF-8 that someone wrote, each byte that fits none is Windows-1252.
std::string convertMixed(std::string_view bytes) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t n = bytes.size();
  std::string out;
  out.reserve(n + n / 8);
  for (std::size_t i = 0; i < n;) {
    const std::size_t length = sequenceLength(p, n, i);
    if (length == 0) {
      appendWindows1252(out, bytes[i]);
      ++i;
    } else {
      out.append(bytes.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string_view withoutByteOrderMark(std::string_view bytes) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

}  // namespace

std::string_view decodedScoreText(std::string_view bytes, std::string& converted) {
  const std::string_view text = withoutByteOrderMark(bytes);
  if (isValidUtf8(text)) return text;
  converted = convertMixed(text);
  return converted;
}

std::string decodeScoreBytes(std::string_view bytes) {
  const std::string_view text = withoutByteOrderMark(bytes);
  return isValidUtf8(text) ? std::string(text) : convertMixed(text);
}

}  // namespace quaverly
