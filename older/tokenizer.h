// The tokenizer of galliard: program text (or an INTERPRET string) becomes one array of
// tokens plus a table of literal texts, which the executor and the evaluator walk directly.
// It decides which words are keywords in which clause, where clauses end, which blanks
// concatenate, and the codes of all operators.
#pragma once
#include "older/state.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Flags of a token. The low bits give the kind; 0100h marks a clause end, 0200h the end of
// the program, 0010h a blank, 0800h a number, 1000h a name with a period.
enum : uint16_t {
  TK_KEYWORD = 0x0001,
  TK_SYMBOL = 0x0002,
  TK_STRING = 0x0004,
  TK_SPECIAL = 0x0008,
  TK_BLANK = 0x0010,
  TK_OPERATOR = 0x0080,
  TK_CLAUSE_END = 0x0100,
  TK_PROGRAM_END = 0x0200,
  TK_NUMBER = 0x0800,
  TK_PERIOD = 0x1000,
  // Whole kinds as the tokenizer writes them.
  TOK_COMPOUND = 0x1002,  // a symbol with a period (stem or compound name)
  TOK_FUNCNAME = 0x0006,  // a string written directly before "(" that holds no blank
  TOK_NUMBER = 0x0804,
  TOK_CLAUSE_END = 0x0108,  // value SP_SEMICOLON
  TOK_EOF = 0x0208,  // value SP_EOF
  TOK_BLANK_OP = 0x0090,  // value OP_BLANK
  // Cache marks the executor adds to keyword tokens; the value then holds a position.
  TK_IF_MARK = 0x0020,
  TK_ELSE_MARK = 0x0040,
  TK_DO_MARK = 0x0400,
  TK_SELECT_MARK = 0x2000,
  TK_WHEN_MARK = 0x4000,
};

// Operator codes (flags TK_OPERATOR) and special codes (flags TK_SPECIAL).
enum : uint32_t {
  OP_FENCE = 1,
  OP_CONCAT,
  OP_BLANK,
  OP_PLUS,
  OP_MINUS,
  OP_TIMES,
  OP_INTDIV,
  OP_REMAINDER,
  OP_STRICT_EQ,
  OP_STRICT_NE,
  OP_EQ,
  OP_NE,
  OP_LT,
  OP_LE,
  OP_GT,
  OP_GE,
  OP_OR,
  OP_AND,
  OP_NOT,
  OP_STRICT_GT,
  OP_STRICT_LT,
  OP_STRICT_GE,
  OP_STRICT_LE,
  OP_XOR,
  OP_DIVIDE,
  OP_POWER,
  SP_LPAREN = 27,
  SP_RPAREN,
  SP_COLON,
  SP_SEMICOLON,
  SP_COMMA,
  SP_PERIOD,
  SP_EOF,
};

// Rows of the keyword table.
enum : uint8_t {
  KW_DO = 1,
  KW_FOREVER,
  KW_LEAVE,
  KW_END,
  KW_CALL,
  KW_RETURN,
  KW_PROCEDURE,
  KW_IF,
  KW_THEN,
  KW_ELSE,
  KW_PARSE,
  KW_VALUE,
  KW_VERSION,
  KW_SOURCE,
  KW_WITH,
  KW_SAY,
  KW_TRACE,
  KW_EXIT,
  KW_DROP,
  KW_EXPOSE,
  KW_TO,
  KW_BY,
  KW_PUSH,
  KW_PULL,
  KW_QUEUE,
  KW_VAR,
  KW_UPPER,
  KW_ITERATE,
  KW_ARG,
  KW_WHILE,
  KW_UNTIL,
  KW_NOP,
  KW_SELECT,
  KW_WHEN,
  KW_OTHERWISE,
  KW_SIGNAL,
  KW_FOR,
  KW_INTERPRET,
  KW_LINEIN,
  KW_NUMERIC,
  KW_DIGITS,
  KW_FUZZ,
  KW_FORM,
  KW_SCIENTIFIC,
  KW_ENGINEERING,
  KW_ADDRESS,
  KW_ON,
  KW_OFF,
  KW_SYNTAX,
  KW_NOVALUE,
  KW_ERROR,
  KW_FAILURE,
  KW_HALT,
  KW_OPTIONS,
};

// One row of the keyword table: the name in lower case, whether it may begin a clause, and
// the clause keywords after which it is a keyword (zero-ended).
struct KeywordRow {
  const char* name;
  uint8_t clause;
  uint8_t contexts[6];
};
constexpr int KEYWORD_ROWS = 55;
extern const KeywordRow keywordTable[KEYWORD_ROWS];


// Tokenizes a program file (fromString false: source is its name) or the text of one line
// (an INTERPRET string, which keeps curProgram.fileName) into curProgram and places the
// current token in front of the first token. A message raised meanwhile carries the line.
void tokenize(std::string_view source, bool fromString);
void freeTokens();

// The next token becomes the current one (past the last token the end of the program
// repeats); backToken steps back one.
inline uint16_t nextToken() {
  const std::vector<Token>& tokens = curProgram.tokens;
  const long size = static_cast<long>(tokens.size());
  if (curPos + 1 < size) ++curPos;
  if (curPos >= 0 && curPos < size) {
    const Token& t = tokens[static_cast<size_t>(curPos)];
    curFlags = t.flags;
    curValue = t.value;
  } else {
    curFlags = TOK_EOF;
    curValue = SP_EOF;
  }
  return curFlags;
}
inline void backToken() {
  if (curPos >= 0) --curPos;
  const std::vector<Token>& tokens = curProgram.tokens;
  if (curPos >= 0 && curPos < static_cast<long>(tokens.size())) {
    const Token& t = tokens[static_cast<size_t>(curPos)];
    curFlags = t.flags;
    curValue = t.value;
  } else {
    curFlags = 0;
    curValue = 0;
  }
}
// The variable slot of the token at pos of the running program.
inline VarSlot& slotAt(long pos) {
  std::vector<VarSlot>& slots = curProgram.slots;
  if (slots.size() < curProgram.tokens.size()) slots.resize(curProgram.tokens.size());
  return slots[static_cast<size_t>(pos)];
}
bool matchSpecial(uint32_t code);
// The text of a symbol, string or number token of the running program.
inline const std::string& tokenText(const Token& token) {
  static const std::string none;
  if (!(token.flags & (TK_SYMBOL | TK_STRING)) || token.value >= curProgram.literals.size())
    return none;
  return curProgram.literals[token.value];
}

int findKeyword(std::string_view word);
const char* keywordName(int row);
std::string tokenName(uint32_t code);
uint32_t addLiteral(std::string_view text);
