// The stream table of quill and the stream built-ins. Entries 0 to 4 are the standard
// streams; further entries are files opened by name, on demand or by OPEN and STREAM.
#pragma once

#include <cstdint>
#include <cstdio>

#include "values/lstr.h"

struct StreamEntry {
  Lstr *name;  // upper-cased stream name; null when the entry is free
  FILE *stream;  // null when free
  int64_t line;  // current line for LINEIN and LINEOUT; 0 when it must be counted again
  int64_t lines;  // cached count of the whole file's lines; -1 when unknown
  int64_t size;  // the file's size and change time when `lines` was counted
  int64_t mtime;
  bool linestart;  // the position is the start of line `line` (LINES may use the cache)
  bool seekable;  // a regular file: positions, line counts and the cache apply
  int dir;  // last transfer: 0 none since a seek, 1 read, 2 write
  long linepos;  // the byte position at which `line` was last known to hold
  long tailpos;  // end of a file opened for writing whose last line has no line end; else -1
};

extern StreamEntry *file;
extern int32_t file_size;

void RxInitFiles();
void RxDoneFiles();

// The entry that a stream reference names (its number or its name), or -1.
int32_t find_file(Lstr *reference);
// Opens the named file with an open mode text in the first free entry (the table grows by 10
// when full); the entry number, or -1 when the file cannot be opened.
int32_t open_file(const Lstr *name, const char *mode);

// Handlers of the stream rows of the built-in table.
void R_charlinein(int32_t code);
void R_charlineout(int32_t code);
void R_charslines(int32_t code);
void R_read(int32_t code);
void R_write(int32_t code);
void R_seek(int32_t code);
void R_open(int32_t code);
void R_close(int32_t code);
void R_eof(int32_t code);
void R_flush(int32_t code);
void R_stream(int32_t code);
