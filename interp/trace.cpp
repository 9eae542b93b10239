// Trace output: locating and printing the current clause, and intermediate results.
#include "interp/trace.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "interp/compiler.h"
#include "interp/driver.h"
#include "interp/frames.h"
#include "interp/interpret.h"
#include "interp/frameops.h"
#include "interp/scanner.h"
#include "values/errors.h"
#include "values/stream.h"

int _nesting = 0;
const char TraceChar[TAG_COUNT + 1] = {
#define RX_TRACE_TAG_CHAR(name, character, what) character,
    RX_TRACE_TAGS(RX_TRACE_TAG_CHAR)
#undef RX_TRACE_TAG_CHAR
        '\0'};

namespace {

// Standard error is unbuffered: each trace line is assembled first and written at once, so a
// deeply nested clause costs one write, not one per blank of its indentation.
void Indent(std::string &line, int n) {
  if (n > 0) line.append(static_cast<std::size_t>(n), ' ');
}

// Writes the clause line: number, marker, indentation and the text from p up to end (or to
// the first newline, or a ";" too when semicolon is set), leaving out line feeds and stopping
// at a zero byte.
void PrintClause(int line, const char *p, const char *end, bool semicolon) {
  std::fflush(stdout);
  char number[32];
  std::snprintf(number, sizeof number, "%6d *-* ", line);
  std::string text(number);
  Indent(text, _nesting - 1);
  for (; p && *p && (!end || p < end); p++) {
    if (*p == '\n') {
      if (!end) break;
      continue;
    }
    if (semicolon && *p == ';') break;
    if (*p != '\r') text += *p;
  }
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
}

bool IsBlankByte(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// An error found at the end of the source (a missing END, say) names the last line that holds
// text, not the empty line behind the source's final line end.
void LastTextLine(int &line, const char *&text) {
  if (!ProgStr || !ProgStr->buf || !text) return;
  const char *begin = ProgStr->buf, *end = begin + ProgStr->len;
  if (text < begin || text > end) return;
  for (const char *p = text; p < end; p++)
    if (!IsBlankByte(*p)) return;
  const char *q = text;
  while (q > begin && IsBlankByte(q[-1])) q--;
  if (q == begin) return;
  int n = 1;
  for (const char *p = begin; p < q; p++)
    if (*p == '\n') n++;
  while (q > begin && q[-1] != '\n') q--;
  line = n;
  text = q;
}

// The clause record that holds the code word at offset.
int ClauseAt(std::size_t offset) {
  int i = 0;
  while (i < CompileCurClause && CompileClause[i].ptr && CompileClause[i].code < offset) i++;
  return i > 0 ? i - 1 : 0;
}

// While the program runs: the clause that holds the instruction word being run, indented by
// its nesting plus the call depth.
int RunLine(RxFile **file, int print, int depth) {
  if (!CompileClause || !CompileClause[0].ptr || !Rxcodestart || !Rxcip) {
    if (file) *file = rxfile;
    return -1;
  }
  const std::size_t offset = static_cast<std::size_t>(reinterpret_cast<char *>(Rxcip) -
                                                      Rxcodestart);
  const int i = ClauseAt(offset);
  const ClauseRec &rec = CompileClause[i];
  _nesting = rec.nesting + (depth > 0 ? depth : 0);
  if (file) *file = rec.file ? rec.file : rxfile;
  if (print) {
    // A record's text runs to the next record's text, its line ends left out; the last one of
    // a text runs to its first line end.
    const char *p = rec.ptr;
    const char *next = i + 1 < CompileCurClause ? CompileClause[i + 1].ptr : nullptr;
    if (next && next > p) {
      // Every text ends in a zero byte: meeting one first means the next record is another's.
      const char *q = p;
      while (q < next && *q) q++;
      if (q < next) next = nullptr;
    } else {
      next = nullptr;
    }
    PrintClause(rec.line, p, next, false);
  }
  return rec.line;
}

bool InText(const char *p, const Lstr *text) {
  return p && text && text->buf && p >= text->buf && p <= text->buf + text->len;
}

// While a text compiles: the clause being compiled.
int CompileLine(RxFile **file, int print) {
  const ClauseRec *last = CompileClause && CompileCurClause > 0
                              ? &CompileClause[CompileCurClause - 1]
                              : nullptr;
  // An INTERPRET string that has no clause record yet (an error at its opening label): the
  // latest record belongs to other text, so the report names the INTERPRET instruction, at
  // the depth of the frame that runs it (the string's own frame is one above).
  if (!_in_nextsymbol && last && !InText(last->ptr, ProgStr) && Rxcodestart && Rxcip)
    return RunLine(file, print, _rx_proc - 1);
  _nesting = last ? last->nesting : (CompileClause ? CompileClause[0].nesting : 0);
  if (file) *file = CompileRxFile ? CompileRxFile : (last ? last->file : rxfile);
  int line;
  const char *text;
  if (_in_nextsymbol && symbolprevptr) {
    line = symboline;
    for (const char *p = symbolprevptr; p < symbolptr; p++)
      if (*p == '\n') line--;
    text = symbolprevptr;
    LastTextLine(line, text);
  } else if (last && last->ptr) {
    line = last->line;
    text = last->ptr;
    LastTextLine(line, text);
  } else {
    line = 1;
    text = ProgStr && ProgStr->buf ? ProgStr->buf : nullptr;
  }
  if (print) PrintClause(line, text, nullptr, true);
  return line;
}

}  // namespace

bool RxCompiling() { return symbolptr && CompileCodePtr && CompileClause; }

int TraceCurline(RxFile **file, int print) {
  if (RxCompiling()) return CompileLine(file, print);
  return RunLine(file, print, _rx_proc);
}

int TraceFileLine(int line, RxFile **file) {
  if (_rx_proc <= 0 || !CompileClause || !CompileClause[0].ptr) return line;
  int32_t level = _rx_proc;
  while (level > 0 && RxStringFrame(_Proc[level].calltype)) level--;
  if (level == _rx_proc) return line;
  // The outermost string frame returns behind the INTERPRET instruction that started it, or
  // for a typed line to the start of the paused clause.
  const ProcFrame &outer = _Proc[level + 1];
  const std::size_t retpos = static_cast<std::size_t>(outer.retpos);
  const ClauseRec &rec = CompileClause[ClauseAt(retpos + (outer.calltype == CALL_TRACELINE))];
  if (file) *file = rec.file ? rec.file : rxfile;
  return rec.line;
}

void TraceSet(const Lstr *value) {
  if (_rx_proc < 0) return;  // no frame to set it in
  ProcFrame &f = _Proc[_rx_proc];
  Ltemp setting;
  {
    Lview view(value);
    Lbcpy(setting, view.p, view.n);
  }
  for (uint32_t i = 0; i < setting->len; i++) {
    setting->buf[i] = static_cast<char>(l2u[static_cast<unsigned char>(setting->buf[i])]);
  }
  const char *p = setting->buf;
  uint32_t n = setting->len, i = 0;
  if (i < n && p[i] == '!') i++;  // commands are not suppressed: the prefix is accepted
  if (i < n && p[i] == '?') {
    f.interactive = 1 - f.interactive;
    if (f.interactive) {
      std::fflush(stdout);
      std::fprintf(stderr, "       +++ %s +++\n", Lerrorrow(0, 3));
    }
    i++;
  }
  static const char kLetters[] = "ACEILNRS";
  static const int32_t kBits[] = {TRACE_A, TRACE_C, TRACE_E, TRACE_I,
                                  TRACE_L, TRACE_N, TRACE_R, TRACE_S};
  char letter = i < n ? p[i] : '\0';
  if (letter == 'O') {
    f.trace = TRACE_O;
    f.interactive = 0;
  } else {
    const char *hit = letter ? std::strchr(kLetters, letter) : nullptr;
    if (!hit) Lraise(24, 1, {setting.get()});
    f.trace = kBits[hit - kLetters];
  }
  // Clause tracing follows at once, also for a setting made by the TRACE function.
  _trace = RxTraceOn(f.trace);
}

int TraceInteractive(int flag) {
  const int32_t t = RxStckTop + 1;
  if (t >= RX_STACK_LIMIT) Lraise(5, 0);
  Lstr *line = &_tmpstr[t];
  std::fflush(stdout);
  Lread(stdin, line, 0);
  if (line->len == 0) return 0;
  RxStck[t] = line;
  RxStckTop = t;
  _trace = 0;  // the typed line itself is not traced
  RxInitInterStr();
  ProcFrame &f = _Proc[_rx_proc];
  f.calltype = CALL_TRACELINE;
  if (flag) f.retpos -= static_cast<int32_t>(RxWordSize);
  return 1;
}

void TraceClause() {
  // An interactive pause first: a typed line runs, and the same clause pauses again after it.
  if (_Proc[_rx_proc].interactive && TraceInteractive(1)) return;
  TraceCurline(nullptr, 1);
}

void TraceInstruction(int tag) {
  if ((tag & 7) == 0 || _rx_proc < 0 || _Proc[_rx_proc].trace != TRACE_I || RxStckTop < 0) return;
  std::fflush(stdout);
  std::string prefix = "       >";
  prefix += TraceChar[tag & 7];
  prefix += ">  ";
  Indent(prefix, _nesting);
  prefix += '"';
  std::fwrite(prefix.data(), 1, prefix.size(), stderr);
  Lprint(stderr, RxStck[RxStckTop]);
  std::fputs("\"\n", stderr);
}
