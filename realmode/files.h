// Program files of the real-mode build: the record of one compiled file with its file-name
// part and file type, and the list of every file of the run (the main program first, then each
// library in the order it was loaded).
#pragma once

#include "interp/driver.h"

// The list of program files; the same list that the interpreter's driver keeps.
extern RxFile *&rxFileList;

// A zeroed record named by text (NUL-terminated), with its name parts set; null when memory
// is exhausted.
RxFile *RxFileAlloc(const char *text);
// Sets the file-name part and the file type from the name (as RxSetFileName does).
void RxFileType(RxFile *file);
// Reads the file whole into its text: 1 read, 0 not found.
int RxFileLoad(RxFile *file);
// Frees the record and every record after it in its chain.
void RxFileFree(RxFile *file);
