// Test support: appends a named fixture document to a copy of the viewer.
//   docmake <document> <viewer> <output>
// "manual" and "plain" are whole documents; the others are damaged in one way each.
#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <iterator>

#include "docfixture.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: docmake <document> <viewer> <output>\n"
                 "documents: manual plain nosig shortpages zeropages badcount badlinetable\n"
                 "           badindex badlzw badlength\n";
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    std::cerr << "docmake: cannot read " << argv[2] << "\n";
    return 2;
  }
  try {
    std::string doc = PresetDocument(argv[1], static_cast<int64_t>(image.size()));
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << image << doc;
    if (!out.good()) throw std::runtime_error(std::string("cannot write ") + argv[3]);
  } catch (const std::exception& e) {
    std::cerr << "docmake: " << e.what() << "\n";
    return 2;
  }
  chmod(argv[3], 0755);
  return 0;
}
