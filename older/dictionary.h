// The variable dictionary of galliard: one height-guided tree of DictNodes per procedure
// level, stems with their compound variables in trees of their own, EXPOSE links into a
// caller's level, the labels of the running program, and the listing of all variables.
// Values are strings that carry their length (they may hold NUL bytes); the dictionary owns them.
#pragma once
#include "older/state.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum : uint8_t {
  DICT_VALUE = 0x01,  // value holds the variable's string
  DICT_LINK = 0x02,  // ref is the node of a caller's level this one stands for
  DICT_LABEL = 0x04,  // position holds the label's place in the token stream
  DICT_STEM = 0x08,  // ref is the stem's tail-tree header
  DICT_HEADER = 0x10,  // a tree header; as a tail-tree header, value is the stem's default
  DICT_EXPOSED_NEW = 0x20,  // made in a caller's level by EXPOSE and not assigned since
  DICT_HAS_LINKS = 0x40,  // (tail-tree header) some compounds of this level are EXPOSE links
  DICT_TAILS = 0x80,  // a stem's tail-tree header: a TailHeader (records.h)
};


// Called by getVar when a variable has no value: the executor raises NOVALUE from it when
// the condition is trapped. Null while nothing runs.
extern void (*novalueHook)(std::string_view name);
// Called by setVar after every assignment (also of a name beginning with a period, which
// is not assigned): the trace of results. Null while tracing is off.
extern void (*assignHook)(std::string_view name, std::string_view value);

DictNode* crDictionary();
DictNode* getEntry();
int findEntry(bool insert, std::string_view name, DictNode* header, DictNode** out,
              bool forcedTail);
void updateHeights(DictNode* node);
DictNode* rotateNode(DictNode* p, bool rightRotation);

std::string substTail(std::string_view name, bool* substituted);
void setVar(std::string_view name, std::string_view value);
inline void storeVar(std::string_view name, std::string_view value) { setVar(name, value); }
// The value of a variable, or null when it has none. The pointer is valid until the
// dictionary next changes.
const std::string* varValue(std::string_view name);
const std::string* getVar(std::string_view name);
// The same for a simple variable (a symbol without a period) written at one token, whose slot
// remembers the look-up while the level lasts.
const std::string* varValueAt(VarSlot& slot, std::string_view name);
const std::string* getVarAt(VarSlot& slot, std::string_view name);
void setVarAt(VarSlot& slot, std::string_view name, std::string_view value);
// The name of a symbol without a period in upper case, made once per token.
const std::string& upperNameAt(VarSlot& slot, std::string_view name);
void dropVar(std::string_view name);
void exposeVar(std::string_view name);
void dropLevel();
void freeTree(DictNode* header);
// Drops every level: the end of a run.
void resetDictionary();

void addLabel(std::string_view name, int32_t position);
std::optional<int32_t> findLabel(std::string_view name);

// The listing of all variables of all levels, as dumpVars prints it to standard output.
std::string listVars();
void dumpVars();
// One step of the post-order walk of the tree whose root is given (see dictionary.cpp).
int nextNode(DictNode* root);

std::string stemOf(std::string_view name);
std::string upperName(std::string_view name);
std::string salloc(std::string_view text);
std::string sappend(std::string first, std::string_view second);
// Pairs of hexadecimal digits (blanks before each digit skipped) become bytes, in place.
bool hexToBytes(std::string& text);
