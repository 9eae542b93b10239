// Trace output: locating and printing the current clause, and intermediate results.
#include "interp/trace.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "interp/compiler.h"
#include "interp/driver.h"
#include "interp/frames.h"
#include "interp/interpret.h"
#include "interp/opcodes.h"
#include "interp/scanner.h"
#include "values/stream.h"

int _nesting = 0;
const char TraceChar[9] = " >LVCOF.";

namespace {

void Blanks(int n) {
  for (int i = 0; i < n; i++) std::fputc(' ', stderr);
}

// Writes the clause line: number, marker, indentation and the text from p up to end (or to
// the first newline, or a ";" too when semicolon is set), leaving out line feeds and stopping
// at a zero byte.
void PrintClause(int line, const char *p, const char *end, bool semicolon) {
  std::fflush(stdout);
  std::fprintf(stderr, "%6d *-* ", line);
  Blanks(_nesting - 1);
  std::string text;
  for (; p && *p && (!end || p < end); p++) {
    if (*p == '\n') {
      if (!end) break;
      continue;
    }
    if (semicolon && *p == ';') break;
    if (*p != '\r') text += *p;
  }
  text += '\n';
  std::fputs(text.c_str(), stderr);
}

// While a text compiles: the clause being compiled.
int CompileLine(RxFile **file, int print) {
  const ClauseRec *last =
      CompileClause && CompileCurClause > 0 ? &CompileClause[CompileCurClause - 1] : nullptr;
  _nesting = last ? last->nesting : (CompileClause ? CompileClause[0].nesting : 0);
  if (file) *file = CompileRxFile ? CompileRxFile : (last ? last->file : rxfile);
  int line;
  const char *text;
  if (_in_nextsymbol && symbolprevptr) {
    line = symboline;
    for (const char *p = symbolprevptr; p < symbolptr; p++)
      if (*p == '\n') line--;
    text = symbolprevptr;
  } else if (last && last->ptr) {
    line = last->line;
    text = last->ptr;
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
  if (!CompileClause || !CompileClause[0].ptr || !Rxcodestart || !Rxcip) {
    if (file) *file = rxfile;
    return -1;
  }
  const std::size_t offset = static_cast<std::size_t>(reinterpret_cast<char *>(Rxcip) - Rxcodestart);
  int i = 0;
  while (CompileClause[i].ptr && CompileClause[i].code < offset) i++;
  if (i > 0) i--;
  const ClauseRec &rec = CompileClause[i];
  _nesting = rec.nesting + (_rx_proc > 0 ? _rx_proc : 0);
  if (file) *file = rec.file ? rec.file : rxfile;
  if (print) {
    // The clause runs to the next clause's text when that follows in the same text (the scan
    // stops at the text's closing zero byte otherwise), else to the end of its line.
    const char *next = CompileClause[i + 1].ptr;
    PrintClause(rec.line, rec.ptr, next && next > rec.ptr ? next : nullptr, false);
  }
  return rec.line;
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
  std::fprintf(stderr, "       >%c>  ", TraceChar[tag & 7]);
  Blanks(_nesting);
  std::fputc('"', stderr);
  Lprint(stderr, RxStck[RxStckTop]);
  std::fputs("\"\n", stderr);
}
