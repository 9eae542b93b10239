// The word-code interpreter loop: fetches one code word at a time and dispatches over the
// opcodes, working on the operand stack of value pointers with one reusable temporary per
// stack index, so that expressions evaluate without allocating value records.
#include "interp/interpret.h"

#include <cstdio>
#include <cstring>

#include "interp/calls.h"
#include "interp/conditions.h"
#include "interp/dataqueue.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/frameops.h"
#include "interp/frames.h"
#include "interp/hooks.h"
#include "interp/literals.h"
#include "interp/trace.h"
#include "interp/variables.h"
#include "values/arith.h"
#include "values/number.h"
#include "values/stream.h"

Lstr *RxStck[RX_STACK];
int32_t RxStckTop = -1;
Lstr _tmpstr[RX_STACK - 1];
char *Rxcodestart;
RxWord *Rxcip;
int32_t Rx_id;
Scope *VarScope;
int _trace;

Lstr *ToParse;
int32_t DataStart, DataEnd, BreakStart, BreakEnd, SourceEnd;

void RxInitInterpret() {
  for (int32_t i = 0; i < RX_STACK; i++) RxStck[i] = nullptr;
  RxStckTop = -1;
  _nesting = 0;
  for (int32_t i = 0; i < RX_STACK - 1; i++) {
    Lfreebuf(&_tmpstr[i]);
    Lfx(&_tmpstr[i], 0);  // raises 5.0 itself when no buffer can be had
  }
}

void RxDoneInterpret() {
  for (int32_t i = 0; i < RX_STACK - 1; i++) Lfreebuf(&_tmpstr[i]);
  for (int32_t i = 0; i < RX_STACK; i++) RxStck[i] = nullptr;
  RxStckTop = -1;
}

namespace {

// The index of a new top entry; reaching the limit is error 5.0, before anything is pushed.
inline int32_t PushIndex() {
  int32_t t = RxStckTop + 1;
  if (t >= RX_STACK_LIMIT) Lraise(5, 0);
  return t;
}

inline void Push(Lstr *v) {
  int32_t t = PushIndex();
  RxStck[t] = v;
  RxStckTop = t;
}

// Pushes the new slot's temporary, emptied.
inline Lstr *PushTmp() {
  int32_t t = PushIndex();
  Lstr *v = &_tmpstr[t];
  v->len = 0;
  v->type = LSTRING;
  RxStck[t] = v;
  RxStckTop = t;
  return v;
}

// The 32-bit integer of a value that OP_TOINT or OP_FORCHK made an integer (any other value
// is converted on the way, without changing it).
inline int32_t IntOf(const Lstr *v) {
  if (v->type == LINTEGER) {
    int32_t i;
    std::memcpy(&i, v->buf, sizeof i);
    return i;
  }
  return Lrdint(v);
}

// Normal comparison (Lequal), with two values in integer form compared inline.
inline int Compare(const Lstr *a, const Lstr *b) {
  if (a->type == LINTEGER && b->type == LINTEGER) {
    const int32_t x = IntOf(a), y = IntOf(b);
    return x == y ? 0 : x > y ? 1 : -1;
  }
  return Lequal(a, b);
}

inline BinLeaf *LeafOf(RxWord w) { return reinterpret_cast<BinLeaf *>(w); }
inline LookupCache *CacheOf(BinLeaf *leaf) { return static_cast<LookupCache *>(leaf->value); }
inline Lstr *ValueOf(BinLeaf *var) { return static_cast<Lstr *>(var->value); }

// The value of a variable for reading (OP_LOAD): its own value, the symbol's name when a
// simple variable is unset, the stem's default (or name and tail) in a temporary for an unset
// compound variable. NOVALUE is raised when trapped and nothing at all was found.
__attribute__((noinline)) Lstr *LoadVarLookup(BinLeaf *sym) {
  LookupCache *cache = CacheOf(sym);
  BinLeaf *stem = nullptr;
  if (Lstr *v = RxVarValue(VarScope, sym, &stem)) return v;
  if (cache->parts == 0) {
    if (RxTrapped(COND_NOVALUE)) RxSignalCondition(COND_NOVALUE);
    return &sym->key;
  }
  if (!stem && RxTrapped(COND_NOVALUE)) RxSignalCondition(COND_NOVALUE);
  int32_t t = PushIndex();
  Lstrcpy(&_tmpstr[t], &stemvaluenotfound);
  return &_tmpstr[t];
}

// A cache hit stays inline in every instruction that reads a variable.
inline Lstr *LoadVar(BinLeaf *sym) {
  if (BinLeaf *hit = RxCacheHit(sym, Rx_id)) return ValueOf(hit);
  return LoadVarLookup(sym);
}

// The value of a variable as a target (OP_CREATE), creating it empty when missing.
inline Lstr *CreateVar(BinLeaf *sym) {
  if (BinLeaf *hit = RxCacheHit(sym, Rx_id)) return ValueOf(hit);
  return RxVarTarget(VarScope, sym);
}

// target := a || b (with a blank between them for OP_BCONCAT). When the target is also the
// right operand, the right operand is first copied into the top slot's temporary.
__attribute__((always_inline)) inline void Concat(bool blank) {
  int32_t top = RxStckTop;
  Lstr *target = RxStck[top - 2], *a = RxStck[top - 1], *b = RxStck[top];
  if (a != target && b != target && (blank || (a->len > 0 && b->len > 0))) {
    // Three records, so three buffers: both texts go into the target in one sizing.
    Lview va(a), vb(b);
    const uint64_t n = static_cast<uint64_t>(va.n) + (blank ? 1 : 0) + vb.n;
    Lfx(target, n);
    char *out = target->buf;
    Lcopybytes(out, va.p, va.n);
    out += va.n;
    if (blank) *out++ = ' ';
    Lcopybytes(out, vb.p, vb.n);
    target->len = static_cast<uint32_t>(n);
    target->type = LSTRING;
    target->buf[n] = '\0';
    RxStckTop = top - 2;
    return;
  }
  if (b == target) {
    Lstrcpy(&_tmpstr[top], b);
    b = &_tmpstr[top];
  }
  if (a != target) Lstrcpy(target, a);
  if (blank) {
    if (target->type != LSTRING) L2str(target);
    Lbcat(target, " ", 1);
  }
  Lstrcat(target, b);
  RxStckTop = top - 2;
}

// t := t || v (with a blank between them for OP_BCATTO), t the slot of a chain of joins below
// the top: what Concat leaves in a fresh target from t and v, left in t itself.
__attribute__((always_inline)) inline void Append(bool blank) {
  const int32_t top = RxStckTop;
  Lstr *t = RxStck[top - 1], *v = RxStck[top];
  RxStckTop = top - 1;
  if (t != v && t->type == LSTRING && v->type == LSTRING && t->len > 0 &&
      (blank || v->len > 0)) {
    // Two texts, two buffers: the operand goes behind the text in one sizing.
    const uint64_t n = static_cast<uint64_t>(t->len) + (blank ? 1 : 0) + v->len;
    Lfx(t, n);
    char *out = t->buf + t->len;
    if (blank) *out++ = ' ';
    Lcopybytes(out, v->buf, v->len);
    t->len = static_cast<uint32_t>(n);
    t->buf[n] = '\0';
    return;
  }
  if (blank) {
    if (t->type != LSTRING) L2str(t);
    Lbcat(t, " ", 1);
  }
  Lstrcat(t, v);
}

// Positions of a template on the value being parsed.
inline int32_t Clamp(int64_t p) {
  if (p < 1) return 1;
  if (p > SourceEnd) return SourceEnd;
  return static_cast<int32_t>(p);
}

// The piece of the next assignment: DataStart up to DataEnd.
__attribute__((always_inline)) inline void Piece(Lstr *target) {
  DataEnd = BreakEnd > DataStart ? BreakStart : SourceEnd;
  if (DataEnd > DataStart && target != ToParse && ToParse->type == LSTRING &&
      static_cast<uint32_t>(DataEnd - 1) <= ToParse->len) {
    // The common piece: within the value and in another buffer, copied at once.
    const uint32_t n = static_cast<uint32_t>(DataEnd - DataStart);
    Lfx(target, n);
    Lcopybytes(target->buf, ToParse->buf + (DataStart - 1), n);
    target->len = n;
    target->type = LSTRING;
  } else if (DataEnd > DataStart) {
    _Lsubstr(target, ToParse, static_cast<uint32_t>(DataStart),
             static_cast<uint32_t>(DataEnd - DataStart));
  } else {
    target->len = 0;
    target->type = LSTRING;
    if (!target->buf) Lfx(target, 0);
  }
}

// Starts a template on stack entry i. The template works on a private string copy: assignments
// made by the template may change the variable being parsed, and a number's own form must stay
// as it is. Without copy, a string value is read where it lies.
__attribute__((always_inline)) inline void BeginTemplate(int32_t i, bool copy) {
  Lstr *v = RxStck[i];
  if (copy || v->type != LSTRING || !v->buf) {
    RxMakePrivate(i);
    v = RxStck[i];
    if (v->type != LSTRING) L2str(v);
    if (!v->buf) Lfx(v, 0);
  }
  ToParse = v;
  DataStart = BreakStart = BreakEnd = 1;
  SourceEnd = static_cast<int32_t>(v->len) + 1;
}

// White space of a template word: blank, tab, newline, vertical tab, form feed, return.
struct WhiteTable {
  bool white[256] = {};
  constexpr WhiteTable() {
    for (int c = 9; c <= 13; c++) white[c] = true;
    white[static_cast<unsigned char>(' ')] = true;
  }
};
constexpr WhiteTable kWhite;
inline bool IsWhite(unsigned char c) { return kWhite.white[c]; }

void ParseWord() {
  const unsigned char *p = reinterpret_cast<const unsigned char *>(ToParse->buf);
  const int32_t n = static_cast<int32_t>(ToParse->len);
  int32_t ds = BreakEnd - 1;
  if (ds > n) ds = n;
  if (ds < 0) ds = 0;
  while (ds < n && IsWhite(p[ds])) ds++;
  int32_t bs = ds;
  while (bs < n && (p[bs] > ' ' || !IsWhite(p[bs]))) bs++;  // most bytes of a word: one test
  int32_t be = bs;
  while (be < n && IsWhite(p[be])) be++;
  DataStart = ds + 1;
  BreakStart = bs + 1;
  BreakEnd = be + 1;
}

void ParseLiteral(const Lstr *pattern) {
  DataStart = BreakEnd;
  // A null pattern matches the end of the value, as a pattern that is not found does.
  Lview v(pattern);
  int32_t p = 0;
  if (v.n == 1 && ToParse->type == LSTRING) {
    // One byte, the usual separator: searched for in the value directly, as Lindex would.
    const uint32_t from = BreakEnd < 1 ? 0 : static_cast<uint32_t>(BreakEnd) - 1;
    if (from < ToParse->len) {
      const void *hit = std::memchr(ToParse->buf + from, v.p[0], ToParse->len - from);
      if (hit) p = static_cast<int32_t>(static_cast<const char *>(hit) - ToParse->buf) + 1;
    }
  } else if (v.n > 0) {
    p = Lindex(ToParse, pattern, BreakEnd);
  }
  if (p > 0) {
    BreakStart = p;
    BreakEnd = p + static_cast<int32_t>(v.n);
  } else {
    BreakStart = BreakEnd = SourceEnd;
  }
}

// The interrupt flag, polled at each new clause and on every backward jump.
inline void PollHalt() {
  if (RxHaltPending) {
    RxHaltPending = 0;
    RxHaltRaise();
  }
}

// The steps of the template matcher, by opcode: the template words it runs itself.
enum TemplateStep : unsigned char {
  STEP_LEAVE,  // any other word: the matcher returns it to the loop
  STEP_WORD,  // PWORD
  STEP_WORDTO,  // PWORDTO
  STEP_VARTO,  // PVARTO
  STEP_LITERAL,  // PLITP
  STEP_ABS,  // PABSN
  STEP_REL,  // PRELN
  STEP_END,  // PEND
  STEP_DOT,  // PDOT
  STEP_POP,  // POP, the template's end
};

struct TemplateSteps {
  unsigned char step[OP_COUNT] = {};
  constexpr TemplateSteps() {
    step[OP_PWORD] = STEP_WORD;
    step[OP_PWORDTO] = STEP_WORDTO;
    step[OP_PVARTO] = STEP_VARTO;
    step[OP_PLITP] = STEP_LITERAL;
    step[OP_PABSN] = STEP_ABS;
    step[OP_PRELN] = STEP_REL;
    step[OP_PEND] = STEP_END;
    step[OP_PDOT] = STEP_DOT;
    step[OP_POP] = STEP_POP;
  }
};
constexpr TemplateSteps kTemplateSteps;

// Bytes below 0x21 in the eight bytes x, each flagged by its top bit; the lowest flag is exact.
inline uint64_t BytesBelow21(uint64_t x) {
  return (x - 0x2121212121212121ULL) & ~x & 0x8080808080808080ULL;
}
// Zero bytes of x, flagged the same way.
inline uint64_t ZeroBytes(uint64_t x) {
  return (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
}

// The first white-space byte of p at or after i, or n; room bytes can be read at p (room > n):
// eight at a time while eight are there, then one by one. Of the bytes below 0x21 the lowest is
// found exactly; one that is not white space (a control character) is passed over.
inline int32_t WordEnd(const unsigned char *p, int32_t i, int32_t n, int32_t room) {
  for (;;) {
    if (i + 8 <= room) {
      uint64_t x;
      std::memcpy(&x, p + i, sizeof x);
      const uint64_t below = BytesBelow21(x);
      if (!below) {
        i += 8;
        if (i >= n) return n;
        continue;
      }
      i += static_cast<int32_t>(__builtin_ctzll(below) >> 3);
      if (i >= n) return n;
    } else {
      while (i < n && p[i] > ' ') i++;
      if (i >= n) return n;
    }
    if (IsWhite(p[i])) return i;
    i++;
  }
}

// The first byte c of p at or after i before n, or -1; room bytes can be read at p.
inline int32_t FindByte(const unsigned char *p, int32_t i, int32_t n, int32_t room,
                        unsigned char c) {
  const uint64_t all = 0x0101010101010101ULL * c;
  for (; i < n && i + 8 <= room; i += 8) {
    uint64_t x;
    std::memcpy(&x, p + i, sizeof x);
    const uint64_t zero = ZeroBytes(x ^ all);
    if (zero) {
      i += static_cast<int32_t>(__builtin_ctzll(zero) >> 3);
      return i < n ? i : -1;
    }
  }
  for (; i < n; i++)
    if (p[i] == c) return i;
  return -1;
}

// The template words from cip on, untraced, in one call with the positions in locals: each
// word does what its case in the loop does. Returns the first word it does not take, which
// the loop then runs; a POP ends the template, with the NEWCLAUSE behind it. No word taken
// here moves the stack until that POP, so the one check of room for a push stands for the
// push of every PVARTO and PLITP; without room the loop runs the words and raises 5.0.
RxWord *MatchTemplate(RxWord *cip) {
  if (RxStckTop + 1 >= RX_STACK_LIMIT) return cip;
  Lstr *const src = ToParse;
  const unsigned char *const p = reinterpret_cast<const unsigned char *>(src->buf);
  const int32_t n = static_cast<int32_t>(src->len);
  const int32_t end = SourceEnd;
  const int32_t room = static_cast<int32_t>(src->maxlen) + 1;  // the buffer's bytes
  int32_t ds = DataStart, de = DataEnd, bs = BreakStart, be = BreakEnd;
  for (;;) {
    RxWord *const at = cip;
    const RxWord op = *cip++;
    switch (op < OP_COUNT ? kTemplateSteps.step[op] : static_cast<unsigned char>(STEP_LEAVE)) {
      case STEP_WORD:
      case STEP_WORDTO: {
        int32_t d = be - 1;
        if (d > n) d = n;
        while (d < n && IsWhite(p[d])) d++;
        const int32_t b = WordEnd(p, d, n, room);
        int32_t e = b;
        while (e < n && IsWhite(p[e])) e++;
        ds = d + 1;
        bs = b + 1;
        be = e + 1;
        if (op == OP_PWORD) break;
      }
        [[fallthrough]];
      case STEP_VARTO: {
        BinLeaf *sym = LeafOf(*cip++);
        BinLeaf *hit = RxCacheHit(sym, Rx_id);
        Lstr *target;
        if (hit) {
          target = ValueOf(hit);
        } else {
          Rxcip = cip;
          target = ValueOf(RxVarCreate(VarScope, sym));
        }
        de = be > ds ? bs : end;
        const int32_t k = de - ds;
        if (k > 0 && k < 16 && target->buf && target != src && ds + 15 <= room) {
          // A short piece: sixteen bytes moved at once; both buffers hold at least sixteen.
          uint64_t w[2];
          std::memcpy(w, p + (ds - 1), sizeof w);
          std::memcpy(target->buf, w, sizeof w);
          target->len = static_cast<uint32_t>(k);
          target->type = LSTRING;
        } else {
          Rxcip = cip;
          DataStart = ds;
          BreakStart = bs;
          BreakEnd = be;
          Piece(target);
        }
        cip++;  // the trace tag
        break;
      }
      case STEP_LITERAL: {
        const Lstr *pattern = &LeafOf(*cip++)->key;
        ds = be;
        int32_t found = 0;
        if (pattern->type == LSTRING && pattern->len == 1) {
          found = FindByte(p, be - 1, n, room, static_cast<unsigned char>(pattern->buf[0])) + 1;
        } else {
          BreakEnd = be;
          ParseLiteral(pattern);
          bs = BreakStart;
          be = BreakEnd;
          break;
        }
        if (found > 0) {
          bs = found;
          be = found + 1;
        } else {
          bs = be = end;
        }
        break;
      }
      case STEP_ABS:
        ds = be;
        bs = be = Clamp(static_cast<int32_t>(static_cast<uint32_t>(*cip++)));
        break;
      case STEP_REL:
        ds = bs;
        bs = be = Clamp(static_cast<int64_t>(bs) +
                        static_cast<int32_t>(static_cast<uint32_t>(*cip++)));
        break;
      case STEP_END:
        ds = be;
        bs = be = end;
        break;
      case STEP_DOT: cip++; break;  // untraced: nothing but the tag to pass
      case STEP_POP:
        RxStckTop -= static_cast<int32_t>(*cip++);
        DataStart = ds;
        DataEnd = de;
        BreakStart = bs;
        BreakEnd = be;
        if (*cip == OP_NEWCLAUSE) {
          // The next clause's NEWCLAUSE, untraced.
          Rxcip = ++cip;
          PollHalt();
        }
        return cip;
      default:
        DataStart = ds;
        DataEnd = de;
        BreakStart = bs;
        BreakEnd = be;
        return at;
    }
  }
}

// The defined label whose name is the text of v (SIGNAL VALUE); 16.1 when there is none.
// Out of the loop: the loop's instructions leave by a computed jump, which runs no destructor.
const LabelRec *LabelNamed(const Lstr *v) {
  Ltemp name;
  {
    Lview view(v);
    Lbcpy(name, view.p, view.n);
  }
  const LabelRec *rec = nullptr;
  if (BinLeaf *label = BinFind(&_labels, name)) rec = static_cast<const LabelRec *>(label->value);
  if (!rec || rec->offset == LABEL_UNDEFINED) Lraise(16, 1, {name.get()});
  return rec;
}

// Where SIGNAL to a defined label goes: labels are never inside INTERPRET code, so SIGNAL ends
// the strings it leaves, empties the frame's stack and ends any trap handler.
RxWord *SignalTarget(const LabelRec *rec) {
  RxEndInterpretFrames();
  RxStckTop = _Proc[_rx_proc].stackbase;
  RxCondActive = 0;
  return reinterpret_cast<RxWord *>(Rxcodestart + rec->offset);
}

// A control variable's step by 1: an integer in place, as Linc stores it.
inline void Increment(Lstr *v) {
  if (v->type == LINTEGER && IntOf(v) < INT32_MAX) {
    const int32_t i = IntOf(v) + 1;
    std::memcpy(v->buf, &i, sizeof i);
  } else {
    Linc(v);
  }
}

// The word at byte offset to, from a jump at cip; a jump back polls the interrupt flag.
inline RxWord *JumpTo(RxWord *cip, RxWord to) {
  RxWord *target = reinterpret_cast<RxWord *>(Rxcodestart + to);
  if (target < cip) PollHalt();
  return target;
}

// Runs words until the program ends (true). A trap leaves by the jump it throws.
bool RunLoop() {
  // One entry per row of the opcode table. Each instruction ends by fetching and dispatching
  // the next one itself (RX_NEXT), which saves the jump back to one shared switch. A computed
  // jump out of a block runs no destructor: no instruction holds an object that has one.
  static const void *const kOps[OP_COUNT] = {
#define RX_OPCODE_LABEL(name, operands, stack, tag, effect) &&op_##name,
      RX_ALL_OPCODES(RX_OPCODE_LABEL)
#undef RX_OPCODE_LABEL
  };
  RxWord *cip = Rxcip;
  int trace = _trace;
  const Lstr *poolkey = nullptr;  // the last literal-pool key that OP_LOAD pushed
  RxWord op;
#define RX_CASE(name) op_##name
// The end of an instruction with a trace-tag word: the intermediate result under TRACE I, then
// the next instruction. Each instruction has its own copy, and so its own dispatch jump.
#define RX_TAIL() \
  do { \
    if (trace) { \
      Rxcip = cip; \
      TraceInstruction(static_cast<int>(*cip & 0xFF)); \
    } \
    cip++; \
    RX_NEXT(); \
  } while (0)
#define RX_NEXT() \
  do { \
    op = *cip++; \
    Rxcip = cip; \
    if (op >= OP_COUNT) goto badop; \
    goto *kOps[op]; \
  } while (0)
  RX_NEXT();
  RX_CASE(NEWCLAUSE) : PollHalt();
  if (trace) {
    TraceClause();
    cip = Rxcip;
    trace = _trace;
  }
  RX_NEXT();
  RX_CASE(PASSCLAUSE) : PollHalt();
  if (trace) {
    // Traced, it is the pass's NEWCLAUSE alone; the body's NEWCLAUSE follows as a word.
    TraceClause();
    cip = Rxcip;
    trace = _trace;
    RX_NEXT();
  }
  cip++;  // the body's NEWCLAUSE, untraced: nothing more to do
  RX_NEXT();
  RX_CASE(POPCLAUSE) : RxStckTop -= static_cast<int32_t>(*cip++);
  if (trace) RX_NEXT();
  PollHalt();
  cip++;  // the next clause's NEWCLAUSE, untraced
  RX_NEXT();
  RX_CASE(NOP) : RX_NEXT();
  RX_CASE(PUSHLIT) : Push(&LeafOf(*cip++)->key);
  RX_TAIL();
  RX_CASE(PUSHTMP) : PushTmp();
  RX_NEXT();
  RX_CASE(POP) : RxStckTop -= static_cast<int32_t>(*cip++);
  RX_NEXT();
  RX_CASE(DUP) : {
    Lstr *v = RxStck[RxStckTop - static_cast<int32_t>(*cip++)];
    Push(v);
    RX_NEXT();
  }
  RX_CASE(COPY) : {
    int32_t top = RxStckTop;
    if (RxStck[top - 1] != RxStck[top]) Lstrcpy(RxStck[top - 1], RxStck[top]);
    RxStckTop = top - 2;
    RX_NEXT();
  }
  RX_CASE(COPY2TMP) : RxMakePrivate(RxStckTop);
  RX_NEXT();
  RX_CASE(PATCH) : {
    RxWord offset = *cip++;
    RxWord value = *cip++;
    std::memcpy(Rxcodestart + offset, &value, RxWordSize);
    RX_NEXT();
  }
  RX_CASE(RAISE) : {
    int errn = static_cast<int>(*cip++);
    int subno = static_cast<int>(*cip++);
    Rxcip = cip;
    Lraise(errn, subno, {RxStck[RxStckTop]});
  }
  RX_CASE(LOADARG) : {
    RxWord k = *cip++;
    const ArgBlock &args = _Proc[RxArgumentLevel()].args;
    Lstr *a = k < static_cast<RxWord>(ARG_MAX) && static_cast<int32_t>(k) < args.n ? args.a[k]
                                                                                   : nullptr;
    if (a)
      Push(a);
    else
      PushTmp();
    RX_NEXT();
  }
  RX_CASE(LOADOPT) : {
    int kind = static_cast<int>(*cip++);
    Rxcip = cip;
    Lstr *out = PushTmp();
    I_LoadOption(out, kind);
    RX_NEXT();
  }
  RX_CASE(STOREOPT) : {
    int kind = static_cast<int>(*cip++);
    Rxcip = cip;
    I_StoreOption(RxStck[RxStckTop], kind);
    RxStckTop--;
    trace = _trace;
    RX_NEXT();
  }
  RX_CASE(LOAD) : {
    BinLeaf *sym = LeafOf(*cip++);
    Rxcip = cip;
    Lstr *v = LoadVar(sym);
    if (v == &sym->key) poolkey = v;  // an unset variable reads as its own name
    Push(v);
    RX_TAIL();
  }
  RX_CASE(CREATE) : {
    BinLeaf *sym = LeafOf(*cip++);
    Rxcip = cip;
    Lstr *v = CreateVar(sym);
    Push(v);
    RX_NEXT();
  }
  RX_CASE(DROP) : {
    BinLeaf *sym = LeafOf(*cip++);
    Rxcip = cip;
    int found = 0;
    BinLeaf *leaf = RxVarFind(VarScope, sym, &found);
    if (found) RxVarDel(VarScope, sym, leaf);
    CacheOf(sym)->id = -1;
    // DROP pushes nothing, so its trace tag has no value to show: the top of the stack is
    // some other instruction's (a loop's limit, a caller's result slot that may be the very
    // value just freed). The tag is passed over.
    cip++;
    RX_NEXT();
  }
  RX_CASE(DROPIND) : RxVarDelInd(VarScope, RxStck[RxStckTop]);
  if (trace) TraceInstruction(static_cast<int>(*cip & 0xFF));
  RxStckTop--;
  cip++;
  RX_NEXT();
  RX_CASE(STEMASSIGN) : {
    BinLeaf *sym = LeafOf(*cip++);
    Rxcip = cip;
    int found = 0;
    BinLeaf *leaf = RxVarFind(VarScope, sym, &found);
    if (found) RxScopeAssign(leaf);
    RX_NEXT();
  }
  RX_CASE(BYSIGN) : {
    RxWord offset = *cip++;
    RxMakePrivate(RxStckTop);
    if (RxStck[RxStckTop]->type == LSTRING && !_Lisnum(RxStck[RxStckTop]))
      Lraise(41, 5, {RxStck[RxStckTop]});
    if (offset != 0) {
      RxWord cmp = Lequal(RxStck[RxStckTop], &ZeroStr->key) < 0 ? OP_LE_IP : OP_GE_IP;
      std::memcpy(Rxcodestart + offset, &cmp, RxWordSize);
    }
    RX_NEXT();
  }
  RX_CASE(FORCHK) : {
    RxMakePrivate(RxStckTop);
    Lstr *n = RxStck[RxStckTop];
    if (n->type != LINTEGER) L2int(n);  // a count that is no whole number is 26.0
    if (IntOf(n) < 0) Lraise(26, 3, {n});
    RX_NEXT();
  }
  RX_CASE(FORDEC) : {
    Lstr *counter = RxStck[RxStckTop - static_cast<int32_t>(*cip++)];
    if (IntOf(counter) == 0)
      cip = reinterpret_cast<RxWord *>(Rxcodestart + *cip);
    else
      cip++;
    Ldec(counter);
    RX_NEXT();
  }
  RX_CASE(UPTO) : RX_CASE(DOWNTO) : {
    // DUP, LOAD, GE_IP (LE_IP) and JF in one, with the stack checks of the two pushes.
    Lstr *to = RxStck[RxStckTop - static_cast<int32_t>(*cip++)];
    BinLeaf *sym = LeafOf(*cip++);
    Rxcip = cip;
    const int32_t t = PushIndex();
    RxStck[t] = to;
    RxStckTop = t;
    Lstr *v = LoadVar(sym);
    if (v == &sym->key) poolkey = v;
    PushIndex();
    RxStckTop = t - 1;
    // Both sides must be numbers: compared as text, a TO of 'x' would never be passed.
    if (to->type == LSTRING && !_Lisnum(to)) Lraise(41, 4, {to});
    if (v->type == LSTRING && !_Lisnum(v)) Lraise(41, 6, {v});
    const int c = Compare(to, v);
    if (op == OP_UPTO ? c < 0 : c > 0)
      cip = reinterpret_cast<RxWord *>(Rxcodestart + *cip);
    else
      cip++;
    RX_NEXT();
  }
  RX_CASE(INCVAR) : RX_CASE(INCJMP) : {
    // CREATE and INC in one: the variable is on the stack while its new value is traced.
    // INCJMP then jumps back to the loop's test as the JMP behind INCVAR would.
    BinLeaf *sym = LeafOf(*cip++);
    const RxWord to = op == OP_INCJMP ? *cip++ : 0;
    Rxcip = cip;
    Lstr *v = CreateVar(sym);
    Push(v);
    Increment(v);
    if (trace) TraceInstruction(static_cast<int>(*cip & 0xFF));
    RxStckTop--;
    cip++;
    if (op == OP_INCJMP) cip = JumpTo(cip, to);
    RX_NEXT();
  }
  RX_CASE(STEPJMP) : {
    // CREATE, DUP 0, DUP n+2, ADD, POP 1 and JMP in one, with the stack checks of the pushes.
    BinLeaf *sym = LeafOf(*cip++);
    Lstr *by = RxStck[RxStckTop - static_cast<int32_t>(*cip++)];
    const RxWord to = *cip++;
    Rxcip = cip;
    const int32_t t = PushIndex();
    Lstr *v = CreateVar(sym);
    RxStck[t] = v;
    RxStckTop = t;
    if (t + 2 >= RX_STACK_LIMIT) Lraise(5, 0);
    if (v->type == LINTEGER && by->type == LINTEGER)
      Lstorewide(v, int64_t{IntOf(v)} + int64_t{IntOf(by)});
    else
      Ladd(v, v, by);
    if (trace) TraceInstruction(static_cast<int>(*cip & 0xFF));
    RxStckTop = t - 1;
    cip++;
    cip = JumpTo(cip, to);
    RX_NEXT();
  }
  RX_CASE(JTDUP) : {
    // DUP and JT in one: the flag stays where it is.
    Lstr *flag = RxStck[RxStckTop - static_cast<int32_t>(*cip++)];
    PushIndex();
    if (flag->type == LINTEGER ? IntOf(flag) != 0 : Lbool(flag) != 0)  // LT_IP made it 0 or 1
      cip = reinterpret_cast<RxWord *>(Rxcodestart + *cip);
    else
      cip++;
    RX_NEXT();
  }
  RX_CASE(SETLIT) : {
    // CREATE, PUSHLIT and COPY in one; both entries are on the stack while the literal is
    // traced.
    BinLeaf *sym = LeafOf(*cip++);
    Lstr *lit = &LeafOf(*cip++)->key;
    Rxcip = cip;
    const int32_t t = PushIndex();
    Lstr *v = CreateVar(sym);
    RxStck[t] = v;
    RxStckTop = t;
    Push(lit);
    if (trace) TraceInstruction(static_cast<int>(*cip & 0xFF));
    if (v != lit) Lstrcpy(v, lit);
    RxStckTop = t - 1;
    cip++;
    RX_NEXT();
  }
  RX_CASE(TOINT)
      :  // Into the slot's temporary: a literal key or a variable keeps its own type and text.
        if (RxStck[RxStckTop]->type != LINTEGER) {
    RxMakePrivate(RxStckTop);
    L2int(RxStck[RxStckTop]);
  }
  RX_NEXT();
  // UPPER and LOWER change a variable's value where it lies; only the name that an unset
  // variable reads as is a literal-pool key, which must never change: it gets a copy.
  RX_CASE(LOWERTOP) : if (RxStck[RxStckTop] == poolkey) RxMakePrivate(RxStckTop);
  Llower(RxStck[RxStckTop]);
  RX_NEXT();
  RX_CASE(UPPERTOP) : if (RxStck[RxStckTop] == poolkey) RxMakePrivate(RxStckTop);
  Lupper(RxStck[RxStckTop]);
  RX_NEXT();
  RX_CASE(SIGNAL) : {
    BinLeaf *label = LeafOf(*cip++);
    const auto *rec = static_cast<const LabelRec *>(label->value);
    if (!rec || rec->offset == LABEL_UNDEFINED) Lraise(16, 1, {&label->key});
    cip = SignalTarget(rec);
    trace = _trace;  // a typed line that signals ends with its pause
    RX_NEXT();
  }
  RX_CASE(SIGNALVAL) : {
    cip = SignalTarget(LabelNamed(RxStck[RxStckTop]));
    trace = _trace;  // a typed line that signals ends with its pause
    RX_NEXT();
  }
  RX_CASE(JMP) : cip = JumpTo(cip, *cip);
  RX_NEXT();
  RX_CASE(JF) : RX_CASE(JT) : {
    bool b = Lbool(RxStck[RxStckTop]) != 0;
    RxStckTop--;
    if (b == (op == OP_JT))
      cip = reinterpret_cast<RxWord *>(Rxcodestart + *cip);
    else
      cip++;
    RX_NEXT();
  }
  RX_CASE(CALL) : {
    if (RxCallFast(cip)) {
      cip += 6;  // behind the operands, at the trace-tag word
      RX_TAIL();
    }
    int done = I_CallFunction();
    cip = Rxcip;
    trace = _trace;
    if (done) RX_TAIL();
    RX_NEXT();
  }
  RX_CASE(RETURN) : {
    // RETURN without a value in INTERPRET code ends that string's frame, like a routine's, and
    // the code behind the INTERPRET instruction goes on; in a line typed at a pause it returns
    // from the routine that paused.
    if (_Proc[_rx_proc].calltype == CALL_INTERPRET) {
      RxEndInterpret(true);
      cip = Rxcip;
      trace = _trace;
      RX_NEXT();
    }
    RxEndInterpretFrames();
    if (_Proc[_rx_proc].calltype == CALL_FUNCTION) Lraise(44, 0);
    if (_rx_proc == 0) {
      RxReturnCode = 0;
      return true;
    }
    RxReturnFrame(nullptr);
    cip = Rxcip;
    trace = _trace;
    RX_NEXT();
  }
  RX_CASE(RETURNV) : if (RxStringFrame(_Proc[_rx_proc].calltype)) {
    // The value stays on top of the stack of the routine the strings are ended for.
    Lstr *v = RxStck[RxStckTop];
    RxEndInterpretFrames();
    RxStck[++RxStckTop] = v;
  }
  if (_rx_proc == 0) {
    RxReturnCode = Lrdint(RxStck[RxStckTop]);
    RxStckTop = -1;
    return true;
  }
  RxReturnFrame(RxStck[RxStckTop]);
  cip = Rxcip;
  trace = _trace;
  RX_NEXT();
  RX_CASE(INTERPRET) : RxMakePrivate(RxStckTop);
  RxInitInterStr();
  cip = Rxcip;
  trace = _trace;
  RX_NEXT();
  RX_CASE(INTEREND) : RxEndInterpret(true);
  cip = Rxcip;
  trace = _trace;
  RX_NEXT();
  RX_CASE(PROCEDURE) : Lraise(17, 1);
  RX_CASE(SAY) : Lsay(stdout, RxStck[RxStckTop]);
  RxStckTop--;
  RX_NEXT();
  RX_CASE(HOSTCMD) : {
    // The command service may trace the clause, pause or take an ERROR trap.
    Lstr *env = RxStck[RxStckTop - 1];
    Lstr *cmd = RxStck[RxStckTop];
    RxStckTop -= 2;
    Rxcip = cip;
    RxHooks.command(cmd, env);
    cip = Rxcip;
    trace = _trace;
    RX_NEXT();
  }
  RX_CASE(EXIT) : RxReturnCode = Lrdint(RxStck[RxStckTop]);
  RxStckTop = -1;
  return true;
  RX_CASE(PARSE) : BeginTemplate(RxStckTop, true);
  if (!trace) cip = MatchTemplate(cip);
  RX_NEXT();
  RX_CASE(PARSEVAR)
      :  // A simple variable that no target of the template names: its string is read in place.
        BeginTemplate(RxStckTop, false);
  if (!trace) cip = MatchTemplate(cip);
  RX_NEXT();
  RX_CASE(PARSELOAD) : RX_CASE(PARSELOADC) : {
    // LOAD and PARSEVAR (PARSE) in one: the value is pushed and traced as LOAD does it.
    BinLeaf *sym = LeafOf(*cip++);
    Rxcip = cip;
    Lstr *v = LoadVar(sym);
    if (v == &sym->key) poolkey = v;
    Push(v);
    if (trace) {
      Rxcip = cip;
      TraceInstruction(static_cast<int>(*cip & 0xFF));
    }
    Rxcip = ++cip;
    BeginTemplate(RxStckTop, op == OP_PARSELOADC);
    if (!trace) cip = MatchTemplate(cip);
    RX_NEXT();
  }
  RX_CASE(PWORDTO) : ParseWord();
  goto op_PVARTO;
  RX_CASE(PVARTO) : {
    // CREATE and PVAR in one word; the target is on the stack only while it is traced, but a
    // full stack is error 5.0 here as CREATE's push makes it.
    BinLeaf *sym = LeafOf(*cip++);
    Rxcip = cip;
    PushIndex();
    Lstr *target = CreateVar(sym);
    Piece(target);
    if (trace) {
      Push(target);
      TraceInstruction(static_cast<int>(*cip & 0xFF));
      RxStckTop--;
    }
    cip++;
    RX_NEXT();
  }
  RX_CASE(PABSN) : DataStart = BreakEnd;
  BreakStart = BreakEnd = Clamp(static_cast<int32_t>(static_cast<uint32_t>(*cip++)));
  RX_NEXT();
  RX_CASE(PRELN) : DataStart = BreakStart;
  BreakStart = BreakEnd = Clamp(static_cast<int64_t>(BreakStart) +
                                static_cast<int32_t>(static_cast<uint32_t>(*cip++)));
  RX_NEXT();
  RX_CASE(PVAR) : Piece(RxStck[RxStckTop]);
  if (trace) TraceInstruction(static_cast<int>(*cip & 0xFF));
  RxStckTop--;
  cip++;
  RX_NEXT();
  RX_CASE(PDOT) : if (trace) {
    Lstr *t = PushTmp();
    Piece(t);
    TraceInstruction(static_cast<int>(*cip & 0xFF));
    RxStckTop--;
  }
  cip++;
  RX_NEXT();
  RX_CASE(PWORD) : ParseWord();
  RX_NEXT();
  RX_CASE(PLIT) : ParseLiteral(RxStck[RxStckTop]);
  RxStckTop--;
  RX_NEXT();
  RX_CASE(PLITP) : PushIndex();  // the pattern's push: a full stack is 5.0 here too
  ParseLiteral(&LeafOf(*cip++)->key);
  RX_NEXT();
  RX_CASE(PABS) : {
    int32_t p = IntOf(RxStck[RxStckTop]);
    RxStckTop--;
    DataStart = BreakEnd;
    BreakStart = BreakEnd = Clamp(p);
    RX_NEXT();
  }
  RX_CASE(PREL) : {
    int32_t p = IntOf(RxStck[RxStckTop]);
    RxStckTop--;
    DataStart = BreakStart;
    BreakStart = BreakEnd = Clamp(static_cast<int64_t>(BreakStart) + p);
    RX_NEXT();
  }
  RX_CASE(PEND) : DataStart = BreakEnd;
  BreakStart = BreakEnd = SourceEnd;
  RX_NEXT();
  RX_CASE(QUEUE) : Queue2Stack(QueueLineCopy(RxStck[RxStckTop]));
  RxStckTop--;
  RX_NEXT();
  RX_CASE(PUSHQ) : Push2Stack(QueueLineCopy(RxStck[RxStckTop]));
  RxStckTop--;
  RX_NEXT();
  RX_CASE(PULL) : {
    int32_t t = PushIndex();
    if (!PullQueuedLine(&_tmpstr[t])) Lread(stdin, &_tmpstr[t], 0);
    RxStck[t] = &_tmpstr[t];
    RxStckTop = t;
    RX_NEXT();
  }
  RX_CASE(LINEIN) : {
    int32_t t = PushIndex();
    Lread(stdin, &_tmpstr[t], 0);
    RxStck[t] = &_tmpstr[t];
    RxStckTop = t;
    RX_NEXT();
  }

// Comparison and logical results: the 32-bit integer 0 or 1, into the target (three-operand
// form, s[0] target, s[1] and s[2] the operands) or into the temporary of index top-1.
#define RX_SET01(opname, result) \
  RX_CASE(opname) : { \
    Lstr **s = &RxStck[RxStckTop - 2]; \
    const int32_t r = (result) ? 1 : 0; \
    Licpy(s[0], r); \
    RxStckTop -= 2; \
    RX_TAIL(); \
  }
#define RX_SET01_IP(opname, result) \
  RX_CASE(opname) : { \
    const int32_t i = RxStckTop - 1; \
    Lstr **s = &RxStck[i - 1]; \
    const int32_t r = (result) ? 1 : 0; \
    Licpy(&_tmpstr[i], r); \
    RxStck[i] = &_tmpstr[i]; \
    RxStckTop = i; \
    RX_TAIL(); \
  }
// The twelve comparisons: opcode name, the comparing function and the test of its result.
// clang-format off
#define RX_COMPARISONS(X)                                       \
  X(EQ, Compare, == 0) X(NE, Compare, != 0)                     \
  X(GT, Compare, > 0) X(GE, Compare, >= 0)                      \
  X(LT, Compare, < 0) X(LE, Compare, <= 0)                      \
  X(SEQ, Lstrcmp, == 0) X(SNE, Lstrcmp, != 0)                   \
  X(SGT, Lstrcmp, > 0) X(SGE, Lstrcmp, >= 0)                    \
  X(SLT, Lstrcmp, < 0) X(SLE, Lstrcmp, <= 0)
// clang-format on
#define RX_SET01_ROW(name, fn, test) RX_SET01(name, fn(s[1], s[2]) test)
  RX_COMPARISONS(RX_SET01_ROW)
#undef RX_SET01_ROW
  RX_SET01_IP(EQ_IP, Compare(s[1], s[2]) == 0)
  RX_SET01_IP(NE_IP, Compare(s[1], s[2]) != 0)
  RX_SET01_IP(SEQ_IP, Lstrcmp(s[1], s[2]) == 0)
  RX_SET01_IP(SNE_IP, Lstrcmp(s[1], s[2]) != 0)
  RX_SET01_IP(GT_IP, Compare(s[1], s[2]) > 0)
  RX_SET01_IP(GE_IP, Compare(s[1], s[2]) >= 0)
  RX_SET01_IP(LT_IP, Compare(s[1], s[2]) < 0)
  RX_SET01_IP(LE_IP, Compare(s[1], s[2]) <= 0)
// A condition's comparison and its JF in one: the 0 or 1 goes into the target for the trace,
// then all three entries are popped and the jump is taken when it is 0.
#define RX_JFCMP(opname, result) \
  RX_CASE(opname) : { \
    Lstr **s = &RxStck[RxStckTop - 2]; \
    const int32_t r = (result) ? 1 : 0; \
    Licpy(s[0], r); \
    RxStckTop -= 2; \
    const RxWord to = *cip++; \
    if (trace) { \
      Rxcip = cip; \
      TraceInstruction(static_cast<int>(*cip & 0xFF)); \
    } \
    cip++; \
    RxStckTop--; \
    if (!r) cip = reinterpret_cast<RxWord *>(Rxcodestart + to); \
    RX_NEXT(); \
  }
#define RX_JFCMP_ROW(name, fn, test) RX_JFCMP(JF##name, fn(s[1], s[2]) test)
  RX_COMPARISONS(RX_JFCMP_ROW)
#undef RX_JFCMP_ROW
#undef RX_JFCMP
#undef RX_COMPARISONS
  // Both operands of a logical operator are always converted (and checked).
  RX_SET01(AND, Lbool(s[1]) & Lbool(s[2]))
  RX_SET01(OR, Lbool(s[1]) | Lbool(s[2]))
  RX_SET01(XOR, Lbool(s[1]) ^ Lbool(s[2]))
#undef RX_SET01
#undef RX_SET01_IP

  RX_CASE(NOT) : {
    Lstr **s = &RxStck[RxStckTop - 1];
    int b = Lbool(s[1]);
    Licpy(s[0], 1 - b);
    RxStckTop--;
    RX_TAIL();
  }
  RX_CASE(CONCAT) : Concat(false);
  RX_TAIL();
  RX_CASE(BCONCAT) : Concat(true);
  RX_TAIL();
  RX_CASE(CATTO) : Append(false);
  RX_TAIL();
  RX_CASE(BCATTO) : Append(true);
  RX_TAIL();
  RX_CASE(NEG) : {
    Lstr **s = &RxStck[RxStckTop - 1];
    Lneg(s[0], s[1]);
    RxStckTop--;
    RX_TAIL();
  }
  RX_CASE(INC) : RX_CASE(DEC) : if (op == OP_INC) Linc(RxStck[RxStckTop]);
  else Ldec(RxStck[RxStckTop]);
  if (trace) TraceInstruction(static_cast<int>(*cip & 0xFF));
  RxStckTop--;
  cip++;
  RX_NEXT();

#define RX_ARITH(opname, fn) \
  RX_CASE(opname) : { \
    Lstr **s = &RxStck[RxStckTop - 2]; \
    fn(s[0], s[1], s[2]); \
    RxStckTop -= 2; \
    RX_TAIL(); \
  }
// + - * and // of two values in integer form (counters, sums) stay inline, in 64 bits as the
// value library computes them; the rest, and a zero divisor (error 42), is the call.
#define RX_ARITH_INT(opname, fn, oper, divides) \
  RX_CASE(opname) : { \
    Lstr **s = &RxStck[RxStckTop - 2]; \
    if (s[1]->type == LINTEGER && s[2]->type == LINTEGER && (!(divides) || IntOf(s[2]) != 0)) \
      Lstorewide(s[0], int64_t{IntOf(s[1])} oper int64_t{IntOf(s[2])}); \
    else \
      fn(s[0], s[1], s[2]); \
    RxStckTop -= 2; \
    RX_TAIL(); \
  }
  RX_ARITH_INT(ADD, Ladd, +, false)
  RX_ARITH_INT(SUB, Lsub, -, false)
  RX_ARITH_INT(MUL, Lmult, *, false)
  RX_ARITH_INT(MOD, Lmod, %, true)
#undef RX_ARITH_INT
  RX_ARITH(DIV, Ldiv)
  RX_ARITH(IDIV, Lintdiv)
  RX_ARITH(POW, Lexpose)
#undef RX_ARITH

badop:
  Rxcip = cip - 1;
  std::fflush(stdout);
  std::fprintf(stderr, "Opcode found=%ld (0x%02lX)\n", static_cast<long>(op),
               static_cast<unsigned long>(op));
  Lraise(49, 0);
#undef RX_TAIL
#undef RX_NEXT
#undef RX_CASE
}

// Back at the trap point after a condition trap: the INTERPRET strings between the trap and
// its routine end, and the routine's stack is back at its base.
void ResumeAtTrap() {
  RxWord *label = Rxcip;
  while (RxStringFrame(_Proc[_rx_proc].calltype)) RxEndInterpret(false);
  Rxcip = label;
  RxStckTop = _Proc[_rx_proc].stackbase;
}

}  // namespace

int RxInterpret() {
  RxReturnCode = 0;
  ProcFrame &f = _Proc[_rx_proc];
  Rx_id = f.id;
  VarScope = f.scope;
  Rxcodestart = _code->buf;
  Rxcip = reinterpret_cast<RxWord *>(Rxcodestart + f.retpos);
  f.rettop = RxStckTop;
  _trace = RxTraceOn(f.trace);
  RxCondActive = 0;
  // While the loop runs: the interrupt raises HALT, and Rxcodestart locates the clause of
  // reports and traps; outside it (an error before or after the run) no clause is current.
  struct Running {
    Running() { RxHaltInstall(); }
    ~Running() {
      RxHaltIgnore();
      Rxcodestart = nullptr;
      Rxcip = nullptr;
    }
  } running;
  for (;;) {
    try {
      if (RunLoop()) break;
    } catch (const RxJump &jump) {
      if (jump.code != JUMP_TRAP) throw;
      ResumeAtTrap();
    }
  }
  return RxReturnCode;
}
