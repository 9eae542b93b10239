// PARSE and template matching.
#include "older/parse.h"

#include <optional>

#include "older/builtins.h"
#include "older/console.h"
#include "older/dictionary.h"
#include "older/driver.h"
#include "older/evaluator.h"
#include "older/executor.h"
#include "older/message.h"
#include "older/tokenizer.h"

void (*parseHook)() = parseInstruction;
void (*templateHook)(const std::string& value) = parseTemplate;

namespace {

const Token endToken{TOK_EOF, SP_EOF};

const Token& tokenAt(long p) {
  const std::vector<Token>& tokens = curProgram.tokens;
  return p >= 0 && p < static_cast<long>(tokens.size()) ? tokens[static_cast<size_t>(p)] : endToken;
}

bool isBlank(const Token& t) { return t.flags == TOK_BLANK_OP || t.flags == TK_BLANK; }
bool isEnd(const Token& t) { return t.flags == TOK_CLAUSE_END || t.flags == TOK_EOF; }
bool isSpecial(const Token& t, uint32_t code) { return t.flags == TK_SPECIAL && t.value == code; }
bool isName(const Token& t) { return t.flags == TK_SYMBOL || t.flags == TOK_COMPOUND; }
bool isTargetToken(const Token& t) { return isName(t) || isSpecial(t, SP_PERIOD); }
bool startsWithDigit(std::string_view s) { return !s.empty() && s[0] >= '0' && s[0] <= '9'; }

int currentRow() { return keywordRow(Token{curFlags, curValue}); }
std::string currentText() { return tokenText(Token{curFlags, curValue}); }

[[noreturn]] void badTemplate() { raiseMessage(819); }

// The state of one match. Positions are indices into the source copy.
class Matcher {
 public:
  // The source outlives the match: it is the caller's own text, never a variable's.
  Matcher(std::string_view source, long start) : src_(source), at_(start) {}

  // Runs the whole template; at() is then the position of its clause end.
  void run() {
    cur_ = next_ = pat_ = 0;
    leadingPatterns();
    bool lookAhead = true;
    size_t segmentEnd = src_.size();
    for (;;) {
      skipBlanks();
      const Token& t = tokenAt(at_);
      if (isEnd(t)) return;
      if (!isTargetToken(t)) badTemplate();
      static const std::string period = ".";
      const long target = at_;
      const std::string& name = isName(t) ? tokenText(t) : period;
      ++at_;
      skipBlanks();
      if (lookAhead) {
        lookAhead = false;
        segmentEnd = src_.size();
        if (auto found = matchPattern(true)) {
          // A string pattern ends the segment where it matched; a position only when it
          // lies ahead, otherwise the target takes the rest of the source.
          if (!found->positional || pat_ > cur_) segmentEnd = pat_;
        }
        if (segmentEnd < cur_) segmentEnd = cur_;
      }
      if (isTargetToken(tokenAt(at_))) {
        while (cur_ < segmentEnd && src_[cur_] == ' ') ++cur_;
        size_t end = cur_;
        while (end < segmentEnd && src_[end] != ' ') ++end;
        assign(target, name, src_.substr(cur_, end - cur_));
        cur_ = end;
        if (cur_ < segmentEnd && src_[cur_] == ' ') ++cur_;
        continue;
      }
      assign(target, name, src_.substr(cur_, segmentEnd - cur_));
      if (isEnd(tokenAt(at_))) return;
      skipPattern();
      cur_ = pat_ = next_;
      leadingPatterns();
      lookAhead = true;
    }
  }

  long at() const { return at_; }

 private:
  struct Found {
    bool positional;
  };

  // A target variable gets its part of the source (a period target is dropped by setVar).
  static void assign(long target, const std::string& name, std::string_view value) {
    if (name[0] == '.')
      setVar(name, value);
    else
      setVarAt(slotAt(target), name, value);
  }

  void skipBlanks() {
    while (isBlank(tokenAt(at_))) ++at_;
  }

  // Patterns written one after another, before the first target or behind a pattern.
  void leadingPatterns() {
    for (;;) {
      skipBlanks();
      if (!matchPattern(false)) return;
      cur_ = next_;
      skipPattern();
    }
  }

  // The pattern at the template position (with lookAhead, behind the targets there):
  // sets the pattern position, the next position and the match mark. No pattern: empty.
  std::optional<Found> matchPattern(bool lookAhead) {
    long p = at_;
    if (lookAhead)
      while (isTargetToken(tokenAt(p)) || isBlank(tokenAt(p))) ++p;
    int sign = 0;
    const Token* t = &tokenAt(p);
    if (t->flags == TK_OPERATOR) {
      if (t->value == OP_PLUS)
        sign = 1;
      else if (t->value == OP_MINUS)
        sign = -1;
      else
        return std::nullopt;
      do t = &tokenAt(++p);
      while (isBlank(*t));
    }
    std::string_view text;
    bool variable = false;
    if (isSpecial(*t, SP_LPAREN)) {
      long q = p + 1;
      while (isBlank(tokenAt(q))) ++q;
      if (!isName(tokenAt(q))) return std::nullopt;
      const Token& v = tokenAt(q);
      const std::string* value =
          v.flags == TK_SYMBOL ? getVarAt(slotAt(q), tokenText(v)) : getVar(tokenText(v));
      if (!value) return std::nullopt;
      text = *value;
      variable = true;
    } else if (t->flags == TK_STRING || t->flags == TOK_NUMBER) {
      text = tokenText(*t);
    } else {
      return std::nullopt;
    }
    bool positional = startsWithDigit(text) && (variable || t->flags == TOK_NUMBER);
    if (positional) {
      long n = 0;
      for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + (text[i] - '0');
        if (n > 1000000000L) n = 1000000000L;  // beyond any source: clamped below
      }
      long position;
      if (sign != 0) {
        long base = static_cast<long>(pat_);
        if (mark_) {
          base = static_cast<long>(*mark_);
          cur_ = *mark_;
        }
        position = base + sign * n;
        mark_.reset();
      } else {
        // An absolute position is the last pattern now: a relative one behind it counts
        // from here, not from an earlier string match.
        position = n - 1;
        mark_.reset();
      }
      if (position < 0) position = 0;
      if (position > static_cast<long>(src_.size())) position = static_cast<long>(src_.size());
      pat_ = static_cast<size_t>(position);
      next_ = pat_;
    } else if (text.empty()) {
      pat_ = next_ = src_.size();
      mark_ = pat_;
    } else {
      size_t found = src_.find(text, cur_);
      pat_ = found == std::string::npos ? src_.size() : found;
      next_ = found == std::string::npos ? src_.size() : found + text.size();
      mark_ = pat_;
    }
    return Found{positional};
  }

  // Steps the template position over one pattern.
  void skipPattern() {
    skipBlanks();
    const Token* t = &tokenAt(at_);
    if (t->flags == TK_OPERATOR && (t->value == OP_PLUS || t->value == OP_MINUS)) {
      ++at_;
      skipBlanks();
      t = &tokenAt(at_);
      if (!(t->flags == TOK_NUMBER || isSpecial(*t, SP_LPAREN))) badTemplate();
    }
    if (t->flags == TK_STRING || t->flags == TOK_NUMBER) {
      ++at_;
      return;
    }
    if (!isSpecial(*t, SP_LPAREN)) badTemplate();
    ++at_;
    skipBlanks();
    if (!isName(tokenAt(at_))) badTemplate();
    ++at_;
    skipBlanks();
    if (!isSpecial(tokenAt(at_), SP_RPAREN)) badTemplate();
    ++at_;
  }

  std::string_view src_;
  long at_;
  size_t cur_ = 0, next_ = 0, pat_ = 0;
  std::optional<size_t> mark_;
};

// The position of the clause end at or behind p.
long clauseEndFrom(long p) {
  while (!isEnd(tokenAt(p))) ++p;
  return p;
}

// Leaves the current token in front of the clause end at p.
void placeBefore(long p) {
  curPos = p;
  backToken();
}

[[noreturn]] void badParse() { raiseMessage(817); }

}  // namespace

void parseTemplate(const std::string& value) {
  long start = curPos + 1;
  if (!executing) {
    // A PARSE that does not take effect is only walked to its end.
    placeBefore(clauseEndFrom(start));
    return;
  }
  Matcher matcher(value, start);
  matcher.run();
  placeBefore(matcher.at());
}

void parseInstruction() {
  long parsePos = curPos;
  nextToken();
  bool upper = false;
  if (currentRow() == KW_UPPER) {
    upper = true;
    nextToken();
  }
  std::string source;
  switch (currentRow()) {
    case KW_VALUE: {
      std::string value = evalExpr(EXPR_TO_KEYWORD);
      nextToken();
      if (currentRow() != KW_WITH) {
        if (executing) badParse();
        placeBefore(clauseEndFrom(curPos));
        break;
      }
      source = std::move(value);
      break;
    }
    case KW_VERSION: source = versionText; break;
    case KW_SOURCE: source = "MSDOS " + programKind + " " + curProgram.fileName; break;
    case KW_PULL: source = pullLine(); break;
    case KW_VAR: {
      uint16_t f = nextToken();
      if (!(f == TK_SYMBOL || f == TOK_COMPOUND)) {
        if (executing) badParse();
        placeBefore(clauseEndFrom(curPos));
        break;
      }
      if (executing) {
        const std::string* value = getVarAt(slotAt(curPos), currentText());
        if (!value) badParse();
        source = *value;
      }
      break;
    }
    case KW_LINEIN:
      if (executing) {
        // The prompt only when nothing is waiting; a line already typed (or redirected) is
        // read all the same, not dropped.
        if (!builtinServices.keyReady()) sayLine("?", true);
        char buffer[133];
        readInput(buffer, true);
        source = buffer;
      }
      break;
    default:
      if (executing) badParse();
      placeBefore(clauseEndFrom(parsePos));
      break;
  }
  if (!executing) source.clear();
  if (upper)
    for (char& ch : source)
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  parseTemplate(source);
  nextToken();  // the clause end
}
