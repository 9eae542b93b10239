// The longer opcodes of the interpreter loop: internal calls with their frames, RETURN,
// INTERPRET and the frame settings.
#include "interp/opcodes.h"

#include <cstdlib>
#include <cstring>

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

const char kAuthor[] = "quill REXX interpreter, written by the quill developers";
const char kVersion[] = "REXX_QLL R2.0.8 Feb 16 2003";

// A new frame above the current one, as a copy of it; the array grows by whole steps.
ProcFrame &PushFrame() {
  if (_rx_proc + 1 >= _Proc_size) RxProcResize();
  ProcFrame &f = _Proc[_rx_proc + 1];
  f = _Proc[_rx_proc];
  _rx_proc++;
  return f;
}

// The caller's own settings again, after the current frame was popped.
void TakeCallerState() {
  const ProcFrame &caller = _Proc[_rx_proc];
  Rx_id = caller.id;
  VarScope = caller.scope;
  lNumericDigits = caller.digits < NUMERIC_DIGITS ? caller.digits : NUMERIC_DIGITS;
  _trace = RxTraceOn(caller.trace);
}

// The frame at level shares its environment value with its caller's.
bool SharesEnvironment(int32_t level) {
  return level > 0 && _Proc[level].env == _Proc[level - 1].env;
}

}  // namespace

void RxNotAvailable(const char *what) {
  Ltemp text;
  Lscpy(text, what);
  Lcat(text, " not available");
  Lraise(49, 1, {text.get()});
}

void I_MakeArgs(int calltype, int n, int mask) {
  ProcFrame &f = PushFrame();
  f.calltype = calltype;
  f.retpos = static_cast<int32_t>(reinterpret_cast<char *>(Rxcip) - Rxcodestart);
  f.args.n = n;
  f.stackbase = RxStckTop;
  for (auto &a : f.args.a) a = nullptr;
  int32_t e = RxStckTop;
  for (int pos = n; pos >= 1; pos--) {
    if (mask & (1 << (pos - 1))) {
      // Arguments are copies: the routine may change or drop the variables they came from.
      RxMakePrivate(e);
      f.args.a[pos - 1] = RxStck[e--];
    }
  }
  f.args.r = RxStck[e];
  f.rettop = calltype == CALL_FUNCTION ? e : e - 1;
}

int I_CallFunction() {
  RxWord *cip = Rxcip;
  BinLeaf *label = reinterpret_cast<BinLeaf *>(cip[0]);
  const int argmax = static_cast<int>(cip[1]);
  const int mask = static_cast<int>(cip[3] & 0xFFFF);
  const int32_t line = static_cast<int32_t>(cip[4]);
  const int calltype = static_cast<int>(cip[5]);
  const auto *rec = static_cast<const LabelRec *>(label->value);
  if (rec && rec->offset != LABEL_UNDEFINED) {
    Rxcip = cip + 7;  // behind the operands and the trace-tag word: the return position
    RxSetSpecialVar(SPECIAL_SIGL, line);
    I_MakeArgs(calltype, argmax, mask);
    Rxcip = reinterpret_cast<RxWord *>(Rxcodestart + rec->offset) + 1;
    // The label's clause is traced without an interactive pause: a line run there would come
    // back to the label's clause word and meet the PROCEDURE behind it as plain execution.
    if (_trace) TraceCurline(nullptr, 1);
    RxWord *p = Rxcip;
    if (*p == OP_PROCEDURE) {
      ProcFrame &f = _Proc[_rx_proc];
      _procidcnt++;
      f.id = Rx_id = _procidcnt;
      f.scope = VarScope = RxScopeMalloc();
      const RxWord n = p[1];
      for (RxWord i = 0; i < n; i++) RxVarExpose(VarScope, reinterpret_cast<BinLeaf *>(p[2 + i]));
      Rxcip = p + 2 + n;
    }
    return 0;
  }
  Rxcip = cip + 6;
  if (rec && rec->type == LABEL_BUILTIN) RxNotAvailable("Built-in functions are");
  RxNotAvailable("External routines are");
}

void RxReturnFrame(Lstr *value) {
  ProcFrame &f = _Proc[_rx_proc];
  ProcFrame &caller = _Proc[_rx_proc - 1];
  const int calltype = f.calltype;
  Lstr *result = value;
  if (value) {
    if (calltype == CALL_ROUTINE) {
      // The value must outlive the routine's own variables.
      if (f.scope != caller.scope) {
        RxMakePrivate(RxStckTop);
        result = RxStck[RxStckTop];
      }
    } else if (f.args.r != value) {
      Lstrcpy(f.args.r, value);
    }
  }
  Rxcip = reinterpret_cast<RxWord *>(Rxcodestart + f.retpos);
  RxStckTop = f.rettop;
  if (f.scope != caller.scope) {
    RxScopeFree(f.scope);
    delete f.scope;
    f.scope = nullptr;
  }
  if (f.env != caller.env) {
    _Lfree(f.env);
    f.env = nullptr;
  }
  _rx_proc--;
  TakeCallerState();
  if (value && calltype == CALL_ROUTINE) RxVarSet(VarScope, ResultStr, result);
}

void RxInitInterStr() {
  Lstr *text = RxStck[RxStckTop];
  if (text->type != LSTRING) L2str(text);
  Lfx(text, static_cast<uint64_t>(text->len) + 1);
  text->buf[text->len] = '\0';  // the scanner reads up to a closing zero byte
  ProcFrame &f = PushFrame();
  f.calltype = CALL_INTERPRET;
  f.retpos = static_cast<int32_t>(reinterpret_cast<char *>(Rxcip) - Rxcodestart);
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
    TakeCallerState();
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
      caller.env = f.env;
    } else {
      Lstrcpy(caller.env, f.env);
      _Lfree(f.env);
    }
    f.env = nullptr;
  }
  caller.trace = f.trace;
  caller.interactive = f.interactive;
  _rx_proc--;
  TakeCallerState();
}

void RxEndInterpretFrames() {
  while (_rx_proc > 0 && _Proc[_rx_proc].calltype == CALL_INTERPRET) {
    RxWord *cip = Rxcip;
    RxEndInterpret(false);
    Rxcip = cip;
  }
}

void I_LoadOption(Lstr *out, int kind) {
  const ProcFrame &f = _Proc[_rx_proc];
  switch (kind) {
    case 0:
      Lstrcpy(out, f.env);
      break;
    case 2:
      Licpy(out, f.digits);
      break;
    case 3:
      Licpy(out, f.fuzz);
      break;
    case 4:
      Lscpy(out, f.form == 1 ? "ENGINEERING" : "SCIENTIFIC");
      break;
    case 5:
      Lscpy(out, kAuthor);
      break;
    case 6:
      Lscpy(out, kVersion);
      break;
    case 7:
      Lscpy(out, "MSDOS");
      break;
    case 8:
      Lscpy(out, f.calltype == CALL_ROUTINE    ? "PROCEDURE"
                 : f.calltype == CALL_FUNCTION ? "FUNCTION"
                                               : "COMMAND");
      break;
    case 9: {
      const RxFile *file = CompileClause && CompileClause[0].ptr ? CompileClause[0].file : rxfile;
      if (!file) file = rxfile;
      if (file)
        Lbcpy(out, file->name.buf, file->name.len);
      else
        Lscpy(out, nullptr);
      break;
    }
    case 10:
      Lscpy(out, _prgname);
      break;
    case 11:
      Lscpy(out, std::getenv("COMSPEC"));
      break;
    default:
      Lraise(49, 0);
  }
}

namespace {

// The condition that SIGNAL ON or OFF names, by the first letter of its name.
int32_t ConditionOf(const Lstr *value) {
  Lview v(value);
  char first = v.n > 0 ? static_cast<char>(l2u[static_cast<unsigned char>(v.p[0])]) : '\0';
  switch (first) {
    case 'E':
      return COND_ERROR;
    case 'H':
      return COND_HALT;
    case 'N':
      // The third letter separates the two N names: V in NOVALUE, T in NOTREADY. Case does not
      // matter, as l2u folds it.
      return v.n > 2 && l2u[static_cast<unsigned char>(v.p[2])] == 'V' ? COND_NOVALUE
                                                                     : COND_NOTREADY;
    case 'S':
      return COND_SYNTAX;
    default:
      Lraise(49, 0);
  }
}

}  // namespace

void I_StoreOption(const Lstr *value, int kind) {
  ProcFrame &f = _Proc[_rx_proc];
  switch (kind) {
    case 0: {
      Lview v(value);
      if (v.n > kMaxEnvironment) Lraise(29, 1, {value});
      // A shared environment must not be written through, or the caller's would change too. The
      // separate string is also how RxEndInterpret notices that an ADDRESS took place.
      if (SharesEnvironment(_rx_proc)) f.env = Lalloc();
      Lbcpy(f.env, v.p, v.n);
      break;
    }
    case 1:
      TraceSet(value);
      // _trace is derived from the frame's setting and has to be recomputed after each change.
      _trace = RxTraceOn(_Proc[_rx_proc].trace);
      break;
    case 2: {
      Lview v(value);
      int32_t digits = v.n == 0 ? NUMERIC_DIGITS : Lrdint(value);
      if (digits <= 0) Lraise(26, 5, {value});
      f.digits = digits;
      // The frame keeps the full requested value, while the global setting is capped at
      // NUMERIC_DIGITS.
      lNumericDigits = digits < NUMERIC_DIGITS ? digits : NUMERIC_DIGITS;
      // Digits must stay strictly above fuzz: 5 and 5 raises 33.1, 5 and 4 passes. Setting fuzz
      // makes the same test, so neither order of changes gets around it.
      if (f.digits <= f.fuzz) Lraise(33, 1);
      break;
    }
    case 3: {
      Lview v(value);
      int32_t fuzz = v.n == 0 ? 0 : Lrdint(value);
      if (fuzz < 0) Lraise(26, 6, {value});
      f.fuzz = fuzz;
      if (f.digits <= f.fuzz) Lraise(33, 1);
      break;
    }
    case 4:
      f.form = Lrdint(value);
      break;
    case 12:
    case 13: {
      const int32_t cond = ConditionOf(value);
      // Indexed by RxCondIndex, so the order here must follow its numbering.
      static BinLeaf *const *const names[COND_COUNT] = {&ErrorStr, &HaltStr, &NoValueStr,
                                                        &NotReadyStr, &SyntaxStr};
      const int i = RxCondIndex(cond);
      f.traps |= cond;
      // Kind 13 takes the label from the stack entry below the top; kind 12 uses the condition's
      // own name as the label.
      f.labels[i] = kind == 13 ? RxStck[RxStckTop - 1] : &(*names[i])->key;
      RxCondActive &= ~cond;
      break;
    }
    case 14: {
      const int32_t cond = ConditionOf(value);
      // Only the trap bit goes; the label stays in its slot until the next SIGNAL ON overwrites
      // it.
      f.traps &= ~cond;
      RxCondActive &= ~cond;
      break;
    }
    default:
      Lraise(49, 0);
  }
}
