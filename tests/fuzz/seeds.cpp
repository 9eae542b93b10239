// Build-time maker of the fuzz targets' starting inputs and dictionaries, taken from the
// tests' own programs and fixtures, so that nothing of them is kept twice in the tree.
//
//   fuzzseeds programs OUT TABLE...   each case's program text (and fixture files) -> OUT/
//   fuzzseeds images OUT TABLE...     each program with galliard's tokenized image appended
//   fuzzseeds lzw OUT TABLE...        each program's text as a compressed page record
//   fuzzseeds documents OUT           the test documents, each behind a small program image
//   fuzzseeds rexx-dict OUT TABLE...  keywords, function names, operators and specials
//   fuzzseeds script-dict OUT TABLE...   the words of the session scripts
//
// Tables are the program-test tables (*.t); see tests/harness/progtest.cpp for their format.
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "docfixture.h"
#include "harness/escapes.h"
#include "older/driver.h"
#include "older/image.h"
#include "older/message.h"
#include "older/state.h"
#include "older/tokenizer.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kLargestSeed = 16384;  // the targets' -max_len

// The program texts and "file" fixtures of a table, read as the table driver reads them.
std::vector<std::string> Blocks(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "fuzzseeds: cannot read " << path << "\n";
    std::exit(2);
  }
  std::vector<std::string> out;
  std::string line, text;
  bool keep = false, nonl = false, esc = false, incase = false;
  auto close = [&](bool caseEnd) {
    if (keep) {
      if (caseEnd)
        while (text.size() >= 2 && text.compare(text.size() - 2, 2, "\n\n") == 0) text.pop_back();
      if (caseEnd && text == "\n") text.clear();
      if (nonl && !text.empty() && text.back() == '\n') text.pop_back();
      if (esc) text = unescape(text);
      if (!text.empty()) out.push_back(text);
    }
    keep = nonl = esc = false;
    text.clear();
  };
  while (std::getline(in, line)) {
    if (line.rfind("=== ", 0) == 0 || line == "===") {
      close(true);
      incase = keep = true;
      continue;
    }
    if (!incase) continue;
    if (line.rfind("--- ", 0) == 0) {
      close(false);
      std::istringstream words(line.substr(4));
      std::string kind, w;
      words >> kind;
      if (kind == "file") words >> w;  // the fixture's name
      keep = kind == "program" || kind == "file";
      while (words >> w) {
        nonl |= w == "nonl";
        esc |= w == "esc";
      }
      continue;
    }
    if (keep) text += line + "\n";
  }
  close(true);
  return out;
}

std::vector<std::string> AllBlocks(int argc, char **argv, int first) {
  std::vector<std::string> all;
  for (int i = first; i < argc; i++)
    for (std::string &b : Blocks(argv[i]))
      if (b.size() <= kLargestSeed) all.push_back(std::move(b));
  return all;
}

void Write(const fs::path &path, const std::string &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) {
    std::cerr << "fuzzseeds: cannot write " << path << "\n";
    std::exit(2);
  }
}

std::string Read(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes the seeds as OUT/seed-N, after emptying OUT.
void WriteSeeds(const fs::path &out, const std::vector<std::string> &seeds) {
  fs::remove_all(out);
  fs::create_directories(out);
  int n = 0;
  for (const std::string &s : seeds) Write(out / ("seed-" + std::to_string(++n)), s);
}

// galliard's tokenized image appended to each program that tokenizes.
std::vector<std::string> Images(const std::vector<std::string> &programs) {
  const fs::path work = fs::temp_directory_path() / ("fuzzseeds-" + std::to_string(getpid()));
  fs::create_directories(work);
  const fs::path file = work / "F.BAT";
  std::vector<std::string> out;
  RunEndCatch catching;
  for (const std::string &p : programs) {
    Write(file, p);
    try {
      resetRunState();
      bool needCtrlZ = false;
      metaIn(file.string(), needCtrlZ, false);
      tokenize(file.string(), false);
      metaOut(file.string(), false, needCtrlZ);
      std::string withImage = Read(file);
      if (withImage.size() > p.size() && withImage.size() <= kLargestSeed)
        out.push_back(withImage);
    } catch (const JevRaise &) {
    } catch (const RunEnd &) {
    }
  }
  resetRunState();
  fs::remove_all(work);
  return out;
}

// The dictionary format: one quoted entry a line, with \\, \" and \xHH escapes.
std::string Quoted(const std::string &s) {
  std::string q = "\"";
  for (unsigned char c : s) {
    if (c == '\\' || c == '"') {
      q += '\\';
      q += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      q += hex;
    } else {
      q += static_cast<char>(c);
    }
  }
  return q + "\"";
}

void WriteDictionary(const fs::path &out, const std::set<std::string> &entries) {
  std::string text;
  for (const std::string &e : entries) text += Quoted(e) + "\n";
  Write(out, text);
}

bool SymbolChar(unsigned char c) {
  return std::isalnum(c) || c == '_' || c == '.' || c == '!' || c == '?' || c == '@' ||
         c == '#' || c == '$';
}

bool OperatorChar(unsigned char c) { return std::strchr("+-*/%|&=\\<>^", c) && c != '\0'; }

std::string Upper(std::string s) {
  for (char &c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// REXX: the words that begin a clause (keywords) or stand before "(" (function names), in
// upper and lower case, every run of operator characters, and the special characters.
std::set<std::string> RexxWords(const std::vector<std::string> &programs) {
  std::set<std::string> dict;
  std::map<std::string, int> seen;
  for (const std::string &p : programs) {
    bool clauseStart = true;
    for (size_t i = 0; i < p.size();) {
      unsigned char c = static_cast<unsigned char>(p[i]);
      if (c == '/' && i + 1 < p.size() && p[i + 1] == '*') {  // a comment
        size_t end = p.find("*/", i + 2);
        i = end == std::string::npos ? p.size() : end + 2;
        continue;
      }
      if (c == '\'' || c == '"') {  // a string
        size_t end = p.find(static_cast<char>(c), i + 1);
        i = end == std::string::npos ? p.size() : end + 1;
        clauseStart = false;
        continue;
      }
      if (SymbolChar(c) && !std::isdigit(c)) {
        size_t j = i;
        while (j < p.size() && SymbolChar(static_cast<unsigned char>(p[j]))) j++;
        std::string word = Upper(p.substr(i, j - i));
        if (clauseStart || (j < p.size() && p[j] == '(')) seen[word]++;
        i = j;
        clauseStart = false;
        continue;
      }
      if (OperatorChar(c)) {
        size_t j = i;
        while (j < p.size() && OperatorChar(static_cast<unsigned char>(p[j]))) j++;
        if (j - i <= 3) dict.insert(p.substr(i, j - i));
        i = j;
        clauseStart = false;
        continue;
      }
      if (std::strchr("();:,.", c) && c != '\0') dict.insert(std::string(1, static_cast<char>(c)));
      clauseStart = c == '\n' || c == ';' || c == ':';
      i++;
    }
  }
  // A word seen once may be a variable; keywords and functions recur across the tests.
  for (const auto &[word, count] : seen) {
    if (count < 2) continue;
    dict.insert(word);
    std::string lower = word;
    for (char &ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    dict.insert(lower);
  }
  for (const char *s : {"'", "\"", "/*", "*/", "'x", "'b", "\n"}) dict.insert(s);
  return dict;
}

// Session scripts: every blank-separated word that recurs.
std::set<std::string> ScriptWords(const std::vector<std::string> &scripts) {
  std::map<std::string, int> seen;
  for (const std::string &s : scripts) {
    std::istringstream in(s);
    std::string w;
    while (in >> w)
      if (w.size() <= 24) seen[w]++;
  }
  std::set<std::string> dict;
  for (const auto &[word, count] : seen)
    if (count >= 2) dict.insert(word);
  dict.insert("\n");
  return dict;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::cerr << "usage: fuzzseeds programs|images|lzw|documents|rexx-dict|script-dict OUT "
                 "[TABLE...]\n";
    return 2;
  }
  const std::string mode = argv[1];
  const fs::path out = argv[2];
  std::vector<std::string> blocks = AllBlocks(argc, argv, 3);
  if (mode == "programs") {
    WriteSeeds(out, blocks);
  } else if (mode == "images") {
    WriteSeeds(out, Images(blocks));
  } else if (mode == "lzw") {
    std::vector<std::string> records;
    for (const std::string &b : blocks)
      if (b.size() < 65536) records.push_back(LzwEncode(b));
    WriteSeeds(out, records);
  } else if (mode == "documents") {
    // A program image of a few hundred bytes, then the document, as the viewer's own file is.
    const std::string image = "MZ" + std::string(510, '\x90');
    std::vector<std::string> docs;
    for (const char *name : {"manual", "plain", "nosig", "shortpages", "zeropages", "badcount",
                             "badlinetable", "badindex", "badlzw", "badlength"})
      docs.push_back(image + PresetDocument(name, static_cast<int64_t>(image.size())));
    WriteSeeds(out, docs);
  } else if (mode == "rexx-dict") {
    WriteDictionary(out, RexxWords(blocks));
  } else if (mode == "script-dict") {
    WriteDictionary(out, ScriptWords(blocks));
  } else {
    std::cerr << "fuzzseeds: unknown mode " << mode << "\n";
    return 2;
  }
  return 0;
}
