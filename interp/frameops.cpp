// Frame operations of the interpreter loop: INTERPRET frames and the frame settings.
#include "interp/frameops.h"

#include <cstdlib>
#include <cstring>

#include "interp/calls.h"
#include "interp/compiler.h"
#include "interp/conditions.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/frames.h"
#include "interp/interpret.h"
#include "interp/literals.h"
#include "interp/trace.h"
#include "interp/variables.h"
#include "values/number.h"

namespace {

constexpr int32_t kMaxEnvironment = 250;  // longest ADDRESS environment name

#ifdef QUILL16
const char kAuthor[] = "quill16 REXX interpreter, the quill developers <quill-bugs@example.org>";
const char kVersion[] = "quill 2.1.0 Mar 11 2003";
#else
const char kAuthor[] = "quill REXX interpreter, written by the quill developers";
const char kVersion[] = "REXX_QLL R2.0.8 Feb 16 2003";
#endif

// The frame at level shares its environment value with its caller's.
bool SharesEnvironment(int32_t level) {
  // Pointers are compared, not texts: two environments that read the same but lie in separate
  // values are not shared. Level 0 has no caller, so it counts as owning its value.
  return level > 0 && _Proc[level].env == _Proc[level - 1].env;
}

}  // namespace

// The new frame records how much code and how many clause records exist before the string is
// compiled behind them; RxEndInterpret cuts both back to these marks.
void RxInitInterStr() {
  Lstr *text = RxStck[RxStckTop];
  if (text->type != LSTRING) L2str(text);
  Lfx(text, static_cast<uint64_t>(text->len) + 1);
  text->buf[text->len] = '\0';  // the scanner reads up to a closing zero byte
  ProcFrame &f = RxPushFrame();
  f.calltype = CALL_INTERPRET;
  // Kept as a byte offset, because compiling appends to the code buffer and may move it;
  // Rxcodestart is read again from _code afterwards for the same reason.
  f.retpos = static_cast<int32_t>(reinterpret_cast<char *>(Rxcip) - Rxcodestart);
  // With the string at stack index 4, stackbase is 4, which keeps the string in place while its
  // code runs, and rettop is 3, so ending the frame pops it too.
  f.stackbase = RxStckTop;
  f.rettop = RxStckTop - 1;
  f.args.n = 0;
  f.args.r = nullptr;
  for (auto &a : f.args.a) a = nullptr;
  f.codelen = static_cast<int32_t>(_code->len);
  f.clausecount = CompileCurClause;
  const int32_t codelen = f.codelen;
  // The interrupt handler stays: it only sets the flag, so a Ctrl-C while the string compiles
  // takes effect at the first clause behind the compile.
  RxInitCompile(rxfile, text);
  RxCompile();
  Rxcodestart = _code->buf;
  Rxcip = reinterpret_cast<RxWord *>(Rxcodestart + codelen);
  if (RxReturnCode != 0) {
    // The string failed to compile under a SYNTAX trap: drop what it left and take the trap.
    const int32_t rc = RxReturnCode;
    RxReturnCode = 0;
    ProcFrame &g = _Proc[_rx_proc];
    _code->len = static_cast<uint32_t>(g.codelen);
    RxClauseTruncate(g.clausecount);
    Rxcip = reinterpret_cast<RxWord *>(Rxcodestart + g.retpos);
    RxStckTop = g.rettop;
    _rx_proc--;
    RxResumeCaller();
    // RC is set first because taking the trap leaves by a thrown jump.
    RxSetSpecialVar(SPECIAL_RC, rc);
    RxSignalCondition(COND_SYNTAX);
  }
}

void RxEndInterpret(bool resume) {
  ProcFrame &f = _Proc[_rx_proc];
  ProcFrame &caller = _Proc[_rx_proc - 1];
  if (resume) Rxcip = reinterpret_cast<RxWord *>(Rxcodestart + f.retpos);
  RxStckTop = f.rettop;
  _code->len = static_cast<uint32_t>(f.codelen);
  RxClauseTruncate(f.clausecount);
  if (f.env != caller.env) {
    // ADDRESS in the string sets the environment of the code that ran it.
    if (SharesEnvironment(_rx_proc - 1)) {
      // The caller still points at its own caller's value, and writing through that pointer would
      // change ADDRESS further out. It takes over the string's value instead and becomes its
      // owner.
      caller.env = f.env;
    } else {
      Lstrcpy(caller.env, f.env);
      _Lfree(f.env);
    }
    f.env = nullptr;
  }
  // A TRACE setting made in the string stays in force behind it; digits, fuzz, form and traps are
  // not copied back here.
  caller.trace = f.trace;
  caller.interactive = f.interactive;
  _rx_proc--;
  RxResumeCaller();
}

int32_t RxRoutineLevel() {
  int32_t level = _rx_proc;
  while (level > 0 && RxStringFrame(_Proc[level].calltype)) level--;
  return level;
}

int32_t RxArgumentLevel() {
  int32_t level = _rx_proc;
  while (level > 0 && _Proc[level].calltype == CALL_TRACELINE) level--;
  return level;
}

void RxEndInterpretFrames() {
  while (_rx_proc > 0 && RxStringFrame(_Proc[_rx_proc].calltype)) {
    RxWord *cip = Rxcip;
    RxEndInterpret(false);
    Rxcip = cip;
  }
}

void I_LoadOption(Lstr *out, int kind) {
  const ProcFrame &f = _Proc[_rx_proc];
  switch (kind) {
    case OPT_ADDRESS: Lstrcpy(out, f.env); break;
    case OPT_DIGITS: Licpy(out, f.digits); break;
    case OPT_FUZZ: Licpy(out, f.fuzz); break;
    case OPT_FORM: Lscpy(out, f.form == 1 ? "ENGINEERING" : "SCIENTIFIC"); break;
    case OPT_AUTHOR: Lscpy(out, kAuthor); break;
    case OPT_VERSION: Lscpy(out, kVersion); break;
    case OPT_SYSTEM: Lscpy(out, "MSDOS"); break;
    case OPT_CALLTYPE: {
      const int32_t calltype = _Proc[RxArgumentLevel()].calltype;
      Lscpy(out, calltype == CALL_ROUTINE    ? "PROCEDURE"
                 : calltype == CALL_FUNCTION ? "FUNCTION"
                                             : "COMMAND");
      break;
    }
    case OPT_SOURCEFILE: {
      // The first clause record names the source when it has a position; otherwise rxfile does,
      // and with neither the result is set from a null text.
      const RxFile *file = CompileClause && CompileClause[0].ptr ? CompileClause[0].file : rxfile;
      if (!file) file = rxfile;
      if (file)
        Lbcpy(out, file->name.buf, file->name.len);
      else
        Lscpy(out, nullptr);
      break;
    }
    case OPT_PROGRAM: Lscpy(out, _prgname); break;
    case OPT_SHELL: Lscpy(out, std::getenv("COMSPEC")); break;
    default: Lraise(49, 0);
  }
}

namespace {

// The condition that SIGNAL ON or OFF names, by the first letter of its name.
int32_t ConditionOf(const Lstr *value) {
  Lview v(value);
  char first = v.n > 0 ? static_cast<char>(l2u[static_cast<unsigned char>(v.p[0])]) : '\0';
  switch (first) {
    case 'E': return COND_ERROR;
    case 'H': return COND_HALT;
    case 'N':
      // The third letter decides: V gives NOVALUE, while NOTREADY, or a name of fewer than three
      // letters, gives COND_NOTREADY.
      return v.n > 2 && l2u[static_cast<unsigned char>(v.p[2])] == 'V' ? COND_NOVALUE
                                                                       : COND_NOTREADY;
    case 'S': return COND_SYNTAX;
    default: Lraise(49, 0);
  }
}

}  // namespace

void I_StoreOption(const Lstr *value, int kind) {
  ProcFrame &f = _Proc[_rx_proc];
  switch (kind) {
    case OPT_ADDRESS: {
      Lview v(value);
      if (v.n > kMaxEnvironment) Lraise(29, 1, {value});
      // A shared value gets replaced by a fresh one before the write, so the caller's environment
      // keeps its text; a later ADDRESS in this frame reuses that value.
      if (SharesEnvironment(_rx_proc)) f.env = Lalloc();
      Lbcpy(f.env, v.p, v.n);
      break;
    }
    case OPT_TRACE:
      TraceSet(value);
      // The interpreter loop tests _trace, not the frame's field, and reloads its local copy after
      // OP_STOREOPT, so the flag must follow every change of the setting.
      _trace = RxTraceOn(_Proc[_rx_proc].trace);
      break;
    case OPT_DIGITS: {
      Lview v(value);
      int32_t digits = v.n == 0 ? NUMERIC_DIGITS : Lrdint(value);
      if (digits <= 0) Lraise(26, 5, {value});
#ifdef QUILL16
      if (digits > INT16_MAX) Lraise(33, 2);  // the frame's settings are 16-bit here
#endif
      f.digits = digits;
      // The frame keeps the full setting while the value library's is capped at NUMERIC_DIGITS:
      // DIGITS 20 stores 20 in the frame and 14 here, DIGITS 9 stores 9 in both.
      lNumericDigits = digits < NUMERIC_DIGITS ? digits : NUMERIC_DIGITS;
      if (f.digits <= f.fuzz) Lraise(33, 1);
      break;
    }
    case OPT_FUZZ: {
      Lview v(value);
      int32_t fuzz = v.n == 0 ? 0 : Lrdint(value);
      if (fuzz < 0) Lraise(26, 6, {value});
      f.fuzz = fuzz;
      // DIGITS must stay strictly above FUZZ, so with DIGITS 9 a FUZZ of 8 passes and 9 raises
      // 33.1.
      if (f.digits <= f.fuzz) Lraise(33, 1);
      break;
    }
    case OPT_FORM: f.form = Lrdint(value); break;
    case OPT_TRAP:
    case OPT_TRAP_NAMED: {
      const int32_t cond = ConditionOf(value);
      // Holds the addresses of the literal pointers, since a static table is filled only once and
      // the pointers are to be read at each use. The order must match the frame's labels.
      static BinLeaf *const *const names[COND_COUNT] = {&ErrorStr, &HaltStr, &NoValueStr,
                                                        &NotReadyStr, &SyntaxStr};
      const int i = RxCondIndex(cond);
      f.traps |= cond;
      // The label name lies just under the condition name on the stack. Only its pointer is kept,
      // so it must outlive the stack entry.
      f.labels[i] = kind == OPT_TRAP_NAMED ? RxStck[RxStckTop - 1] : &(*names[i])->key;
      // Setting a trap again also ends the condition's active state.
      RxCondActive &= ~cond;
      break;
    }
    case OPT_UNTRAP: {
      const int32_t cond = ConditionOf(value);
      f.traps &= ~cond;
      RxCondActive &= ~cond;
      break;
    }
    default: Lraise(49, 0);
  }
}
