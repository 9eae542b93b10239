// The tokenizer: lines, comments, words, numbers, strings, operators and the keyword
// context that decides which words are instruction keywords.
#include "older/tokenizer.h"

#include <cstdio>
#include <new>
#include <unordered_map>

#include "older/dictionary.h"
#include "older/message.h"

#define R(x) KW_##x
const KeywordRow keywordTable[KEYWORD_ROWS] = {
    {"?", 0, {}},
    {"do", 1, {}},
    {"forever", 0, {R(DO)}},
    {"leave", 1, {}},
    {"end", 1, {}},
    {"call", 1, {}},
    {"return", 1, {}},
    {"procedure", 1, {}},
    {"if", 1, {}},
    {"then", 0, {R(IF), R(WHEN)}},
    {"else", 1, {}},
    {"parse", 1, {}},
    {"value", 0, {R(PARSE), R(SIGNAL), R(TRACE), R(NUMERIC), R(ADDRESS)}},
    {"version", 0, {R(PARSE)}},
    {"source", 0, {R(PARSE)}},
    {"with", 0, {R(PARSE)}},
    {"say", 1, {}},
    {"trace", 1, {}},
    {"exit", 1, {}},
    {"drop", 1, {}},
    {"expose", 0, {R(PROCEDURE)}},
    {"to", 0, {R(DO)}},
    {"by", 0, {R(DO)}},
    {"push", 1, {}},
    {"pull", 1, {R(PARSE)}},
    {"queue", 1, {}},
    {"var", 0, {R(PARSE)}},
    {"upper", 0, {R(PARSE)}},
    {"iterate", 1, {}},
    {"arg", 1, {R(PARSE)}},
    {"while", 0, {R(DO)}},
    {"until", 0, {R(DO)}},
    {"nop", 1, {}},
    {"select", 1, {}},
    {"when", 1, {}},
    {"otherwise", 1, {}},
    {"signal", 1, {}},
    {"for", 0, {R(DO)}},
    {"interpret", 1, {}},
    {"linein", 0, {R(PARSE)}},
    {"numeric", 1, {}},
    {"digits", 0, {R(NUMERIC)}},
    {"fuzz", 0, {R(NUMERIC)}},
    {"form", 0, {R(NUMERIC)}},
    {"scientific", 0, {R(NUMERIC)}},
    {"engineering", 0, {R(NUMERIC)}},
    {"address", 1, {}},
    {"on", 0, {R(SIGNAL)}},
    {"off", 0, {R(SIGNAL)}},
    {"syntax", 0, {R(SIGNAL)}},
    {"novalue", 0, {R(SIGNAL)}},
    {"error", 0, {}},
    {"failure", 0, {}},
    {"halt", 0, {R(SIGNAL)}},
    {"options", 1, {}},
};
#undef R


namespace {

// The longest clause, in token slots before blanks are compacted.
constexpr size_t CLAUSE_SLOTS = 200;
// Lines of a program file hold at most 131 characters.
constexpr size_t LINE_LIMIT = 132;

// The scan of the text being tokenized, kept in the run state.
ScanContext& context = runState.scan.context;
ScanSource& src = runState.scan.src;
std::unordered_map<std::string, uint32_t>& literalIndex = runState.scan.literalIndex;
size_t& clauseFirst = runState.scan.clauseFirst;

void resetContext(bool forced) {
  if (!forced && context.active && context.kind == 1 &&
      (context.clauseKeyword == KW_IF || context.clauseKeyword == KW_WHEN))
    return;  // THEN on a following line is still a keyword
  context = ScanContext{};
}

void setContext(int kind, int row) {
  if (!context.active) return;
  context.kind = kind;
  context.clauseKeyword = row;
}

void activate(int kind, int row) {
  context.active = true;
  context.kind = kind;
  context.clauseKeyword = row;
}

void noteToken(int kind, int row) {
  if (kind != 1) {
    if (!context.active) activate(kind, 0);
    return;
  }
  bool parseClause = context.active && context.kind == 1 && context.clauseKeyword == KW_PARSE;
  switch (row) {
    case KW_DO:
    case KW_PROCEDURE:
    case KW_IF:
    case KW_PARSE:
    case KW_TRACE:
    case KW_WHEN:
    case KW_SIGNAL:
    case KW_NUMERIC:
    case KW_ADDRESS:
      if (!context.active) activate(1, row);
      break;
    case KW_THEN:
      if (context.active && context.kind == 1 &&
          (context.clauseKeyword == KW_IF || context.clauseKeyword == KW_WHEN))
        context = ScanContext{};  // the instruction after THEN is a new clause
      break;
    case KW_ELSE:
    case KW_OTHERWISE: context = ScanContext{}; break;
    case KW_ARG:
      if (!context.active) {
        activate(1, KW_ARG);
        break;
      }
      [[fallthrough]];
    case KW_VALUE:
    case KW_VERSION:
    case KW_SOURCE:
    case KW_PULL:
    case KW_VAR:
    case KW_LINEIN:
      if (parseClause) {
        context.subKeyword = row;
        if (row != KW_VALUE) context.kind = 2;  // no further keywords in the template
      }
      break;
    case KW_WITH:
      if (parseClause && context.subKeyword == KW_VALUE) context.kind = 2;
      break;
    default:
      if (!context.active) activate(2, row);
      break;
  }
}

void writeToken(uint16_t flags, uint32_t value) {
  std::vector<Token>& tokens = curProgram.tokens;
  // A clause that outgrows its slots is reported once it has been read to its end, at its last
  // line; until then each further token takes the last slot, so the array stops growing and the
  // last token is still the one a continuation is recognised by.
  if (tokens.size() - clauseFirst >= CLAUSE_SLOTS) {
    runState.scan.clauseTooLong = true;
    tokens.back() = Token{flags, value};
    return;
  }
  try {
    tokens.push_back(Token{flags, value});
  } catch (const std::bad_alloc&) { raiseMessage(825, "adjustTokens"); }
}

// Reads the next line of a file into the line buffer. Lines end at LF (a CR before it is
// dropped); a Ctrl-Z ends the text wherever it stands, so an image appended behind the text
// is never read as program text.
bool readNextLine() {
  src.line.clear();
  src.pos = 0;
  if (src.fromString || src.ended || src.next >= src.data.size()) {
    src.ended = true;
    return false;
  }
  size_t end = src.data.find_first_of(std::string_view("\n\x1a", 2), src.next);
  if (end == std::string::npos) end = src.data.size();
  std::string_view text(src.data.data() + src.next, end - src.next);
  bool ctrlZ = end < src.data.size() && src.data[end] == '\x1a';
  src.next = ctrlZ ? src.data.size() : end + 1;
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  if (ctrlZ && text.empty()) {
    src.ended = true;
    return false;
  }
  ++sourceLine;
  if (text.size() >= LINE_LIMIT) raiseMessage(801, "132");
  src.line.assign(text);
  // A program kept in a batch file may begin with a colon before its opening comment.
  if (sourceLine == 1 && !src.line.empty() && src.line[0] == ':') src.pos = 1;
  return true;
}

bool atEnd() { return src.pos >= src.line.size(); }
char peek(size_t ahead = 0) {
  return src.pos + ahead < src.line.size() ? src.line[src.pos + ahead] : '\0';
}

void skipComment() {
  int startLine = sourceLine;
  int depth = 0;
  for (;;) {
    if (atEnd()) {
      if (!readNextLine()) raiseMessage(808, std::to_string(startLine));
      continue;
    }
    if (peek() == '/' && peek(1) == '*') {
      ++depth;  // comments nest
      src.pos += 2;
    } else if (peek() == '*' && peek(1) == '/') {
      src.pos += 2;
      if (--depth == 0) return;
    } else {
      ++src.pos;
    }
  }
}

struct Skipped {
  bool blanks = false;  // blanks or tabs were skipped (a comment alone is no blank)
  bool newLine = false;  // a new line had to be read
};

Skipped skipBlanks() {
  Skipped result;
  for (;;) {
    if (atEnd()) {
      if (!readNextLine()) return result;
      result.newLine = true;
      continue;
    }
    char ch = peek();
    if (ch == ' ' || ch == '\t') {
      result.blanks = true;
      ++src.pos;
    } else if (ch == '/' && peek(1) == '*') {
      skipComment();
    } else {
      return result;
    }
  }
}

bool isLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isWordChar(char ch) {
  return isLetter(ch) || isDigit(ch) || ch == '!' || ch == '#' || ch == '$' || ch == '.' ||
         ch == '?' || ch == '@' || ch == '_';
}

// The nearest token of the clause before the write position that is not a blank.
Token* previousNonBlank() {
  std::vector<Token>& tokens = curProgram.tokens;
  for (size_t i = tokens.size(); i > clauseFirst; --i)
    if (tokens[i - 1].flags != TOK_BLANK_OP) return &tokens[i - 1];
  return nullptr;
}

// A keyword followed by "=" or ":" is the name of a variable or label after all.
void keywordToSymbol() {
  Token* prev = previousNonBlank();
  if (prev && prev->flags == TK_KEYWORD) {
    *prev = Token{TK_SYMBOL, addLiteral(keywordName(static_cast<int>(prev->value)))};
    setContext(2, 0);
  }
}

void scanWord() {
  size_t start = src.pos;
  while (!atEnd() && isWordChar(peek())) ++src.pos;
  std::string_view word(src.line.data() + start, src.pos - start);
  int row = findKeyword(word);
  if ((row == KW_ARG || row == KW_VALUE || row == KW_TRACE || row == KW_LINEIN) && peek() == '(')
    row = 0;  // a function call
  if (row) {
    writeToken(TK_KEYWORD, static_cast<uint32_t>(row));
    noteToken(1, row);
  } else {
    bool period = word.find('.') != std::string_view::npos;
    writeToken(period ? TOK_COMPOUND : TK_SYMBOL, addLiteral(word));
    noteToken(2, 0);
  }
}

void scanNumber() {
  size_t start = src.pos;
  while (!atEnd()) {
    char ch = peek();
    if (isDigit(ch) || ch == '.') {
      ++src.pos;
    } else if ((ch == 'e' || ch == 'E') && (peek(1) == '+' || peek(1) == '-' || isDigit(peek(1)))) {
      src.pos += 2;
    } else {
      break;
    }
  }
  writeToken(TOK_NUMBER, addLiteral(std::string_view(src.line.data() + start, src.pos - start)));
}

void scanString() {
  char quote = peek();
  ++src.pos;
  std::string text;
  for (;;) {
    if (atEnd()) raiseMessage(804);
    char ch = peek();
    ++src.pos;
    if (ch == quote) {
      if (peek() != quote) break;
      ++src.pos;  // a doubled quote stands for one
    }
    text += ch;
  }
  if (peek() == 'x' || peek() == 'X') {
    ++src.pos;
    if (!hexToBytes(text)) raiseMessage(802);
  }
  writeToken(TK_STRING, addLiteral(text));
  noteToken(4, 0);
}

void scanBareString() {
  size_t start = src.pos;
  while (!atEnd() && peek() != ' ' && peek() != '\t' && peek() != ';') ++src.pos;
  writeToken(TK_STRING, addLiteral(std::string_view(src.line.data() + start, src.pos - start)));
}

// Operator spellings, longest first for each leading character; "\" and "^" are both NOT.
struct OperatorSpelling {
  const char* text;
  uint32_t code;
};
const OperatorSpelling operatorSpellings[] = {
    {"||", OP_CONCAT},     {"|", OP_OR},     {"&&", OP_XOR},        {"&", OP_AND},
    {"**", OP_POWER},      {"*", OP_TIMES},  {"//", OP_REMAINDER},  {"/==", OP_STRICT_NE},
    {"/", OP_DIVIDE},      {"%", OP_INTDIV}, {"+", OP_PLUS},        {"-", OP_MINUS},
    {"==", OP_STRICT_EQ},  {"=", OP_EQ},     {"<<=", OP_STRICT_LE}, {"<<", OP_STRICT_LT},
    {"<>", OP_NE},         {"<=", OP_LE},    {"<", OP_LT},          {">>=", OP_STRICT_GE},
    {">>", OP_STRICT_GT},  {"><", OP_NE},    {">=", OP_GE},         {">", OP_GT},
    {"!==", OP_STRICT_NE}, {"!=", OP_NE},    {"!>>", OP_STRICT_LE}, {"!>", OP_LE},
    {"!<<", OP_STRICT_GE}, {"!<", OP_GE},    {"!", OP_NOT},
};

// The code of the operator at the scan position (taking it), or 0.
uint32_t scanOperator() {
  char first = peek();
  bool isNot = first == '\\' || first == '^';
  for (const OperatorSpelling& op : operatorSpellings) {
    size_t n = 0;
    for (; op.text[n]; ++n) {
      char want = op.text[n] == '!' ? first : op.text[n];
      if (n == 0 && op.text[0] == '!' && !isNot) break;
      if (peek(n) != want) break;
    }
    if (!op.text[n]) {
      src.pos += n;
      return op.code;
    }
  }
  return 0;
}

uint32_t specialCode(char ch) {
  switch (ch) {
    case '(': return SP_LPAREN;
    case ')': return SP_RPAREN;
    case ':': return SP_COLON;
    case ';': return SP_SEMICOLON;
    case ',': return SP_COMMA;
    case '.': return SP_PERIOD;
    default: return 0;
  }
}

// Scans the tokens of one source line, or up to a ";".
void scanClause() {
  skipBlanks();
  if (atEnd()) {
    writeToken(TOK_EOF, SP_EOF);
    resetContext(false);
    return;
  }
  while (!atEnd()) {
    Skipped skipped = skipBlanks();
    if (skipped.newLine || atEnd()) return;  // the next scan continues with the new line
    if (skipped.blanks) writeToken(TOK_BLANK_OP, OP_BLANK);
    char ch = peek();
    if (isLetter(ch) || ch == '$' || ch == '@' || ch == '#') {
      scanWord();
    } else if (isDigit(ch) || (ch == '.' && isDigit(peek(1)))) {
      scanNumber();
    } else if (ch == '"' || ch == '\'') {
      scanString();
    } else if (uint32_t op = scanOperator()) {
      if (op == OP_EQ) keywordToSymbol();  // a keyword followed by "=" is assigned to
      writeToken(TK_OPERATOR, op);
    } else if (uint32_t code = specialCode(ch)) {
      ++src.pos;
      if (code == SP_SEMICOLON) {
        writeToken(TOK_CLAUSE_END, SP_SEMICOLON);
        resetContext(false);
        return;
      }
      if (code == SP_LPAREN) {
        std::vector<Token>& tokens = curProgram.tokens;
        if (tokens.size() > clauseFirst && tokens.back().flags == TK_STRING &&
            curProgram.literals[tokens.back().value].find(' ') == std::string::npos)
          tokens.back().flags = TOK_FUNCNAME;
      }
      if (code == SP_COLON) {
        resetContext(true);
        keywordToSymbol();
        writeToken(TK_SPECIAL, SP_COLON);
        writeToken(TOK_CLAUSE_END, SP_SEMICOLON);  // a label ends its clause
        continue;
      }
      writeToken(TK_SPECIAL, code);
    } else {
      scanBareString();
    }
  }
}

bool isTerm(const Token& t) { return (t.flags & (TK_SYMBOL | TK_STRING)) != 0; }
bool isSpecial(const Token& t, uint32_t code) { return t.flags == TK_SPECIAL && t.value == code; }

// Keeps a blank only where it concatenates: between two terms, between a term and a
// following "(", or between a ")" and a following term.
void compactTokens(size_t from) {
  std::vector<Token>& tokens = curProgram.tokens;
  if (from >= tokens.size() || from == 0) return;
  size_t kept = from;
  Token prev = tokens[from - 1];
  for (size_t i = from; i < tokens.size(); ++i) {
    Token t = tokens[i];
    if (t.flags == TOK_BLANK_OP) {
      if (i + 1 >= tokens.size()) continue;
      const Token& next = tokens[i + 1];
      bool keep = (isTerm(prev) && (isTerm(next) || isSpecial(next, SP_LPAREN))) ||
                  (isSpecial(prev, SP_RPAREN) && isTerm(next));
      if (!keep) continue;
    }
    tokens[kept++] = t;
    prev = t;
  }
  tokens.resize(kept);
}

// One clause into the token array; false after the end-of-program token.
bool nextClause() {
  std::vector<Token>& tokens = curProgram.tokens;
  clauseFirst = tokens.size();
  runState.scan.clauseTooLong = false;
  scanClause();
  while (tokens.size() > clauseFirst && isSpecial(tokens.back(), SP_COMMA)) {
    tokens.back() = Token{TOK_BLANK_OP, OP_BLANK};  // continuation: the next line joins
    scanClause();
  }
  uint16_t last = tokens.back().flags;
  if (last != TOK_CLAUSE_END && last != TOK_EOF) {
    writeToken(TOK_CLAUSE_END, SP_SEMICOLON);
    resetContext(false);
  } else if (last == TOK_EOF && tokens.size() - clauseFirst > 1 &&
             tokens[tokens.size() - 2].flags != TOK_CLAUSE_END) {
    // A continuation on the last line: the clause still ends before the end of the program.
    tokens.back() = Token{TOK_CLAUSE_END, SP_SEMICOLON};
    writeToken(TOK_EOF, SP_EOF);
  }
  if (runState.scan.clauseTooLong) raiseMessage(807);
  compactTokens(clauseFirst + 1);
  return tokens.back().flags != TOK_EOF;
}

bool readWholeFile(const std::string& name, std::string& out) {
  FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) return false;
  char buf[65536];
  size_t n;
  bool ok = true;
  try {
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  } catch (const std::bad_alloc&) {
    std::fclose(f);
    raiseMessage(825, "tokenize 1");
  }
  if (std::ferror(f)) ok = false;
  std::fclose(f);
  return ok;
}

}  // namespace

void tokenize(std::string_view source, bool fromString) {
  sourceLine = 0;
  std::string fileName = fromString ? curProgram.fileName : std::string(source);
  curProgram = TokenProgram{};
  curProgram.fileName = fileName;
  literalIndex.clear();
  src = ScanSource{};
  src.fromString = fromString;
  try {
    if (fromString) {
      src.line.assign(source);  // the string is the only line
    } else if (!readWholeFile(fileName, src.data)) {
      raiseMessage(800, fileName);
    }
    context = ScanContext{};
    while (nextClause()) {}
  } catch (JevRaise& raised) {
    // An INTERPRET string's lines are not lines of the file: its errors are reported like those
    // of the running clause, which names the INTERPRET instruction.
    if (raised.line < 0 && raised.number != 800 && !fromString) {
      raised.line = sourceLine;
      raised.file = fileName;
    }
    sourceLine = -1;
    src = ScanSource{};
    literalIndex.clear();
    throw;
  }
  curProgram.tokens.shrink_to_fit();
  curProgram.literals.shrink_to_fit();
  literalIndex.clear();
  src = ScanSource{};
  sourceLine = -1;
  curPos = -1;
  curFlags = 0;
  curValue = 0;
}

void freeTokens() {
  curProgram.tokens = {};
  curProgram.literals = {};
  curProgram.exprAt = {};
  curProgram.exprCodes = {};
  curPos = -1;
}

bool matchSpecial(uint32_t code) {
  nextToken();
  if ((curFlags & TK_SPECIAL) && curValue == code) return true;
  backToken();
  return false;
}


static bool sameWord(std::string_view word, const char* name) {
  size_t i = 0;
  for (; i < word.size() && name[i]; ++i) {
    char ch = word[i];
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if (ch != name[i]) return false;
  }
  return i == word.size() && !name[i];
}

int findKeyword(std::string_view word) {
  for (int row = 1; row < KEYWORD_ROWS; ++row) {
    const KeywordRow& k = keywordTable[row];
    if (!sameWord(word, k.name)) continue;
    bool match = false;
    if (!context.active) {
      match = k.clause == 1;
    } else if (context.kind == 1) {
      for (const uint8_t* c = k.contexts; *c && !match; ++c) match = *c == context.clauseKeyword;
    }
    if (!match) continue;
    // Inside PARSE VALUE only WITH is a keyword.
    if (context.active && context.clauseKeyword == KW_PARSE && context.subKeyword == KW_VALUE &&
        row != KW_WITH)
      return 0;
    return row;
  }
  return 0;
}

const char* keywordName(int row) {
  return row >= 0 && row < KEYWORD_ROWS ? keywordTable[row].name : "?";
}

std::string tokenName(uint32_t code) {
  static const char* const names[] = {"?",  "[fence]", "||", " ",  "+",   "-",   "*",    "%",  "//",
                                      "==", "/==",     "=",  "<>", "<",   "<=",  ">",    ">=", "|",
                                      "&",  "\\",      ">>", "<<", ">>=", "<<=", "&&",   "/",  "**",
                                      "(",  ")",       ":",  ";",  ",",   ".",   "[eof]"};
  if (code < sizeof names / sizeof names[0]) return names[code];
  return std::string(1, static_cast<char>(code));
}

uint32_t addLiteral(std::string_view text) {
  try {
    std::string key(text);
    auto found = literalIndex.find(key);
    if (found != literalIndex.end()) return found->second;
    auto index = static_cast<uint32_t>(curProgram.literals.size());
    curProgram.literals.push_back(key);
    literalIndex.emplace(std::move(key), index);
    return index;
  } catch (const std::bad_alloc&) { raiseMessage(825, "adjustLiterals"); }
}
