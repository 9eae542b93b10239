// General built-in functions: those that read the interpreter's own state (the frame's
// settings, the data queue, variables and pools, the program's source, loaded libraries).
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "builtins/handlers.h"
#include "builtins/table.h"
#include "interp/compiler.h"
#include "interp/conditions.h"
#include "interp/dataqueue.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/frameops.h"
#include "interp/frames.h"
#include "interp/interpret.h"
#include "interp/literals.h"
#include "interp/variables.h"
#include "values/arith.h"
#include "values/errors.h"
#include "values/number.h"
#include "values/strings.h"

RxClockFn RxClock = _Lclocknow;

// ARG(), ARG(n), ARG(n, option) on the argument block of the current frame: INTERPRET code
// has none; a line typed at a trace pause sees the paused routine's.
void R_arg(int32_t code) {
  if (code != F_ARG) RxBadCode();
  RxArgCount(0, 2);
  const ArgBlock &args = _Proc[RxArgumentLevel()].args;
  if (!RxArgOpt(1)) {
    if (RxArgOpt(2)) RxBadCall();
    Licpy(Rxarg.r, args.n);
    return;
  }
  const int32_t n = Lrdint(Rxarg.a[0]);
  if (n < 1 || n > ARG_MAX) RxBadCall();
  const Lstr *a = n <= args.n ? args.a[n - 1] : nullptr;
  if (!RxArgOpt(2)) {
    if (a)
      Lstrcpy(Rxarg.r, a);
    else
      RxResultEmpty();
    return;
  }
  switch (RxArgOption(2, 0)) {
    case 'E': Licpy(Rxarg.r, a ? 1 : 0); break;
    case 'O': Licpy(Rxarg.r, a ? 0 : 1); break;
    default: RxBadCall();
  }
}

namespace {

DQueue *TopBuffer() { return static_cast<DQueue *>(StackList.tail->data); }

// Removes the lines of the last buffer, keeping the buffer itself.
void EmptyLastBuffer() { DQFlush(TopBuffer(), QueueLineFree); }

}  // namespace

void R_O(int32_t code) {
  RxArgCount(0, 0);
  const ProcFrame &f = _Proc[_rx_proc];
  Lstr *r = Rxarg.r;
  switch (code) {
    case F_ADDRESS:
      if (f.env)
        Lstrcpy(r, f.env);
      else
        Lstrcpy(r, &SystemStr->key);
      break;
    case F_DIGITS: Licpy(r, f.digits); break;
    case F_FORM: Lscpy(r, f.form ? "ENGINEERING" : "SCIENTIFIC"); break;
    case F_FUZZ: Licpy(r, f.fuzz); break;
    case F_MAKEBUF:
      CreateStack();
      Licpy(r, StackList.items);
      break;
    case F_DESBUF: {
      int32_t removed = 0;
      while (StackList.items > 1) {
        removed += StackQueued();
        DeleteStack();
      }
      removed += StackQueued();
      EmptyLastBuffer();
      Licpy(r, removed);
      break;
    }
    default: RxBadCode();
  }
}

void R_C(int32_t code) {
  RxArgCount(0, 1);
  Lstr *r = Rxarg.r;
  const int option = RxArgOption(1, 'N');
  switch (code) {
    case F_DATE: _Ldateat(r, static_cast<unsigned char>(option), RxClock()); break;
    case F_TIME: _Ltimeat(r, static_cast<unsigned char>(option), RxClock()); break;
    case F_QUEUED:
      if (!RxArgOpt(1)) {
        Licpy(r, StackQueuedAll());
        break;
      }
      switch (option) {
        case 'T': Licpy(r, StackQueued()); break;
        case 'B': Licpy(r, StackList.items); break;
        case 'A': Licpy(r, StackQueuedAll()); break;
        default: RxBadCall();
      }
      break;
    case F_TRACE: {
      const ProcFrame &f = _Proc[_rx_proc];
      char text[3];
      int n = 0;
      if (f.interactive) text[n++] = '?';
      static const char letters[] = "ACEILNORS";
      for (int i = 0; letters[i]; i++)
        if (f.trace == 1 << i) text[n++] = letters[i];
      text[n] = 0;
      // The setting given is applied to a copy, so the argument keeps its text.
      if (const Lstr *a = RxArgOpt(1)) {
        Ltemp setting;
        Lstrcpy(setting, a);
        L2str(setting);
        TraceSet(setting);
      }
      Lscpy(r, text);
      break;
    }
    default: RxBadCode();
  }
}

// ---- Variables and pools

namespace {

// The text of v upper-cased, as a variable name.
void UpperName(Lstr *out, const Lstr *v) {
  LText t(v);
  Lsetbytes(out, t.p, t.n);
  Lupper(out);
}

// Addresses handed out by ADDR. A program never sees a host pointer: each address names a
// registered variable (its frame activation and name) and a part of it (D its value's bytes,
// L its value record, V its tree link), plus an offset into that part. STORAGE resolves an
// address back through a fresh lookup, so a variable dropped or a frame ended since makes the
// address invalid (error 40.0) instead of reaching freed memory.
struct AddrEntry {
  int32_t level;
  int32_t frameid;
  char part;
  std::string name;
};
std::vector<AddrEntry> addrs;
#ifdef QUILL16
// Real-mode linear addresses: one 64 KB segment per entry (a value never holds more), the
// first one just above the machine's memory image of 1 MiB + 64 KiB, so that STORAGE tells
// them from the machine's own memory.
constexpr int32_t kAddrShift = 16;
constexpr int32_t kAddrFirst = 0x11;
#else
constexpr int32_t kAddrShift = 20;  // bytes addressable within one part
constexpr int32_t kAddrFirst = 1;
#endif
constexpr int32_t kAddrEntries = (1 << 11) - 1;  // addresses stay positive 32-bit numbers

int32_t AddrOf(int32_t level, char part, const Lstr *name) {
  const std::string key(name->buf, name->len);
  const int32_t id = _Proc[level].id;
  for (size_t i = 0; i < addrs.size(); i++)
    if (addrs[i].level == level && addrs[i].frameid == id && addrs[i].part == part &&
        addrs[i].name == key)
      return static_cast<int32_t>(i + kAddrFirst) << kAddrShift;
  // Entries whose frame has ended are reused first.
  size_t slot = addrs.size();
  for (size_t i = 0; i < addrs.size(); i++)
    if (addrs[i].level > _rx_proc || _Proc[addrs[i].level].id != addrs[i].frameid) {
      slot = i;
      break;
    }
  if (slot == addrs.size()) {
    if (static_cast<int32_t>(addrs.size()) >= kAddrEntries) Lraise(5, 0);
    addrs.push_back({});
  }
  addrs[slot] = {level, id, part, key};
  return static_cast<int32_t>(slot + kAddrFirst) << kAddrShift;
}

}  // namespace

RxAddrSpan RxAddrResolve(int32_t address) {
  using Span = RxAddrSpan;
  if (address < 0 || address >> kAddrShift < kAddrFirst) RxBadCall();
  const size_t index = static_cast<size_t>(address >> kAddrShift) + 1 - kAddrFirst;
  const uint32_t offset = static_cast<uint32_t>(address & ((1 << kAddrShift) - 1));
  if (index > addrs.size()) RxBadCall();
  const AddrEntry &e = addrs[index - 1];
  if (e.level > _rx_proc || _Proc[e.level].id != e.frameid) RxBadCall();
  Ltemp name;
  Lbcpy(name, e.name.data(), e.name.size());
  int found = 0;
  BinLeaf *leaf = RxVarFindOld(_Proc[e.level].scope, name, &found);
  if (!found) RxBadCall();
  Variable *var = static_cast<Variable *>(leaf->value);
  Span s{};
#ifdef QUILL16
  // The record and the link as the real-mode build lays them out, with linear addresses where
  // pointers stand, so that no host address is ever shown: the record holds the address of
  // the data (32 bits), then the length, the capacity and the type (16 bits each); the link
  // holds the address of the record.
  static unsigned char layout[10];
  auto put = [](int at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) layout[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  const int32_t level = e.level;
  const char part = e.part;  // AddrOf below may move the entries
  switch (part) {
    case 'D': s = {reinterpret_cast<unsigned char *>(var->value.buf), var->value.len, true}; break;
    case 'L':
      put(0, static_cast<uint32_t>(AddrOf(level, 'D', name)), 4);
      put(4, var->value.len, 2);
      put(6, var->value.maxlen, 2);
      put(8, static_cast<uint16_t>(var->value.type), 2);
      s = {layout, 10, false};
      break;
    default:
      put(0, static_cast<uint32_t>(AddrOf(level, 'L', name)), 4);
      s = {layout, 4, false};
      break;
  }
#else
  switch (e.part) {
    case 'D': s = {reinterpret_cast<unsigned char *>(var->value.buf), var->value.len, true}; break;
    case 'L': s = {reinterpret_cast<unsigned char *>(&var->value), sizeof(Lstr), false}; break;
    default: s = {reinterpret_cast<unsigned char *>(&leaf->value), sizeof(void *), false}; break;
  }
#endif
  if (offset > s.n) RxBadCall();
  return {s.p + offset, s.n - offset, s.writable};
}

namespace {

// After VALUE stored a new value into a variable of a procedure level's pool: a stem takes
// it as an assignment to the stem does, every element it has included.
void StemStored(const Lstr *pool, const Lstr *name) {
  int32_t level;
  if (pool->type == LINTEGER) {
    level = Lrdint(pool);
  } else if (pool->type == LSTRING && _Lisnum(pool) == 1 && Lisint32(lLastScannedNumber)) {
    level = static_cast<int32_t>(lLastScannedNumber);
  } else {
    return;  // a named pool
  }
  if (level < 0) level += _rx_proc;
  if (level < 0 || level > _rx_proc) return;
  Ltemp upper;
  UpperName(upper, name);
  const char *dot = upper->len ? static_cast<const char *>(memchr(upper->buf, '.', upper->len))
                               : nullptr;
  if (!dot || dot != upper->buf + upper->len - 1 || Ldatatype(upper, 'S') != 1) return;
  int found = 0;
  BinLeaf *leaf = RxVarFindOld(_Proc[level].scope, upper, &found);
  if (found) RxScopeAssign(leaf);
}

}  // namespace

void R_SoSoS(int32_t code) {
  RxArgCount(1, 3);
  const Lstr *name = RxArgNeed(1);
  Lstr *r = Rxarg.r;
  switch (code) {
    case F_ADDR: {
      Ltemp upper;
      UpperName(upper, name);
      const int option = RxArgOption(2, 'D');
      int32_t level = _rx_proc;
      if (const Lstr *a = RxArgOpt(3)) {
        level = Lrdint(a);
        if (level < 0 || level > _rx_proc) Lraise(40, 37, {a});
      }
      if (option != 'D' && option != 'L' && option != 'V') RxBadCall();
      int found = 0;
      RxVarFindOld(_Proc[level].scope, upper, &found);
      Licpy(r, found ? AddrOf(level, static_cast<char>(option), upper) : -1);
      break;
    }
    case F_VALUE: {
      const Lstr *nw = RxArgOpt(2);
      // The new value may be the result slot's own source; hold a copy while the old value
      // is fetched into the result.
      Ltemp held;
      if (nw) Lstrcpy(held, nw);
      if (const Lstr *p = RxArgOpt(3)) {
        Ltemp pool;
        Lstrcpy(pool, p);
        L2str(pool);
        RxResultEmpty();
        const int rc = RxPoolGet(pool, name, r);
        if (rc == POOL_NOPOOL) Lraise(40, 37, {pool.get()});
        if (rc == POOL_NOTFOUND && !nw) Lraise(40, 36, {name});
        if (nw) {
          const int sc = RxPoolSet(pool, name, held);
          if (sc == POOL_NOPOOL) Lraise(40, 37, {pool.get()});
          if (sc == POOL_NOTFOUND) Lraise(40, 36, {name});
          StemStored(pool, name);
        }
      } else {
        Ltemp level;
        Licpy(level, _rx_proc);
        RxPoolGet(level, name, r);
        if (nw && RxPoolSet(level, name, held) == 0) StemStored(level, name);
      }
      break;
    }
    default: RxBadCode();
  }
}

void R_oSoS(int32_t code) {
  if (code != F_VARDUMP) RxBadCode();
  RxArgCount(0, 2);
  int mode = VARLIST_PLAIN;
  if (const Lstr *m = RxArgOpt(2)) {
    Lview t(m);
    const unsigned char c = t.n ? l2u[static_cast<unsigned char>(t.p[0])] : 0;
    if (c == 'D') mode = VARLIST_DEPTH;
    if (c == 'H' || c == 'X') mode = VARLIST_HEX;
  }
  // The listing is appended to the result, which the call step has emptied.
  Lstr *r = Rxarg.r;
  RxResultEmpty();
  Scope *scope = _Proc[_rx_proc].scope;
  const Lstr *name = RxArgOpt(1);
  if (!name) {
    RxReadVarTree(r, scope, nullptr, mode);
  } else if (Ldatatype(name, 'S') == 1) {
    Ltemp upper;
    UpperName(upper, name);
    int found = 0;
    BinLeaf *leaf = RxVarFindOld(scope, upper, &found);
    if (found) {
      Variable *var = static_cast<Variable *>(leaf->value);
      if (var->stem)
        RxReadVarTree(r, var->stem, leaf, mode);
      else
        RxVar2Str(r, leaf, mode);
    }
  }
}

// ---- Other functions

void R_datatype(int32_t code) {
  if (code != F_DATATYPE) RxBadCode();
  RxArgCount(1, 2);
  const Lstr *v = RxArgNeed(1);
  Lstr *r = Rxarg.r;
  if (const Lstr *t = RxArgOpt(2)) {
    Lview type(t);
    if (type.n == 0) RxBadCall();
    const unsigned char c = l2u[static_cast<unsigned char>(type.p[0])];
    if (c == 'T') {
      static const char *const names[] = {"STRING", "INTEGER", "REAL"};
      Lscpy(r, names[v->type >= 0 && v->type <= 2 ? v->type : 0]);
      return;
    }
    const int answer = Ldatatype(v, static_cast<char>(c));
    if (answer < 0) RxBadCall();
    Licpy(r, answer);
    return;
  }
  Lscpy(r, v->type != LSTRING || _Lisnum(v) ? "NUM" : "CHAR");
}

bool RxFastDatatype(Lstr *r, Lstr *const *a, int n) {
  if (n == 1) {
    Lscpy(r, a[0]->type != LSTRING || _Lisnum(a[0]) ? "NUM" : "CHAR");
    return true;
  }
  if (n != 2) return false;
  int answer;
  {
    Lview type(a[1]);
    if (type.n == 0) return false;
    const char c = static_cast<char>(l2u[static_cast<unsigned char>(type.p[0])]);
    if (c == 'T') return false;
    answer = Ldatatype(a[0], c);
  }
  if (answer < 0) return false;  // not a type: the handler raises the error
  Licpy(r, answer);
  return true;
}

void R_dropbuf(int32_t code) {
  if (code != F_DROPBUF) RxBadCode();
  RxArgCount(0, 1);
  int32_t n = RxArgInt(1, 0, 1);
  int32_t removed = 0;
  if (n == 0) {
    Licpy(Rxarg.r, StackQueued());
    return;
  }
  while (n-- > 0) {
    removed += StackQueued();
    if (StackList.items < 2) {
      EmptyLastBuffer();
      break;
    }
    DeleteStack();
  }
  Licpy(Rxarg.r, removed);
}

namespace {

bool seeded = false;

// 62 bits from the standard generator: wide enough for any range of whole numbers.
uint64_t Random62() {
  uint64_t v = 0;
  for (int i = 0; i < 3; i++) v = (v << 31) | (static_cast<uint64_t>(rand()) & 0x7FFFFFFF);
  return v & ((uint64_t{1} << 62) - 1);
}

}  // namespace

void R_random(int32_t code) {
  if (code != F_RANDOM) RxBadCode();
  RxArgCount(0, 3);
  const int32_t min = RxArgInt(1, 0, 0);
  const int32_t max = RxArgInt(2, 0, 999);
  if (max < min) RxBadCall();
  if (RxArgOpt(3)) {
    srand(static_cast<unsigned>(RxArgInt(3, 0, 0)));
    seeded = true;
  } else if (!seeded) {
    srand(static_cast<unsigned>(time(nullptr) % 86400));
    seeded = true;
  }
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
  Licpy(Rxarg.r, static_cast<int32_t>(min + static_cast<int64_t>(Random62() % range)));
}

#ifndef QUILL16  // the real-mode build's STORAGE also reaches the machine's memory
void R_storage(int32_t code) {
  if (code != F_STORAGE) RxBadCode();
  RxArgCount(0, 3);
  Lstr *r = Rxarg.r;
  if (Rxarg.n == 0) {
    Licpy(r, 0);
    return;
  }
  RxArgNeed(1);
  const int32_t address = RxArgInt(1, 0, 0);
  const int32_t length = RxArgInt(2, 1, 1);
  const Lstr *data = RxArgOpt(3);
  Lview text(data ? data : r);
  const RxAddrSpan s = RxAddrResolve(address);
  if (static_cast<uint32_t>(length) > s.n) RxBadCall();
  if (data && (!s.writable || text.n > s.n)) RxBadCall();
  Lsetbytes(r, s.p, static_cast<uint64_t>(length));
  if (data) memcpy(s.p, text.p, text.n);
}
#endif

void R_sourceline(int32_t code) {
  if (code != F_SOURCELINE) RxBadCode();
  RxArgCount(0, 1);
  Lstr *r = Rxarg.r;
  // Only the main program's text counts, whatever INTERPRET or LOAD compiled since.
  const char *text = rxfile ? rxfile->text.buf : nullptr;
  const char *end = text ? text + rxfile->text.len : nullptr;
  // The scanner ends every text it reads with one line feed of its own.
  if (end && end > text && end[-1] == '\n') end--;
  if (!RxArgOpt(1)) {
    int32_t lines = 0;
    for (const char *p = text; p && p < end;) {
      const char *lf = static_cast<const char *>(memchr(p, '\n', static_cast<size_t>(end - p)));
      lines++;
      p = lf ? lf + 1 : end;
    }
    Licpy(r, lines);
    return;
  }
  int32_t n = RxArgInt(1, 1, 1);
  const char *p = text;
  while (p && p < end && --n > 0) {
    const char *lf = static_cast<const char *>(memchr(p, '\n', static_cast<size_t>(end - p)));
    p = lf ? lf + 1 : end;
  }
  if (!p || p >= end) {
    RxResultEmpty();
    return;
  }
  const char *lf = static_cast<const char *>(memchr(p, '\n', static_cast<size_t>(end - p)));
  Lbcpy(r, p, static_cast<uint64_t>((lf ? lf : end) - p));
}

void R_errortext(int32_t code) {
  if (code != F_ERRORTEXT) RxBadCode();
  RxArgCount(1, 1);
  Lerrortext(Rxarg.r, Lrdint(RxArgNeed(1)), 0);
}

namespace {

// MAX and MIN: the running value replaced by each later argument at least as large (sign 1)
// or as small (-1). Whole numbers all through give a whole number.
void MaxMin(int sign) {
  RxArgCount(1, ARG_MAX);
  bool any = false, whole = true;
  double best = 0;
  for (int i = 1; i <= Rxarg.n; i++) {
    const Lstr *a = RxArgOpt(i);
    if (!a) continue;
    const double d = Lrdreal(a);
    if (!Lisint32(d)) whole = false;
    if (!any || (sign > 0 ? d >= best : d <= best)) best = d;
    any = true;
  }
  if (!any) RxBadCall();
  if (whole)
    Licpy(Rxarg.r, static_cast<int32_t>(best));
  else
    Lrcpy(Rxarg.r, best);
}

}  // namespace

namespace {

// MAX and MIN of whole numbers held as integers; anything else is the handler's.
bool FastMaxMin(Lstr *r, Lstr *const *a, int n, int sign) {
  if (n < 1) return false;
  int32_t best = 0;
  for (int k = 0; k < n; k++) {
    if (a[k]->type != LINTEGER) return false;
    int32_t v;
    __builtin_memcpy(&v, a[k]->buf, sizeof v);
    if (k == 0 || (sign > 0 ? v > best : v < best)) best = v;
  }
  Licpy(r, best);
  return true;
}

}  // namespace

bool RxFastMax(Lstr *r, Lstr *const *a, int n) { return FastMaxMin(r, a, n, 1); }

bool RxFastMin(Lstr *r, Lstr *const *a, int n) { return FastMaxMin(r, a, n, -1); }

void R_max(int32_t code) {
  if (code != F_MAX) RxBadCode();
  MaxMin(1);
}

void R_min(int32_t code) {
  if (code != F_MIN) RxBadCode();
  MaxMin(-1);
}

// ---- LOAD

namespace {

// Labels that a failed compile defined point into code that is dropped: they become
// undefined again (a built-in name overridden by one is a built-in again).
void ForgetLabelsFrom(BinLeaf *leaf, int32_t start) {
  while (leaf) {
    auto *rec = static_cast<LabelRec *>(leaf->value);
    if (rec && rec->offset != LABEL_UNDEFINED && rec->offset >= start) {
      rec->offset = LABEL_UNDEFINED;
      // A name that was a built-in is one again; the real-mode build's routine that had no
      // library is again one that has none.
      if (rec->type == LABEL_OVERRIDDEN) rec->type = rec->builtin ? LABEL_BUILTIN : LABEL_NOLIBRARY;
    }
    ForgetLabelsFrom(leaf->left, start);
    leaf = leaf->right;
  }
}

// Reads the file named by the argument, directly or along RXLIB's directories.
bool ReadLibrary(RxFile *file, const std::string &name) {
  RxSetFileName(file, name.c_str());
  if (RxLoadFile(file)) return true;
  const char *lib = getenv("RXLIB");
  if (!lib) return false;
  const std::string dirs(lib);
  size_t start = 0;
  while (start < dirs.size()) {
    size_t semi = dirs.find(';', start);
    if (semi == std::string::npos) semi = dirs.size();
    std::string path = dirs.substr(start, semi - start);
    if (path.empty()) break;
    if (path.back() != '/' && path.back() != '\\') path += '/';
    path += name;
    RxSetFileName(file, path.c_str());
    if (RxLoadFile(file)) return true;
    start = semi + 1;
  }
  return false;
}

}  // namespace

void RxCompileRunning(RxFile *file, void (*dropped)(RxFile *)) {
  const int32_t offset = static_cast<int32_t>(reinterpret_cast<char *>(Rxcip) - Rxcodestart);
  const int32_t codelen = static_cast<int32_t>(_code->len);
  const int clauses = CompileCurClause;
  const int32_t saved = RxReturnCode;
  RxReturnCode = 0;
  RxInitCompile(file, nullptr);
  const int rc = RxCompile();
  Rxcodestart = _code->buf;
  Rxcip = reinterpret_cast<RxWord *>(Rxcodestart + offset);
  if (rc != 0) {
    // Nothing of a library that failed to compile stays callable.
    ForgetLabelsFrom(_labels.root, codelen);
    _code->len = static_cast<uint32_t>(codelen);
    RxClauseTruncate(clauses);
    RxReturnCode = 0;
    if (dropped) dropped(file);
    RxSetSpecialVar(SPECIAL_RC, rc);
    RxSignalCondition(COND_SYNTAX);
  }
  RxReturnCode = saved;
  // The end of an INTERPRET (or trace line) in progress drops the code compiled behind its
  // start: it must now keep the library's code, which lies behind it.
  for (int32_t level = 1; level <= _rx_proc; level++) {
    ProcFrame &f = _Proc[level];
    if (f.calltype == CALL_INTERPRET || f.calltype == CALL_TRACELINE) {
      f.codelen = static_cast<int32_t>(_code->len);
      f.clausecount = CompileCurClause;
    }
  }
}

void R_load(int32_t code) {
  if (code != F_LOAD) RxBadCode();
  RxArgCount(1, 1);
  Lview arg(RxArgNeed(1));
  const std::string name(arg.p, arg.n);
  auto *file = new RxFile{};
  if (name.find('\0') != std::string::npos || !ReadLibrary(file, name)) {
    Lfreebuf(&file->name);
    Lfreebuf(&file->text);
    delete file;
    Licpy(Rxarg.r, 1);
    return;
  }
  Lfx(&file->text, static_cast<uint64_t>(file->text.len) + 1);
  file->text.buf[file->text.len] = '\0';
  RxFile **tail = &rxfile;
  while (*tail) tail = &(*tail)->next;
  *tail = file;
  RxCompileRunning(file, nullptr);
  Licpy(Rxarg.r, 0);
}
