// Calls: OP_CALL's three paths, the routine frame with PROCEDURE and EXPOSE, and RETURN.
//
// Arguments reach a routine as copies in the caller's stack temporaries, so that a routine
// which changes or drops a variable never changes its own arguments. When the routine can
// reach the caller's variables (no PROCEDURE, or one that exposes names), the caller's pending
// operands that are variable values become copies too (they were evaluated before the call),
// and the variable that the clause assigns to (x = f(), a.1 = x + f()) is remembered by name:
// should the routine drop it, the assignment goes to the variable of that name again, so that
// no value is ever read from or written into freed storage.
#include "interp/calls.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "interp/bintree.h"
#include "interp/compiler.h"
#include "interp/driver.h"
#include "interp/interpret.h"
#include "interp/literals.h"
#include "interp/trace.h"
#include "interp/variables.h"
#include "interp/wordcode.h"
#include "values/number.h"

namespace {

// The variable that receives a function's result, by name, for a frame whose routine can
// reach the caller's variables. Indexed by frame level; an entry is valid while active.
struct Target {
  bool active = false;
  bool compound = false;
  bool redirected = false;  // the function's result goes to a temporary, then to the variable
  std::string stem;  // the name, or for an element the stem name with its dot
  std::string tail;  // the element's resolved tail
  Lstr *value = nullptr;  // the variable's value when the call began
};
std::vector<Target> targets;

Variable *VarOf(BinLeaf *leaf) { return static_cast<Variable *>(leaf->value); }

BinTree *NameTree(Scope *scope, const Lstr *name) {
  return &scope->tree[hashchar[name->len ? static_cast<unsigned char>(name->buf[0]) : 0]];
}

// Keeps the text of v in out, reusing out's storage.
void Keep(std::string &out, const Lstr *v) {
  Lview t(v);
  out.assign(t.p, t.n);
}

// A value that reads text without owning it, for lookups.
Lstr View(const std::string &text) {
  return Lstr{const_cast<char *>(text.data()), static_cast<uint32_t>(text.size()),
              static_cast<uint32_t>(text.size()), LSTRING};
}

// The leaf of a tree whose value is the variable holding value, or null.
BinLeaf *LeafHolding(BinLeaf *root, const Lstr *value) {
  std::vector<BinLeaf *> todo;
  if (root) todo.push_back(root);
  while (!todo.empty()) {
    BinLeaf *leaf = todo.back();
    todo.pop_back();
    if (static_cast<const Lstr *>(leaf->value) == value) return leaf;
    if (leaf->left) todo.push_back(leaf->left);
    if (leaf->right) todo.push_back(leaf->right);
  }
  return nullptr;
}

// Finds the name of the variable of scope whose value record is value.
bool NameOf(Scope *scope, const Lstr *value, Target &t) {
  // The element that the last compound lookup resolved, which is usually the one.
  if (varname && varname->len > 0 && RxTailText()->buf) {
    if (BinLeaf *stem = BinFind(NameTree(scope, varname), varname)) {
      if (Scope *elements = VarOf(stem)->stem) {
        BinLeaf *el = RxElementFind(elements, RxTailText());
        if (el && static_cast<const Lstr *>(el->value) == value) {
          t.compound = true;
          Keep(t.stem, &stem->key);
          Keep(t.tail, &el->key);
          return true;
        }
      }
    }
  }
  for (BinTree &tree : scope->tree) {
    if (BinLeaf *leaf = LeafHolding(tree.root, value)) {
      t.compound = false;
      Keep(t.stem, &leaf->key);
      return true;
    }
  }
  for (BinTree &tree : scope->tree) {
    std::vector<BinLeaf *> todo;
    if (tree.root) todo.push_back(tree.root);
    while (!todo.empty()) {
      BinLeaf *leaf = todo.back();
      todo.pop_back();
      if (leaf->left) todo.push_back(leaf->left);
      if (leaf->right) todo.push_back(leaf->right);
      Scope *elements = VarOf(leaf)->stem;
      if (!elements) continue;
      RxScopeBuild(elements);
      for (BinTree &et : elements->tree) {
        if (BinLeaf *el = LeafHolding(et.root, value)) {
          t.compound = true;
          Keep(t.stem, &leaf->key);
          Keep(t.tail, &el->key);
          return true;
        }
      }
    }
  }
  return false;
}

// The variable named by t in scope, created (empty, or with the stem's default) when a
// routine dropped it.
Lstr *VariableOf(Scope *scope, const Target &t) {
  const Lstr stem = View(t.stem);
  BinLeaf *sl = BinFind(NameTree(scope, &stem), &stem);
  if (!t.compound) {
    if (sl) return static_cast<Lstr *>(sl->value);
    return static_cast<Lstr *>(RxVarAddName(scope, &stem, 0, nullptr)->value);
  }
  const Lstr tail = View(t.tail);
  if (sl) {
    if (Scope *elements = VarOf(sl)->stem) {
      if (BinLeaf *el = RxElementFind(elements, &tail)) return static_cast<Lstr *>(el->value);
    }
  }
  const Lstr *saved = varname;
  varname = &stem;
  Lstrcpy(RxTailText(), &tail);
  BinLeaf *el = RxVarAddName(scope, &stem, 1, sl);
  varname = saved;
  return static_cast<Lstr *>(el->value);
}

__attribute__((noinline)) void GrowTargets(int32_t level) {
  targets.resize(static_cast<size_t>(level) + 1);
}

inline Target &TargetOf(int32_t level) {
  if (targets.size() <= static_cast<size_t>(level)) GrowTargets(level);
  return targets[static_cast<size_t>(level)];
}

bool IsTemporary(const Lstr *p) { return p >= &_tmpstr[0] && p < &_tmpstr[RX_STACK - 1]; }

// A value this long crossing a call (an argument, a returned value) is worth the scan below.
constexpr uint32_t kLargeValue = 64 * 1024;

// The temporaries above the stack top hold nothing live, and an empty string needs no room:
// those grown large give their buffers back, so that a chain of calls building long strings
// does not keep the dead temporaries and waiting result slots of every level (each level's
// stack lies above its caller's).
void ReleaseDeadTemporaries() {
  for (int32_t i = 0; i < RX_STACK - 1; i++) {
    const Lstr &t = _tmpstr[i];
    if (t.maxlen > kLargeValue && (i > RxStckTop || (t.len == 0 && t.type == LSTRING))) {
      Lfreebuf(&_tmpstr[i]);
      Lfx(&_tmpstr[i], 0);
    }
  }
}

bool IsLiteral(Lstr *p) {
  BinLeaf *leaf = BinFind(&Litterals, p);
  return leaf && &leaf->key == p;
}

// The pool leaf of the variable that the clause of the call at offset assigns to (an
// OP_CREATE before the call), or null. False when the clause's words cannot be read.
bool AssignedIn(std::size_t offset, BinLeaf *&leaf) {
  leaf = nullptr;
  if (!CompileClause || CompileCurClause <= 0) return false;
  int low = 0, high = CompileCurClause - 1, at = -1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    if (CompileClause[middle].code <= offset) {
      at = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  if (at < 0) return false;
  std::size_t pos = CompileClause[at].code;
  while (pos < offset) {
    const RxWord *w = reinterpret_cast<const RxWord *>(Rxcodestart + pos);
    const std::size_t n = RxOpLength(w, (offset - pos) / RxWordSize);
    if (n == 0) return false;
    if (*w == OP_CREATE) leaf = reinterpret_cast<BinLeaf *>(w[1]);
    pos += n * RxWordSize;
  }
  return pos == offset;
}

// Before entering a routine that can reach the caller's variables: the caller's pending
// entries from lo to slot that are variable values become private copies, except the target
// of the clause's assignment, which t then names. The result slot stays as it is.
void ProtectPending(int32_t lo, int32_t slot, std::size_t offset, Target &t) {
  Lstr *target = nullptr;
  BinLeaf *leaf;
  // Without a clear view of the clause no entry is touched: a target made a copy would lose
  // its assignment.
  if (!AssignedIn(offset, leaf)) return;
  if (leaf) {
    int found = 0;
    BinLeaf *var = RxVarFind(VarScope, leaf, &found);
    if (found && (static_cast<const LookupCache *>(leaf->value)->parts == 0 || varname)) {
      target = static_cast<Lstr *>(var->value);
      const auto *cache = static_cast<const LookupCache *>(leaf->value);
      t.compound = cache && cache->parts > 0;
      Keep(t.stem, t.compound ? varname : &leaf->key);
      if (t.compound) Keep(t.tail, RxTailText());
    }
  }
  bool seen = false;
  for (int32_t i = lo; i <= slot; i++) {
    Lstr *p = RxStck[i];
    if (IsTemporary(p)) continue;
    if (p == target && !seen) {
      seen = true;  // the lowest entry of the target is the target; others read it
      continue;
    }
    if (i == slot || IsLiteral(p)) continue;
    RxMakePrivate(i);
  }
  if (seen) {
    t.active = true;
    t.value = target;
  }
}

// The end of a call that completed at once, with its value in result (the slot's temporary):
// CALL sets RESULT and pops the slot; a function leaves its value in the slot's entry.
int Completed(int calltype, int32_t slot, Lstr *target, Lstr *result) {
  if (calltype == CALL_ROUTINE) {
    RxVarSet(VarScope, ResultStr, result);
    RxStckTop = slot - 1;
  } else {
    if (target != result) Lstrcpy(target, result);
    RxStckTop = slot;
  }
  return 1;
}

// Runs the command text of an external routine with its standard output captured into
// result; its return code goes to RxReturnCode (RC is not set).
void RunExternal(const Lstr *, const Lstr *text, Lstr *result) {
  Ltemp command;
  Lstrcpy(command, text);
  RxReturnCode = RxHooks.redirect(command, 0, 1, result);
}

}  // namespace

ProcFrame &RxPushFrame() {
  if (_rx_proc + 1 >= _Proc_size) RxProcResize();
  ProcFrame &f = _Proc[_rx_proc + 1];
  f = _Proc[_rx_proc];
  _rx_proc++;
  return f;
}

void RxResumeCaller() {
  const ProcFrame &caller = _Proc[_rx_proc];
  Rx_id = caller.id;
  VarScope = caller.scope;
  lNumericDigits = caller.digits < NUMERIC_DIGITS ? caller.digits : NUMERIC_DIGITS;
  _trace = RxTraceOn(caller.trace);
}

void I_MakeArgs(int calltype, int n, int mask) {
  ProcFrame &f = RxPushFrame();
  f.calltype = calltype;
  f.retpos = static_cast<int32_t>(reinterpret_cast<char *>(Rxcip) - Rxcodestart);
  f.stackbase = RxStckTop;
  f.args.n = n;
  // Positions beyond the count are never read (ARG and LOADARG stop at it): only those within
  // it are written, omitted ones as null.
  int32_t e = RxStckTop;
  bool large = false;
  for (int pos = n; pos >= 1; pos--) {
    f.args.a[pos - 1] = nullptr;
    if (mask & (1 << (pos - 1))) {
      RxMakePrivate(e);
      large |= RxStck[e]->len > kLargeValue;
      f.args.a[pos - 1] = RxStck[e--];
    }
  }
  f.args.r = RxStck[e];
  f.rettop = calltype == CALL_FUNCTION ? e : e - 1;
  TargetOf(_rx_proc).active = false;
  if (large) ReleaseDeadTemporaries();
}

namespace {

// A built-in's call, kept apart from the other paths so that it stays small: Rxarg is filled
// from the stack and the handler runs with the slot's temporary as its result.
inline int CallBuiltin(RxWord *cip, BinLeaf *label, const LabelRec *rec) {
  const int argmax = static_cast<int>(cip[1]);
  const int32_t pushed = static_cast<int32_t>(cip[2]);
  const int mask = static_cast<int>(cip[3] & 0xFFFF);
  const int calltype = static_cast<int>(cip[5]);
  const int32_t slot = RxStckTop - pushed;
  Rxcip = cip + 6;
  // The handler writes into the slot's temporary: a built-in that sets a variable (VALUE)
  // must not change the value it returns when that variable is also the call's target.
  Lstr *target = RxStck[slot];
  Lstr *result = &_tmpstr[slot];
  const BuiltinEntry *entry = rec->builtin;
  if ((mask & 2) && entry->code == 40 && entry->name && std::strcmp(entry->name, "VALUE") == 0) {
    // VALUE with a new value sets a variable whose value the clause may have read already: the
    // pending reads become copies first, as before a routine that reaches the variables.
    Target pending;
    ProtectPending(_Proc[_rx_proc].stackbase + 1, slot,
                   static_cast<std::size_t>(reinterpret_cast<char *>(cip - 1) - Rxcodestart),
                   pending);
  }
  Rxarg.n = argmax;
  Rxarg.r = result;
  // Positions beyond the count are never read (RxArgOpt stops at it): only those within it
  // are written, omitted ones as null.
  if (pushed == argmax && mask == (1 << argmax) - 1) {
    // Every argument given (the usual call): they lie in order above the slot.
    Lstr **args = &RxStck[slot + 1];
    for (int k = 0; k < argmax; k++) {
      Lstr *a = args[k];
      if (a == result || a == target) {
        RxMakePrivate(slot + 1 + k);
        a = args[k];
      }
      Rxarg.a[k] = a;
    }
  } else {
    int32_t e = RxStckTop;
    for (int pos = argmax; pos >= 1; pos--) {
      Rxarg.a[pos - 1] = nullptr;
      if (mask & (1 << (pos - 1))) {
        Lstr *a = RxStck[e];
        if (a == result || a == target) {
          RxMakePrivate(e);
          a = RxStck[e];
        }
        Rxarg.a[pos - 1] = a;
        e--;
      }
    }
  }
  result->len = 0;
  result->type = LSTRING;
  RxCallName = &label->key;
  entry->handler(entry->code);
  RxCallName = nullptr;
  return Completed(calltype, slot, target, result);
}

// An internal routine's call, or a host command's.
__attribute__((noinline)) int CallRoutine(RxWord *cip, BinLeaf *label, const LabelRec *rec) {
  const int argmax = static_cast<int>(cip[1]);
  const int32_t pushed = static_cast<int32_t>(cip[2]);
  const int mask = static_cast<int>(cip[3] & 0xFFFF);
  const int32_t line = static_cast<int32_t>(cip[4]);
  const int calltype = static_cast<int>(cip[5]);
  const int32_t slot = RxStckTop - pushed;

  if (rec && rec->offset != LABEL_UNDEFINED) {
    Rxcip = cip + 7;  // behind the operands and the trace-tag word: the return position
    RxSetSpecialVar(SPECIAL_SIGL, line);
#ifdef QUILL16
    // The label of a library file stands before its first clause; an empty file has none.
    RxWord *at = reinterpret_cast<RxWord *>(Rxcodestart + rec->offset);
    RxWord *entry = *at == OP_NEWCLAUSE ? at + 1 : at;
#else
    RxWord *entry = reinterpret_cast<RxWord *>(Rxcodestart + rec->offset) + 1;
#endif
    const bool procedure = *entry == OP_PROCEDURE;
    const bool reaches = !procedure || entry[1] > 0;  // may drop the caller's variables
    const int32_t lo = _Proc[_rx_proc].stackbase + 1;
    Lstr *result = RxStck[slot];
    I_MakeArgs(calltype, argmax, mask);
    ProcFrame &f = _Proc[_rx_proc];
    bool redirect = false;
    if (reaches) {
      // The frame is pushed, but VarScope is still the caller's until PROCEDURE below.
      Target &t = TargetOf(_rx_proc);
      t.redirected = false;
      const std::size_t offset = static_cast<std::size_t>(reinterpret_cast<char *>(cip - 1) -
                                                          Rxcodestart);
      ProtectPending(lo, slot, offset, t);
      // A result slot that is a variable is the assignment's target; should the clause not
      // have shown it, its name is searched for.
      redirect = calltype == CALL_FUNCTION && !IsTemporary(result) &&
                 (t.active ? t.value == result : NameOf(VarScope, result, t));
      if (redirect) {
        t.active = true;
        t.redirected = true;
        t.value = result;
      }
    }
    if (redirect) f.args.r = &_tmpstr[slot];
    Rxcip = entry;
    // PROCEDURE is taken before the clause is traced, so that a line typed at a trace pause
    // runs in the routine's own variables and cannot skip it.
    if (procedure) {
      _procidcnt++;
      f.id = Rx_id = _procidcnt;
      f.scope = VarScope = RxScopeMalloc();
      const RxWord n = entry[1];
      for (RxWord i = 0; i < n; i++)
        RxVarExpose(VarScope, reinterpret_cast<BinLeaf *>(entry[2 + i]));
      Rxcip = entry + 2 + n;
    }
    if (_trace) TraceClause();
    return 0;
  }

  // Neither: the routine runs as a host command whose output is its value.
  Rxcip = cip + 6;
  Lstr *target = RxStck[slot];
  Lstr *result = &_tmpstr[slot];
  {
    Ltemp text;
    RxExternalText(text, &label->key, &RxStck[slot + 1], pushed);
    result->len = 0;
    result->type = LSTRING;
    RunExternal(&label->key, text, result);
  }
  return Completed(calltype, slot, target, result);
}

}  // namespace

int I_CallFunction() {
#ifdef QUILL16
  RxHooks.library(reinterpret_cast<BinLeaf *>(Rxcip[0]));
#endif
  RxWord *cip = Rxcip;
  BinLeaf *label = reinterpret_cast<BinLeaf *>(cip[0]);
  const auto *rec = static_cast<const LabelRec *>(label->value);
  if (rec && rec->type == LABEL_BUILTIN && rec->builtin) return CallBuiltin(cip, label, rec);
  return CallRoutine(cip, label, rec);
}

void RxExternalText(Lstr *out, const Lstr *name, Lstr *const *args, int32_t n) {
  Lstrcpy(out, name);
  L2str(out);
  for (int32_t i = 0; i < n; i++) {
    Lbcat(out, " \"", 2);
    Lview v(args[i]);
    for (uint32_t k = 0; k < v.n; k++) {
      const char c = v.p[k];
      if (c == '"' || c == '$' || c == '`' || c == '\\') Lbcat(out, "\\", 1);
      Lbcat(out, &c, 1);
    }
    Lbcat(out, "\"", 1);
  }
}

void RxReturnFrame(Lstr *value) {
  ProcFrame &f = _Proc[_rx_proc];
  ProcFrame &caller = _Proc[_rx_proc - 1];
  const int calltype = f.calltype;
  const int32_t slot = f.rettop;
  Lstr *result = value;
  const bool large = value && value->len > kLargeValue;
  if (value) {
    if (calltype == CALL_ROUTINE) {
      // The value must outlive the routine's own variables.
      if (f.scope != caller.scope) {
        RxMakePrivate(RxStckTop);
        result = RxStck[RxStckTop];
      }
    } else if (f.args.r != value) {
      if (f.args.r == &_tmpstr[slot] && value > f.args.r && value < &_tmpstr[RX_STACK - 1]) {
        std::swap(*f.args.r, *value);  // a temporary above the slot is dead: its buffer moves
      } else {
        Lstrcpy(f.args.r, value);
      }
    }
  }
  Rxcip = reinterpret_cast<RxWord *>(Rxcodestart + f.retpos);
  RxStckTop = f.rettop;
  if (f.scope != caller.scope) {
    RxScopeFree(f.scope);
    delete f.scope;
  }
  if (f.env != caller.env) _Lfree(f.env);
  f.scope = nullptr;
  f.env = nullptr;
  Target &t = TargetOf(_rx_proc);
  const bool deliver = t.active;
  const bool redirected = deliver && t.redirected;
  t.active = false;
  _rx_proc--;
  RxResumeCaller();
  if (deliver) {
    // The target again by its name: the same variable, or a new one when the routine dropped it.
    Lstr *var = VariableOf(VarScope, t);
    if (var != t.value) {
      for (int32_t i = _Proc[_rx_proc].stackbase + 1; i <= slot; i++)
        if (RxStck[i] == t.value) RxStck[i] = var;
    }
    if (redirected) {
      Lstrcpy(var, &_tmpstr[slot]);
      RxStck[slot] = var;
    }
  }
  if (value && calltype == CALL_ROUTINE) RxVarSet(VarScope, ResultStr, result);
  if (large) ReleaseDeadTemporaries();
}
