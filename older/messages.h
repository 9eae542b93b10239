// The message table of galliard (one row per message number from 800) and the
// formatting of a raised message into the text the reporter prints.
#pragma once
#include <cstdint>
#include <string>

#include "older/message.h"

// Flags of a message row: 4 = an active SIGNAL ON SYNTAX catches it; 2 = a failure of the
// environment or of resources, never caught (like 0).
enum : uint16_t { MSG_SYNTAX = 4, MSG_RESOURCE = 2 };

struct MsgRow {
  uint16_t flags;
  const char* text;  // a format with "%s" or "%d" inserts, filled in order
};

// A message whose text a host gave (a client stopping the run): detail is the whole text, and
// SIGNAL ON SYNTAX catches it.
constexpr int MSG_TEXT = 0;

constexpr int MSG_FIRST = 800;
constexpr int MSG_COUNT = 58;
extern const MsgRow msgTable[MSG_COUNT];

// The row of a message number, or null for a number outside the table.
const MsgRow* messageRow(int number);

// The message text with its inserts, without a line end ("JEV804 Unmatched quote").
std::string formatMessage(const JevRaise& raised);

// The report of a message that ends the run outside a running program: an empty line, the
// message, " in line %d of %s" while a program was being tokenized, and the line end.
std::string plainReport(const JevRaise& raised);
