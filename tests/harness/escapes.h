// The escapes of a table block with the "esc" flag: \xHH, \r, \t, \n and \\ (any other
// backslash stays as written). Shared by the table driver and the fuzz seed maker.
#pragma once

#include <string>

inline std::string unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 >= s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    switch (c) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      case 'x':
        if (i + 2 < s.size()) {
          out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
          i += 2;
        }
        break;
      default:
        out += '\\';
        out += c;
        break;
    }
  }
  return out;
}
