// The outer layer of quill: global state of the interpreter, one run of a program (load,
// first frame, compile, interpret, clean up), and the reading of program files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "values/lstr.h"

// A program file: the main program or a file loaded by LOAD.
// The real-mode build keeps the file type at the "." itself, and the file-name part beside it.
struct RxFile {
  Lstr name;  // file name, or "<STDIN>"; NUL-terminated
#ifdef QUILL16
  const char *filepart;  // into name: the file's own name, without its directories
  const char *filetype;  // into name: its last "."; null when it has none
#else
  const char *filetype;  // into name, just behind its last "."; null when it has none
#endif
  Lstr text;  // the whole source, NUL-terminated
  RxFile *next;  // the next loaded file
};

extern RxFile *rxfile;  // loaded files, main program first
extern int32_t RxReturnCode;  // the program's return code, the process exit code
extern const char *_prgname;  // the interpreter's own path
extern Lstr *_code;  // word code of every text compiled in the run
// False: the end of a run leaves the main program's variables in place rather than freeing
// them one by one, for a process that exits right after the run (its end returns the memory).
extern bool RxFreeMainScope;

// Creates the global state; called once, before anything else.
void RxInitialize(const char *prgname);

// Runs one program: from the file filename, or (without one) the text program. args is the
// argument string (empty: no argument), trace an initial TRACE setting (null or empty: none),
// environment the ADDRESS environment (null: "SYSTEM"). Returns RxReturnCode, or 1 when the
// program file cannot be opened.
int RxRun(const char *filename, const Lstr *program, const Lstr *args, const Lstr *trace,
          const char *environment);

// Releases all global state.
void RxFinalize();

// Sets the file's name (NUL-terminated) and its filetype. In the real-mode build also its
// file-name part: after the last "/" or "\" before the file type (so that a "." in a directory
// part makes C:\V1.0\PROG the part V1.0\PROG), or before the end of a name without ".".
// The label that a compiled file defines at its first clause is its file-name part upper-cased
// and cut before its first "." (RxFileLabel; empty when the part begins with one).
void RxSetFileName(RxFile *file, const char *name);
#ifdef QUILL16
void RxFileLabel(const RxFile *file, Lstr *label);
#endif

// Reads the file that file->name names whole into file->text: 1, or 0 when it cannot be
// read (the text is then untouched; errno is EFBIG when the file is longer than a value can be).
int RxLoadFile(RxFile *file);

// Reads a stream to its end as program text: CR LF and LF both end lines (CR LF becomes LF),
// and a Ctrl-Z ends the text. A text longer than limit bytes is not read on (TooLarge), so
// that an endless stream cannot exhaust the memory.
enum class RxSource { Read, Failed, TooLarge };
RxSource RxReadSource(std::FILE *stream, Lstr *text, uint64_t limit = LMAXLEN);
// Reports an error found outside the program's clauses (its text too long to run, its output
// lost), as "Error N running "name": text" on standard error.
void RxRunError(const char *name, int errn, int subno,
                std::initializer_list<const Lstr *> inserts = {});

// Builds the program of the command-line words words[0..count-1], joined by blanks; with
// wrapper set, inside a loop that reads each standard-input line into LINEIN.
void RxWordsProgram(Lstr *text, char *const *words, int count, bool wrapper);

// Applies a TRACE setting ("?R", "I", "O", ...) to the current frame; a bad letter is 24.1.
void TraceSet(const Lstr *value);  // in interp/trace.cpp
