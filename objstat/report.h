// OBJSTAT's report: the header facts of REXX object code appended to a program file.
#pragma once

// A report that cannot be made: its message is on standard error, code is the exit code.
struct ObjstatFailure {
  int code;
};

// Prints the report for the file id (null or empty: none given) on standard output; 0, or
// ObjstatFailure thrown after the message.
int ObjstatReport(const char* fileid);
