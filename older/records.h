// The plain records that galliard's run state is made of, shared by the modules that keep
// them (tokens, queues, the file table, the clock, loops, the dictionary's nodes).
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "older/exprcode.h"

// One token: flags and value. The value of a keyword is its row, of an operator or special
// character its code, of a symbol, string or number the index of its text in the program's
// literal table (the executor later stores positions there as cache marks).
struct Token {
  uint16_t flags;
  uint32_t value;
};

struct DictNode;
struct BuiltinRow;

// A variable look-up remembered for one symbol token: the node found in the variable level
// whose serial number is given. Levels are numbered as they are made and a level's simple
// variables live as long as it does, so the node is good while that level is the current one.
struct VarSlot {
  uint64_t serial = 0;  // 0: nothing remembered
  DictNode* node = nullptr;
  uint32_t compound = 0;  // for a compound symbol: 1 + its entry in TokenProgram::compounds
  int32_t labelPosition = 0;  // for a routine's name: its label (serial: the label level's)
  uint8_t kind = 0;  // for a variable: 1 a simple symbol, 2 one with a period, 0 not known yet
  const BuiltinRow* builtin = nullptr;  // for a routine's name: its built-in, when known
  // At a template's first token: 1 + its entry in TokenProgram::templates, 0 not taken apart yet.
  uint32_t parsed = 0;
};
constexpr int32_t NO_LABEL = -3;  // no label of that name

// A compound symbol taken apart once: the stem in upper case and each part of the tail,
// either a constant (upper-cased) or a simple variable with its own slot.
struct TailPart {
  std::string upper;
  bool constant = false;
  VarSlot slot;
};
struct CompoundSlot {
  std::string stem;
  std::vector<TailPart> parts;
  uint64_t stemSerial = 0;  // the level where stemNode was found
  DictNode* stemNode = nullptr;
};

// A PARSE template taken apart at its first match (older/parse.cpp): its targets and patterns
// in order, each with what the matcher needs of its tokens. A pattern that stepping over makes
// a template error ends the list (the match never gets past it).
enum : uint8_t { ITEM_TARGET, ITEM_PERIOD, ITEM_LITERAL, ITEM_VARIABLE, ITEM_NONE };
enum : uint8_t { PARSE_FORM_VAR = 1, PARSE_FORM_VALUE = 2 };
struct TemplateItem {
  uint8_t kind = ITEM_NONE;  // ITEM_NONE: a pattern that never matches
  int8_t sign = 0;  // a pattern's + or -
  bool skipFails = false;  // stepping over the pattern is a template error
  bool positional = false;  // a literal that is a position, number holding it
  bool simple = false;  // a variable pattern's name is a symbol without a period
  uint32_t pos = 0;  // the token of a target, or of a variable pattern's name
  uint32_t segmentEnd = 0;  // a target's first pattern behind it (the item count for none)
  long number = 0;  // a positional literal's number
  std::string text;  // a target's or variable's name, a literal's text
};
struct ParsedTemplate {
  std::vector<TemplateItem> items;
  long end = -1;  // the clause end behind the template
  // For the template of a PARSE [UPPER] VAR or VALUE instruction, also found through the slot
  // of its PARSE token: the form (0 for other templates), the source variable's token or the
  // VALUE keyword, and UPPER.
  uint8_t form = 0;
  long sourcePos = -1;
  std::string sourceName;  // the source variable as written
  bool upper = false;
  // The variable is a simple symbol that no target names: the match may read its value where
  // it lies, as no assignment of the template can change it.
  bool inPlace = false;
};

// The tokens and literal texts of the program (or INTERPRET string) that runs.
struct TokenProgram {
  std::vector<Token> tokens;  // ends with the end-of-program token
  std::vector<std::string> literals;  // texts of symbols, strings and numbers, each once
  std::string fileName;  // the program file (kept for an INTERPRET string)
  std::vector<VarSlot> slots;  // per token, filled as the program runs
  std::vector<CompoundSlot> compounds;
  std::vector<std::shared_ptr<ParsedTemplate>> templates;
  // The parsed expressions, filled as the program runs: per token (from the position before
  // the first), the one evaluated from there, null before the first evaluation, kSeenExpr
  // after it, kWalkExpr when the walk must run; exprCodes owns them.
  std::vector<const ExprCode*> exprAt;
  std::vector<std::shared_ptr<const ExprCode>> exprCodes;
};

// One queued line.
struct QueNode {
  QueNode* next;
  std::string* line;  // owned by the node until it is pulled
};

struct QueueHead {
  QueNode* head = nullptr;
  QueNode* tail = nullptr;
  uint16_t count = 0;
};

constexpr int QUEUE_SLOTS = 5;  // 0 the data queue, 1 the "exque" queue

struct FileEntry {
  std::optional<std::string> name;  // the stream name as first used; empty marks a free slot
  int handle = -1;  // the open descriptor, -1 when not open
  uint16_t mode = 0;  // FILE_READING or FILE_WRITING while open, else 0
  int64_t position = 0;  // byte (for "screen": character) position of the next use
  int64_t size = 0;  // the file's size when it was opened for reading
  bool positioned = false;  // set by SEEK or a READ: a WRITE then keeps the position
};

// The text screen behind the "screen" stream: 80 by 25 cells of character and attribute, and the
// cursor. Writes also reach a terminal on standard output through escape sequences.
constexpr int SCREEN_COLUMNS = 80;
constexpr int SCREEN_ROWS = 25;
struct ScreenCell {
  char ch = ' ';
  uint8_t attr = 7;
};
struct TextScreen {
  ScreenCell cell[SCREEN_ROWS * SCREEN_COLUMNS];
  int row = 0, column = 0;
};

// One reading of the date and time.
struct ClockReading {
  int year = 1980;  // full year
  int month = 1;  // 1-12
  int day = 1;  // 1-31
  int weekday = 0;  // 0 Sunday - 6 Saturday
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

// The elapsed-time clock of TIME('E') and TIME('R'). It belongs to a routine activation:
// callInternal saves it, the called routine starts with a copy, and the saved one is put back
// on return, so a restart inside a routine leaves the caller's clock alone.
struct ElapsedClock {
  bool started = false;
  int64_t start = 0;  // hundredths of a second on the clock's own scale
};

// RANDOM's generator: seeded on the first call (and whenever a seed is passed).
struct RandomState {
  bool seeded = false;
  uint32_t state = 0;
};

// The stored name of a dictionary node, in 11 bytes: up to 10 characters held in place (the
// last byte their count), a longer name in a block of its own (its length first) that the
// last byte marks.
class NodeName {
 public:
  NodeName() = default;
  NodeName(const NodeName&) = delete;
  NodeName& operator=(const NodeName&) = delete;
  ~NodeName() {
    if (held()) std::free(block());
  }
  std::string_view view() const {
    if (!held()) return {bytes, static_cast<uint8_t>(bytes[kInline]) == kNumber ? size_t{0} : static_cast<uint8_t>(bytes[kInline])};
    const char* b = block();
    uint32_t length;
    std::memcpy(&length, b, sizeof length);
    return {b + sizeof length, length};
  }
  operator std::string_view() const { return view(); }
  size_t size() const { return view().size(); }
  // Sets the name to first, then middle (when not NUL), then last; std::bad_alloc when a long
  // name's block cannot be had (the name is then unchanged).
  void assign(std::string_view first, char middle = '\0', std::string_view last = {}) {
    size_t length = first.size() + (middle ? 1 : 0) + last.size();
    char local[kInline];  // a short name is put together here (it may be built from this one)
    char* to;
    char* made = nullptr;
    if (length <= kInline) {
      to = local;
    } else {
      if (length > UINT32_MAX) throw std::bad_alloc();
      made = static_cast<char*>(std::malloc(sizeof(uint32_t) + length));
      if (!made) throw std::bad_alloc();
      auto n = static_cast<uint32_t>(length);
      std::memcpy(made, &n, sizeof n);
      to = made + sizeof n;
    }
    if (!first.empty()) std::memcpy(to, first.data(), first.size());
    to += first.size();
    if (middle) *to++ = middle;
    if (!last.empty()) std::memcpy(to, last.data(), last.size());
    if (held()) std::free(block());
    if (made) {
      std::memcpy(bytes, &made, sizeof made);
      bytes[kInline] = static_cast<char>(kHeld);
    } else {
      std::memcpy(bytes, local, length);
      bytes[kInline] = static_cast<char>(length);
    }
  }
  // A compound waiting in its stem's queue holds only its tail's number until it is hung in
  // the tree, where its name is written (it reads as empty until then).
  void setNumber(uint32_t n) {
    if (held()) std::free(block());
    std::memcpy(bytes, &n, sizeof n);
    bytes[kInline] = static_cast<char>(kNumber);
  }
  bool holdsNumber() const { return static_cast<uint8_t>(bytes[kInline]) == kNumber; }
  uint32_t number() const {
    uint32_t n;
    std::memcpy(&n, bytes, sizeof n);
    return n;
  }
  NodeName& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

 private:
  static constexpr size_t kInline = 10;
  static constexpr uint8_t kHeld = 0xFF;
  static constexpr uint8_t kNumber = 0xFE;
  bool held() const { return static_cast<uint8_t>(bytes[kInline]) == kHeld; }
  char* block() const {
    char* b;
    std::memcpy(&b, bytes, sizeof b);
    return b;
  }
  char bytes[kInline + 1] = {};
};

// Laid out to stay small: a program with a million compound variables has a million nodes
// (80 bytes each; the value and flags a read needs come first).
// Nodes are cut from the run's node pool (NodePool); a larger record built on one (a
// TailHeader) comes from the heap.
struct DictNode {
  static void* operator new(size_t size);
  static void operator delete(void* node, size_t size) noexcept;
  std::string value;  // with DICT_VALUE
  union {
    DictNode* ref = nullptr;  // with DICT_LINK the node linked to, with DICT_STEM the header
    int32_t position;  // with DICT_LABEL (a label is never a link or a stem)
  };
  uint8_t flags = 0;
  NodeName name;  // the stored name
  int16_t leftHeight = 0;
  int16_t rightHeight = 0;
  DictNode* parent = nullptr;  // null only in a tree header
  DictNode* left = nullptr;  // in a header: the root of its tree
  DictNode* right = nullptr;  // always null in a header
};

// The memory of a run's dictionary nodes: blocks mapped one after another, nodes cut from
// them in the order they are made (so that nodes made together lie together), nodes given
// back kept for the next ones. The blocks go with the run (the pool's end).
struct NodePool {
  std::vector<void*> blocks;
  char* next = nullptr;  // the free rest of the newest block
  char* end = nullptr;
  void* given = nullptr;  // nodes given back, each holding the next one's address
  NodePool() = default;
  // A run's state moves whole (the resident build parks it): its nodes' blocks go with it.
  NodePool(NodePool&& other) noexcept { take(other); }
  NodePool& operator=(NodePool&& other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }
  ~NodePool() { release(); }

 private:
  void take(NodePool& other) noexcept {
    blocks.swap(other.blocks);
    next = other.next;
    end = other.end;
    given = other.given;
    other.next = other.end = nullptr;
    other.given = nullptr;
  }
  void release() noexcept;  // unmaps the blocks
};

// A stem's tail-tree header. Beside the tree it keeps an index of the compounds whose tail is
// one whole number written plainly (digits without a leading zero): entry n is the node of
// the tail n, or null when there is none. Every such node with n below the index's size is
// in it, so a null entry answers "no such compound" without a walk. The tree stays the one
// model of the stem: listings walk it alone.
struct TailHeader : DictNode {
  std::vector<DictNode*> dense;
  size_t indexed = 0;  // the entries that are not null
  size_t others = 0;  // the compounds of the tree that are not in the index
  // Set once a whole-number tail was left out for lying far beyond the index: the index
  // then never grows again, so that it stays complete below its size.
  bool capped = false;
  // While every compound is in the index, a new one is only entered there and queued here
  // (oldest first, chained through right, parent the header); the queue is hung in the tree,
  // in the order the compounds were made, as soon as anything needs the tree itself (a
  // listing, a tail the index cannot hold), which gives the tree hanging them one by one gives.
  DictNode* pendingFirst = nullptr;
  DictNode* pendingLast = nullptr;
  std::string stem;  // the stem's name without its period, for the names of queued compounds
  size_t lastNumber = 0;  // the number last looked up through the index (what comes next)
};

// A running loop; records live on the loop's own frame and form a stack, top first.
struct JmpRecord {
  JmpRecord* next = nullptr;
  int level = 0;  // call level at which it was pushed
  std::string name;  // control variable (empty for loops without one)
  std::string byValue, toValue;
};

// The label of a pending SIGNAL or condition when there is none.
constexpr long NO_TARGET = -2;

constexpr int DICT_LEVELS = 70;

using ArgList = std::vector<std::string>;

// The tokenizer's scan of one text: the keyword context of the clause being scanned (kind
// of its first word: 1 keyword, 2 any other word, 4 string; the clause keyword and the PARSE
// sub-keyword), the source and the line being scanned, the index of literal texts and the
// first token of the clause being scanned.
struct ScanContext {
  bool active = false;
  int kind = 0;
  int clauseKeyword = 0;
  int subKeyword = 0;
};
struct ScanSource {
  std::string data;  // the whole file, or the INTERPRET string
  size_t next = 0;  // start of the next line in data
  bool fromString = false;
  bool ended = false;  // no next line
  std::string line;  // the line being scanned
  size_t pos = 0;  // scan position in line
};
struct TokenizerScan {
  ScanContext context;
  ScanSource src;
  std::unordered_map<std::string, uint32_t> literalIndex;
  size_t clauseFirst = 0;
  bool clauseTooLong = false;  // the clause being scanned outgrew its slots
};
