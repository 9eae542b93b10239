// Library loading of the real-mode build: LOAD, IMPORT and the routines that are neither
// internal nor built-in add REXX source files to the running program. A library is compiled
// onto the end of the code; its labels join the program's, and the label made from its file
// name makes it callable by name. A file whose file-name part is loaded already is not loaded
// again. Files are looked for under the name as given, then in each directory of RXLIB.
#pragma once

#include "values/lstr.h"

struct BinLeaf;
struct RxFile;

// 0 loaded, 1 not found, -1 a file of that file-name part is loaded already. flag (0 LOAD,
// 1 IMPORT) makes no difference. A library that fails to compile raises SYNTAX.
int RxLoadLibrary(const Lstr *name, int flag);

// Finds the file named by the record (as given, then along RXLIB), reads it into the record
// and compiles it: 0 compiled, 1 not found. On a compile error the record is freed and SYNTAX
// raised.
int RxCompileLibrary(RxFile *file, const Lstr *name);

// Before a call of the routine whose label leaf is given: when it is neither defined nor a
// built-in and has not been looked for, it is marked as looked for and libraries are tried
// in turn until one loads: the name, the name in lower case, that followed by the main
// program's file type, and that upper-cased. The code may move: Rxcip is kept in step.
void RxLibraryTrials(BinLeaf *label);
