// Console lines, keyboard input and the two line queues of galliard. Every output line
// (SAY, messages) goes through sayLine; a host could take lines first, but galliard has none.
#pragma once
#include "older/state.h"
#include <cstdint>
#include <string>

// Writes text and, with newLine, a line end; 1 when the line went to standard output.
int sayLine(std::string_view text, bool newLine);
// A line supplied by a host, or -1 (always -1 without a host).
int inputHook(bool echo, char* buffer, int maximum);
// Reads one keyboard line (at most 129 characters) into buffer, NUL-terminated. With echo
// the typed text shows; without it every character is shown as a blank.
void readInput(char* buffer, bool echo);
// One key without echo: extended keys come back with bit 80h set; -1 at end of input.
int readKey();
// The next line of fd into buffer (at most maximum bytes, without its CR LF) and its length,
// or -1 at the end of the data. A line ends at LF or CR LF; a Ctrl-Z at the start ends the data.
int readLine(int fd, char* buffer, int maximum);
int minOf(int a, int b);
// galliard's console byte: standard input, one key at a time from a terminal with key.
int consoleByte(bool key);


// mode 1 puts the line at the head (LIFO), any other mode at the tail (FIFO).
void Add_que(std::string line, int mode, int queue);
// The head line, or an empty string when the queue is empty.
std::string Pull_que(int queue);
int queueCount(int queue);
// Empties every queue (the end of a run).
void clearQueues();
