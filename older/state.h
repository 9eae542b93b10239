// The run state of galliard: everything one run changes, gathered in one record. Each new
// run (galliard's start, every start of the resident build) resets it whole with
// resetRunState, so that nothing of an earlier run can leak into the next. What outlives runs
// is kept apart: the interpreter options (driver.h), the wiring of the modules (the hooks and
// service tables set once at start-up) and the process's break handling.
//
// The modules keep using their own names for their pieces: each name below is bound to its
// field of the one record.
#pragma once
#include <csignal>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "older/decimal.h"
#include "older/records.h"

struct RunState {
  // ---- The driver ----
  // Set by the interrupt signal; the executor acts on it before the next clause.
  volatile std::sig_atomic_t breakPending = 0;
  std::string currentEnvironment = "DOS", defaultEnvironment = "DOS";  // ADDRESS
  std::string currentExtension = ".BAT", defaultExtension = ".BAT";  // program files
  std::vector<char> readBuffer;  // "Readbuf", r + 2 bytes
  // NUMERIC DIGITS, FUZZ and FORM of the running routine level (9, 0, SCIENTIFIC at the start).
  NumSettings numericSettings;
  SumMemo lastSum;  // the last binary sum and its reading (decimal.cpp)

  // ---- The tokenizer ----
  TokenProgram curProgram;
  // The current token: its position (-1 in front of the first token), flags and value.
  long curPos = -1;
  uint16_t curFlags = 0;
  uint32_t curValue = 0;
  // The source line being tokenized, -1 when no tokenizing is under way.
  int sourceLine = -1;
  TokenizerScan scan;

  // ---- The executor ----
  bool executing = true;
  long clauseStart = -1;  // first token of the clause being executed
  int callLevel = -1;  // -1 before the first routine
  int programLevel = -1;  // the call level of the running program
  JmpRecord* jmpTop = nullptr;
  std::optional<std::string> resultValue;  // the value of the last RETURN or EXIT
  uint8_t conditionTraps = 0;
  // The label of a pending SIGNAL or condition (a position, -1 for a label at the very first
  // token), NO_TARGET for none; and the same, recorded while an INTERPRET string runs.
  long signalTarget = NO_TARGET;
  long interpretTarget = NO_TARGET;
  uint16_t traceBits = 0;
  int traceDepth = 0, doDepth = 0;
  // Groups (DO, SELECT) and THEN/ELSE/OTHERWISE instructions open at the current call level:
  // the end of the program inside one is an incomplete block, not the end of the run.
  int groupDepth = 0;
  bool alternateEnvironment = false;
  bool parseArgFlag = false;
  std::string parseSource;  // the copy of a PARSE VAR variable that its template matches
  bool interpretFlag = false;
  // While an INTERPRET string runs, the program's own tokens (where labels point) are kept
  // here; null while the program's tokens are the current ones.
  TokenProgram* labelProgram = nullptr;
  int executeNesting = 0;  // clauses inside clauses now running
  // The nesting of the clauses that the running routine's own loop executes, and whether a
  // RETURN among them has ended the routine (it then ends without unwinding the stack).
  int routineNesting = -1;
  bool routineEnded = false;

  // ---- Routine calls ----
  std::string routineName;  // "top level" for the program itself
  ArgList routineArgs;
  std::vector<ArgList> spareArgLists;  // emptied argument lists kept for the next calls
  // The values of the parsed expressions being evaluated (each takes the entries from
  // exprTop up while it runs; the strings keep their room for the next ones).
  std::vector<std::string> exprValues;
  size_t exprTop = 0;
  std::string programKind = "COMMAND";  // the call kind PARSE SOURCE shows
  // Set once a program file has begun to run: a return code of -2 is then the program's own,
  // not "no program found".
  bool programRan = false;

  // ---- The dictionary ----
  // The level table: dictLevel is the top level in use, -1 when there is none.
  DictNode* dictLevels[DICT_LEVELS] = {};
  int dictLevel = -1;
  // The serial number of each level in use, and the count of levels made in this run.
  uint64_t levelSerial[DICT_LEVELS] = {};
  uint64_t levelsMade = 0;
  uint64_t labelSerial = 0;  // the serial of the label level of the running program
  // The label level of the running program (the first level its run creates).
  DictNode* labelDictionary = nullptr;
  NodePool nodePool;  // where the dictionary's nodes live
  // The post-order walk of the variable listing.
  DictNode* iterLast = nullptr;
  DictNode* iterStem = nullptr;
  bool iterContinuing = false;

  // ---- Console and queues ----
  QueueHead queueTable[QUEUE_SLOTS];
  int sayState = 1;  // 1 before a host was asked, -1 while a host takes lines, 0 declined
  bool outputWritten = false;
  bool hostPresent = false;  // a host takes lines first (only in the resident build)

  // ---- Streams ----
  std::vector<FileEntry> fileTable;  // sized by the f option
  TextScreen textScreen;

  // ---- Built-ins ----
  // The evaluator's expression counter: bumped at the start of every expression. DATE and
  // TIME read the clock once per value of it, so every DATE and TIME of one expression agree.
  // It is 32 bits wide: a byte would come round to the same value after 256 expressions, and
  // a loop of that many expressions per pass would read the clock only once.
  uint32_t evalCounter = 0;
  ElapsedClock elapsedClock;
  RandomState randomState;
  // Set whenever the TRACE built-in runs: the call resolver clears it before a routine and,
  // when it is set afterwards, keeps the routine's trace setting instead of the caller's.
  bool traceBuiltinUsed = false;
  // The clock reading of the current expression, and the counter value it was read at.
  ClockReading reading;
  bool haveReading = false;
  uint32_t readAt = 0;

  // ---- Trace ----
  // Set while a line typed at the interactive pause runs: -1 until a TRACE instruction
  // chooses a setting, then that setting; -2 (not paused) otherwise.
  long chosenSetting = -2;
  uint16_t pauseSaved = 0;  // the setting in force when the typed line started
  long pausedClause = -1;  // a token of the clause whose trace line the pause follows
};

extern RunState runState;

// The ADDRESS environment and program extension in force: the current pair, or the default
// one while the ADDRESS alternate flag is set.
inline const std::string& environmentInForce() {
  return runState.alternateEnvironment ? runState.defaultEnvironment : runState.currentEnvironment;
}
inline const std::string& extensionInForce() {
  return runState.alternateEnvironment ? runState.defaultExtension : runState.currentExtension;
}

// Releases what the record owns beyond itself (the dictionary's trees, queued lines, the
// token arrays, open files) and gives every field its first value again.
void resetRunState();

inline volatile std::sig_atomic_t& breakPending = runState.breakPending;
inline std::string& currentEnvironment = runState.currentEnvironment;
inline std::string& defaultEnvironment = runState.defaultEnvironment;
inline std::string& currentExtension = runState.currentExtension;
inline std::string& defaultExtension = runState.defaultExtension;
inline std::vector<char>& readBuffer = runState.readBuffer;
inline NumSettings& numericSettings = runState.numericSettings;

inline TokenProgram& curProgram = runState.curProgram;
inline long& curPos = runState.curPos;
inline uint16_t& curFlags = runState.curFlags;
inline uint32_t& curValue = runState.curValue;
inline int& sourceLine = runState.sourceLine;

inline bool& executing = runState.executing;
inline long& clauseStart = runState.clauseStart;
inline int& callLevel = runState.callLevel;
inline int& programLevel = runState.programLevel;
inline JmpRecord*& jmpTop = runState.jmpTop;
inline std::optional<std::string>& resultValue = runState.resultValue;
inline uint8_t& conditionTraps = runState.conditionTraps;
inline long& signalTarget = runState.signalTarget;
inline long& interpretTarget = runState.interpretTarget;
inline uint16_t& traceBits = runState.traceBits;
inline int& traceDepth = runState.traceDepth;
inline int& doDepth = runState.doDepth;
inline int& groupDepth = runState.groupDepth;
inline bool& alternateEnvironment = runState.alternateEnvironment;
inline bool& parseArgFlag = runState.parseArgFlag;
inline bool& interpretFlag = runState.interpretFlag;
inline TokenProgram*& labelProgram = runState.labelProgram;

inline std::string& routineName = runState.routineName;
inline ArgList& routineArgs = runState.routineArgs;
inline std::string& programKind = runState.programKind;
inline bool& programRan = runState.programRan;

inline DictNode* (&dictLevels)[DICT_LEVELS] = runState.dictLevels;
inline int& dictLevel = runState.dictLevel;
inline uint64_t (&levelSerial)[DICT_LEVELS] = runState.levelSerial;
inline DictNode*& labelDictionary = runState.labelDictionary;
inline DictNode*& iterLast = runState.iterLast;

inline QueueHead (&queueTable)[QUEUE_SLOTS] = runState.queueTable;
inline int& sayState = runState.sayState;
inline bool& outputWritten = runState.outputWritten;

inline std::vector<FileEntry>& fileTable = runState.fileTable;
inline TextScreen& textScreen = runState.textScreen;

inline uint32_t& evalCounter = runState.evalCounter;
inline ElapsedClock& elapsedClock = runState.elapsedClock;
inline RandomState& randomState = runState.randomState;
inline bool& traceBuiltinUsed = runState.traceBuiltinUsed;
