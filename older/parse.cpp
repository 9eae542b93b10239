// PARSE and template matching.
#include "older/parse.h"

#include <cstring>
#include <memory>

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

// The digits at the front of text as a number, clamped beyond any source.
long leadingNumber(std::string_view text) {
  long n = 0;
  for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    n = n * 10 + (text[i] - '0');
    if (n > 1000000000L) n = 1000000000L;  // beyond any source: clamped below
  }
  return n;
}

// Gives each target the first pattern behind it (the end of the list when none).
ParsedTemplate finished(ParsedTemplate parsed) {
  uint32_t pattern = static_cast<uint32_t>(parsed.items.size());
  for (size_t i = parsed.items.size(); i-- > 0;) {
    TemplateItem& item = parsed.items[i];
    if (item.kind > ITEM_PERIOD)
      pattern = static_cast<uint32_t>(i);
    else
      item.segmentEnd = pattern;
  }
  return parsed;
}

// Takes apart the template that starts at token p: each target, and each pattern with how
// the match reads it ([+|-] number, string, or (variable)) and whether stepping over it is
// a template error (a sign before a string, an unclosed or empty parenthesis, a token that
// is no pattern at all). The list ends at the clause end or at the first such pattern.
ParsedTemplate takeApart(long p) {
  ParsedTemplate parsed;
  for (;;) {
    while (isBlank(tokenAt(p))) ++p;
    const Token& t = tokenAt(p);
    if (isEnd(t)) {
      parsed.end = p;
      return finished(std::move(parsed));
    }
    TemplateItem item;
    if (isTargetToken(t)) {
      item.kind = isName(t) ? ITEM_TARGET : ITEM_PERIOD;
      item.pos = static_cast<uint32_t>(p);
      if (isName(t)) item.text = tokenText(t);
      parsed.items.push_back(std::move(item));
      ++p;
      continue;
    }
    const Token* u = &t;
    bool signFails = false;
    if (t.flags == TK_OPERATOR) {
      if (t.value != OP_PLUS && t.value != OP_MINUS) {
        item.skipFails = true;
        parsed.items.push_back(std::move(item));
        return finished(std::move(parsed));
      }
      item.sign = t.value == OP_PLUS ? 1 : -1;
      do u = &tokenAt(++p);
      while (isBlank(*u));
      signFails = !(u->flags == TOK_NUMBER || isSpecial(*u, SP_LPAREN));
    }
    if (isSpecial(*u, SP_LPAREN)) {
      long q = p + 1;
      while (isBlank(tokenAt(q))) ++q;
      if (!isName(tokenAt(q))) {
        item.skipFails = true;
        parsed.items.push_back(std::move(item));
        return finished(std::move(parsed));
      }
      item.kind = ITEM_VARIABLE;
      item.pos = static_cast<uint32_t>(q);
      item.simple = tokenAt(q).flags == TK_SYMBOL;
      item.text = tokenText(tokenAt(q));
      ++q;
      while (isBlank(tokenAt(q))) ++q;
      item.skipFails = !isSpecial(tokenAt(q), SP_RPAREN);
      p = q + 1;
    } else if (u->flags == TK_STRING || u->flags == TOK_NUMBER) {
      item.kind = ITEM_LITERAL;
      item.text = tokenText(*u);
      item.positional = startsWithDigit(item.text) && u->flags == TOK_NUMBER;
      if (item.positional) item.number = leadingNumber(item.text);
      item.skipFails = signFails;
      ++p;
    } else {
      item.skipFails = true;
    }
    bool last = item.skipFails;
    parsed.items.push_back(std::move(item));
    if (last) return finished(std::move(parsed));
  }
}

// The template starting at token p, taken apart at its first use and kept with the tokens.
const ParsedTemplate& templateAt(long p) {
  VarSlot& slot = slotAt(p);
  std::vector<std::shared_ptr<ParsedTemplate>>& all = curProgram.templates;
  if (slot.parsed == 0 || slot.parsed > all.size()) {
    all.push_back(std::make_shared<ParsedTemplate>(takeApart(p)));
    slot.parsed = static_cast<uint32_t>(all.size());
  }
  return *all[slot.parsed - 1];
}

// A target variable gets its part of the source; a period's part is only traced, as setVar
// does with it.
inline void assign(const TemplateItem& target, std::string_view value) {
  if (target.kind == ITEM_PERIOD) {
    if (assignHook) assignHook(".", value);
  } else
    setVarAt(curProgram.slots[target.pos], target.text, value);
}

// Matches the source against a template taken apart, segment by segment: the targets up to
// the next pattern share the source up to where that pattern matches (matched before they are
// assigned); each but the last takes a word. The source outlives the match: it is the caller's
// own text, or a variable that no target names. The positions are locals, kept in registers
// across the assignments.
void matchTemplate(std::string_view src, const std::vector<TemplateItem>& list) {
  constexpr size_t NO_MARK = std::string_view::npos;
  const TemplateItem* const items = list.data();
  const size_t count = list.size();
  const size_t size = src.size();
  size_t at = 0;  // the template position
  size_t cur = 0, next = 0, pat = 0;
  size_t mark = NO_MARK;  // where the last string pattern matched, until a position
  bool positional = false;

  // The pattern at the template position: sets the pattern position, the next position and
  // the match mark, and whether it is a position. No pattern there: false.
  auto matchPattern = [&]() -> bool {
    if (at == count) return false;
    const TemplateItem& t = items[at];
    std::string_view text;
    long n;
    if (t.kind == ITEM_LITERAL) {
      text = t.text;
      positional = t.positional;
      n = t.number;
    } else if (t.kind == ITEM_VARIABLE) {
      const std::string* value =
          t.simple ? getVarAt(curProgram.slots[t.pos], t.text) : getVar(t.text);
      if (!value) return false;
      text = *value;
      positional = startsWithDigit(text);
      n = positional ? leadingNumber(text) : 0;
    } else {
      return false;
    }
    if (positional) {
      long position;
      if (t.sign != 0) {
        long base = static_cast<long>(pat);
        if (mark != NO_MARK) {
          base = static_cast<long>(mark);
          cur = mark;
        }
        position = base + t.sign * n;
      } else {
        // An absolute position is the last pattern now: a relative one behind it counts
        // from here, not from an earlier string match.
        position = n - 1;
      }
      mark = NO_MARK;
      if (position < 0) position = 0;
      if (position > static_cast<long>(size)) position = static_cast<long>(size);
      pat = next = static_cast<size_t>(position);
    } else if (text.empty()) {
      pat = next = mark = size;
    } else {
      size_t found = std::string_view::npos;
      if (text.size() != 1) {
        found = src.find(text, cur);
      } else if (cur < size) {
        // One character: memchr alone.
        const void* at1 = std::memchr(src.data() + cur, text[0], size - cur);
        if (at1) found = static_cast<size_t>(static_cast<const char*>(at1) - src.data());
      }
      pat = mark = found == std::string::npos ? size : found;
      next = found == std::string::npos ? size : found + text.size();
    }
    return true;
  };
  // Steps the template position over one pattern.
  auto skipPattern = [&] {
    if (items[at].skipFails) badTemplate();
    ++at;
  };
  // Patterns written one after another, before the first target or behind a pattern.
  auto leadingPatterns = [&] {
    while (matchPattern()) {
      cur = next;
      skipPattern();
    }
  };

  leadingPatterns();
  for (;;) {
    if (at == count) return;
    if (items[at].kind > ITEM_PERIOD) badTemplate();
    const size_t first = at;
    const size_t pattern = items[first].segmentEnd;
    size_t segmentEnd = size;
    at = pattern;
    if (matchPattern()) {
      // A string pattern ends the segment where it matched; a position only when it lies
      // ahead, otherwise the target takes the rest of the source.
      if (!positional || pat > cur) segmentEnd = pat;
    }
    if (segmentEnd < cur) segmentEnd = cur;
    const char* const data = src.data();
    if (first + 1 < pattern) {
      // Each target but the last takes the next word: blanks before it are skipped, one
      // blank behind it is taken with it.
      const char* p = data + cur;
      const char* const stop = data + segmentEnd;
      for (size_t i = first; i + 1 < pattern; ++i) {
        while (p < stop && *p == ' ') ++p;
        const char* word = p;
        while (p < stop && *p != ' ') ++p;
        assign(items[i], std::string_view(word, static_cast<size_t>(p - word)));
        if (p < stop) ++p;
      }
      cur = static_cast<size_t>(p - data);
    }
    assign(items[pattern - 1], std::string_view(data + cur, segmentEnd - cur));
    if (at == count) return;
    skipPattern();
    cur = pat = next;
    leadingPatterns();
  }
}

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
  if (start >= static_cast<long>(curProgram.tokens.size())) {
    placeBefore(start);  // nothing behind: an empty template
    return;
  }
  const ParsedTemplate& parsed = templateAt(start);
  matchTemplate(value, parsed.items);
  placeBefore(parsed.end);
}

namespace {

// Makes the token at p the current one.
void setCurrent(long p) {
  const Token& t = curProgram.tokens[static_cast<size_t>(p)];
  curPos = p;
  curFlags = t.flags;
  curValue = t.value;
}

void upperInPlace(std::string& text) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
}

// Whether a target of the template is the simple symbol at token p, in any case.
bool namesVariable(const ParsedTemplate& parsed, long p) {
  const std::string name = upperName(tokenText(tokenAt(p)));
  for (const TemplateItem& item : parsed.items)
    if (item.kind == ITEM_TARGET && upperName(item.text) == name) return true;
  return false;
}

// A PARSE [UPPER] VAR instruction run again from its template taken apart: the same steps as
// its first run (the variable read at its token, the match there), without the token walk.
void parseVarAgain(const ParsedTemplate& parsed) {
  const long varPos = parsed.sourcePos;
  setCurrent(varPos);
  // The slots reach every token: the PARSE token's was just read.
  VarSlot& slot = curProgram.slots[static_cast<size_t>(varPos)];
  const std::string* value = getVarAt(slot, parsed.sourceName);
  if (!value) badParse();
  if (parsed.inPlace && !parsed.upper) {
    matchTemplate(*value, parsed.items);
  } else {
    // A copy: the targets may include the variable itself.
    std::string& source = runState.parseSource;
    source.assign(*value);
    if (parsed.upper) upperInPlace(source);
    matchTemplate(source, parsed.items);
  }
  setCurrent(parsed.end);
}

// A PARSE [UPPER] VALUE instruction run again: the expression evaluated from behind VALUE,
// WITH checked as at its first run, the template matched on the expression's value.
void parseValueAgain(const ParsedTemplate& parsed) {
  setCurrent(parsed.sourcePos);
  const std::string& value = evalExprValue(EXPR_TO_KEYWORD);
  nextToken();
  if (currentRow() != KW_WITH) badParse();
  if (parsed.upper) {
    std::string& source = runState.parseSource;
    source.assign(value);
    upperInPlace(source);
    matchTemplate(source, parsed.items);
  } else {
    matchTemplate(value, parsed.items);  // nothing evaluates while the template is matched
  }
  setCurrent(parsed.end);
}

// Keeps with the template the instruction's form and source (at token sourcePos), so that the
// PARSE token at parsePos runs it again from there.
void rememberInstruction(long parsePos, uint8_t form, long sourcePos, bool upper) {
  if (sourcePos + 1 >= static_cast<long>(curProgram.tokens.size())) return;
  const uint32_t known = slotAt(sourcePos + 1).parsed;
  if (known == 0 || known > curProgram.templates.size()) return;
  ParsedTemplate& parsed = *curProgram.templates[known - 1];
  parsed.form = form;
  parsed.sourcePos = sourcePos;
  parsed.upper = upper;
  if (form == PARSE_FORM_VAR) {
    parsed.sourceName = tokenText(tokenAt(sourcePos));
    parsed.inPlace = tokenAt(sourcePos).flags == TK_SYMBOL && !namesVariable(parsed, sourcePos);
  }
  slotAt(parsePos).parsed = known;
}

}  // namespace

void parseInstruction() {
  long parsePos = curPos;
  if (executing) {
    const uint32_t known = slotAt(parsePos).parsed;
    if (known != 0 && known <= curProgram.templates.size()) {
      const ParsedTemplate& parsed = *curProgram.templates[known - 1];
      if (parsed.form == PARSE_FORM_VAR)
        parseVarAgain(parsed);
      else
        parseValueAgain(parsed);
      return;
    }
  }
  nextToken();
  bool upper = false;
  if (currentRow() == KW_UPPER) {
    upper = true;
    nextToken();
  }
  std::string source;
  const std::string* matched = &source;  // what the template matches
  uint8_t form = 0;
  long sourcePos = -1;
  switch (currentRow()) {
    case KW_VALUE: {
      const long valuePos = curPos;
      const std::string& value = evalExprValue(EXPR_TO_KEYWORD);
      nextToken();
      if (currentRow() != KW_WITH) {
        if (executing) badParse();
        placeBefore(clauseEndFrom(curPos));
        break;
      }
      // The value is held until the next expression: none is evaluated while matching.
      if (upper)
        source = value;
      else
        matched = &value;
      form = PARSE_FORM_VALUE;
      sourcePos = valuePos;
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
        form = PARSE_FORM_VAR;
        sourcePos = curPos;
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
  if (!executing) {
    source.clear();
    matched = &source;
  }
  if (upper) upperInPlace(source);
  parseTemplate(*matched);
  // The instruction ran whole: its next runs start from its template.
  if (executing && form != 0) rememberInstruction(parsePos, form, sourcePos, upper);
  nextToken();  // the clause end
}
