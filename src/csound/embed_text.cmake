# Writes the text file IN into the C++ file OUT as a byte array behind the
# function NAME, so that a resource of the program needs no file at run time.
file(READ ${IN} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
file(WRITE ${OUT}
  "// Made at build time from ${IN}; do not edit.\n"
  "#include <string_view>\n"
  "namespace quaverly::csound {\n"
  "namespace {\n"
  "constexpr unsigned char kBytes[] = {${bytes}};\n"
  "}  // namespace\n"
  "std::string_view ${NAME}() { return {reinterpret_cast<const char*>(kBytes), sizeof kBytes}; }\n"
  "}  // namespace quaverly::csound\n")
