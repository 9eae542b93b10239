// Program files of the real-mode build.
#include "realmode/files.h"

#include <new>
#include <string>

// A reference to the driver's own list head, so a record linked through either name is seen by
// both.
RxFile *&rxFileList = rxfile;

RxFile *RxFileAlloc(const char *text) {
  auto *file = new (std::nothrow) RxFile{};
  if (!file) return nullptr;
  RxSetFileName(file, text);
  return file;
}

void RxFileType(RxFile *file) {
  const std::string name(file->name.buf ? file->name.buf : "", file->name.len);
  RxSetFileName(file, name.c_str());
}

int RxFileLoad(RxFile *file) { return RxLoadFile(file); }

void RxFileFree(RxFile *file) {
  while (file) {
    // Read before the delete, which takes the link with it.
    RxFile *next = file->next;
    Lfreebuf(&file->name);
    Lfreebuf(&file->text);
    delete file;
    file = next;
  }
}
