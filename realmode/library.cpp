// Library loading of the real-mode build.
#include "realmode/library.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "builtins/handlers.h"
#include "interp/bintree.h"
#include "interp/literals.h"
#include "realmode/files.h"
#include "values/arith.h"
#include "values/number.h"

namespace {

// The file-name part of a loaded file is exactly text.
bool SamePart(const RxFile *file, const char *text, uint32_t n) {
  if (!file->filepart || !file->name.buf) return false;
  const char *end = file->name.buf + file->name.len;
  return static_cast<uint32_t>(end - file->filepart) == n &&
         std::memcmp(file->filepart, text, n) == 0;
}

// Reads the record's file; a file too long for a value is error 5.0 rather than one that is
// not there.
bool Read(RxFile *file) {
  errno = 0;
  if (RxFileLoad(file)) return true;
  if (errno == EFBIG) Lraise(5, 0);
  return false;
}

void Dropped(RxFile *file) { RxFileFree(file); }

}  // namespace

int RxLoadLibrary(const Lstr *name, int) {
  Lview v(name);
  for (const RxFile *file = rxFileList; file; file = file->next)
    if (SamePart(file, v.p, v.n)) return -1;
  const std::string text(v.p, v.n);
  if (text.empty() || text.find('\0') != std::string::npos) return 1;  // names no file
  RxFile *file = RxFileAlloc(text.c_str());
  if (!file) Lraise(5, 0);
  // A compile error frees the record before it raises SYNTAX.
  if (RxCompileLibrary(file, name) != 0) {
    RxFileFree(file);
    return 1;
  }
  RxFile **tail = &rxFileList;
  while (*tail) tail = &(*tail)->next;
  *tail = file;
  return 0;
}

int RxCompileLibrary(RxFile *file, const Lstr *name) {
  if (!Read(file)) {
    const char *lib = std::getenv("RXLIB");
    if (!lib) return 1;
    const std::string pieces(lib);
    Lview n(name);
    bool found = false;
    // The pieces are separated by ";"; the walk ends at the end or at an empty piece.
    for (size_t start = 0; start < pieces.size() && !found;) {
      size_t end = pieces.find(';', start);
      if (end == std::string::npos) end = pieces.size();
      std::string path = pieces.substr(start, end - start);
      if (path.empty()) break;
      // A piece ends a directory with "/" or "\"; the host's directories end in "/".
      if (path.back() == '\\') path.back() = '/';
      if (path.back() != '/') path += '/';
      path.append(n.p, n.n);
      RxSetFileName(file, path.c_str());
      found = Read(file);
      start = end + 1;
    }
    if (!found) return 1;
  }
  Lfx(&file->text, static_cast<uint64_t>(file->text.len) + 1);
  file->text.buf[file->text.len] = '\0';
  RxCompileRunning(file, Dropped);
  return 0;
}

void RxLibraryTrials(BinLeaf *label) {
  auto *rec = static_cast<LabelRec *>(label->value);
  if (!rec || rec->offset != LABEL_UNDEFINED || rec->type == LABEL_NOLIBRARY ||
      (rec->type == LABEL_BUILTIN && rec->builtin))
    return;
  rec->type = LABEL_NOLIBRARY;
  Ltemp name;
  Lstrcpy(name, &label->key);
  L2str(name);
  if (RxLoadLibrary(name, 0) == 0) return;
  for (uint32_t i = 0; i < name->len; i++)
    name->buf[i] = static_cast<char>(u2l[static_cast<unsigned char>(name->buf[i])]);
  if (RxLoadLibrary(name, 0) == 0) return;
  const RxFile *main = rxFileList;
  if (!main || !main->filetype) return;
  Lcat(name, main->filetype);
  if (RxLoadLibrary(name, 0) == 0) return;
  Lupper(name);
  RxLoadLibrary(name, 0);
}
