/*
 * Pulls the score, its "bin" attribute and the orchestra out of the text by plain substring search
 * for tags rather than XML parsing; element finds the first tag with exactly the given name, and
 * attribute reads one value from that tag's attribute text.
 */
#include "import/csd_text.h"

namespace quaverly {

namespace {

// Both views point into the searched text.
struct Element {
  std::string_view attributes;
  std::string_view body;
};

// The first element of the name: what stands between its opening and closing tags.
std::optional<Element> element(std::string_view text, std::string_view name) {
  const std::string open = "<" + std::string(name);
  std::size_t at = 0;
  while ((at = text.find(open, at)) != std::string_view::npos) {
    const std::size_t after = at + open.size();
    // "<CsScore>" or "<CsScore bin=...>", not "<CsScoreX>".
    if (after < text.size() && (text[after] == '>' || text[after] == ' ' || text[after] == '\t')) break;
    // Skip past a longer name sharing the prefix and search again.
    at = after;
  }
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t tagEnd = text.find('>', at);
  if (tagEnd == std::string_view::npos) return std::nullopt;
  const std::size_t bodyBegin = tagEnd + 1;
  std::size_t bodyEnd = text.find("</" + std::string(name) + ">", bodyBegin);
  // A missing closing tag takes the body to the end of the text.
  if (bodyEnd == std::string_view::npos) bodyEnd = text.size();
  // For "<CsScore bin="x">i1 0 1</CsScore>": open ends at 8, tagEnd is 16, the attributes are "
  // bin="x"" and the body is "i1 0 1".
  return Element{text.substr(at + open.size(), tagEnd - at - open.size()), text.substr(bodyBegin, bodyEnd - bodyBegin)};
}

std::string attribute(std::string_view attributes, std::string_view name) {
  const std::string key = std::string(name) + "=";
  const std::size_t at = attributes.find(key);
  if (at == std::string_view::npos) return {};
  std::string_view value = attributes.substr(at + key.size());
  if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
    const char quote = value.front();
    value.remove_prefix(1);
    // An unclosed quote takes the rest of the attribute text.
    return std::string(value.substr(0, value.find(quote)));
  }
  // Unquoted: up to the next space or tab, so "bin=x y" gives "x".
  return std::string(value.substr(0, value.find_first_of(" \t")));
}

}  // namespace

bool isCsd(std::string_view text) {
  return text.find("<CsoundSynthesizer>") != std::string_view::npos || element(text, "CsScore").has_value();
}

CsdParts csdParts(std::string_view text) {
  CsdParts parts;
  if (const auto score = element(text, "CsScore")) {
    parts.score = score->body;
    parts.scoreProgram = attribute(score->attributes, "bin");
  }
  if (const auto orchestra = element(text, "CsInstruments")) parts.orchestra = orchestra->body;
  return parts;
}

}  // namespace quaverly
