// The value record Lstr and its basic operations: sizing, copy, append, compare, substring,
// case tables and the error hook. Number recognition and the text of numbers are in number.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// A value: a byte string, or a 32-bit integer (type 1) or a double (type 2) held in the buffer.
// A record whose fields are all zero is a valid empty string. The buffer is always maxlen + 1
// bytes long and maxlen is always of the form 16n - 1.
struct Lstr {
  char* buf;  // owned heap buffer (malloc), null when there is none yet
  uint32_t len;  // bytes in use: text length, 4 for an integer, 8 for a real
  uint32_t maxlen;  // capacity; the buffer holds maxlen + 1 bytes
  int16_t type;  // LSTRING, LINTEGER or LREAL
};

enum : int16_t { LSTRING = 0, LINTEGER = 1, LREAL = 2 };

// The largest capacity a value may have. The real-mode build (QUILL16) keeps every value within
// one 64 KB segment; elsewhere a length must stay a positive 32-bit whole number, since LENGTH,
// positions and counts are 32-bit. Beyond the limit an operation raises error 5.0.
#ifdef QUILL16
inline constexpr uint64_t LMAXLEN = 65519;
#else
inline constexpr uint64_t LMAXLEN = 0x7FFFFFFFu;
#endif

// Error hook: error number, sub-number, and one value per insert marker of the message, in order.
// It never returns to its caller: the interpreter's hook throws, the default (Lstderr) exits.
// Because it may throw, every operation of the library releases what it holds before raising
// or holds it in an owner that does (Ltemp).
using LerrorFn = void (*)(int errn, int subno, const Lstr* const* inserts, int ninserts);
extern LerrorFn Lerror;

// Calls the hook; if a hook ever returns, the process aborts rather than continue past an error.
[[noreturn]] void Lraise(int errn, int subno, std::initializer_list<const Lstr*> inserts = {});
[[noreturn]] void Lraisev(int errn, int subno, const Lstr* const* inserts, int ninserts);

// Case tables: identity except a-z <-> A-Z; bytes 128-255 are never folded.
extern unsigned char l2u[256];
extern unsigned char u2l[256];
extern const char clower[];  // "abcdefghijklmnopqrstuvwxyz"
extern const char cUPPER[];  // "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
extern const char cdigits[];  // "0123456789"
extern const char chex[];  // "0123456789ABCDEFabcdef"
extern const char crxsymb[];  // "@#$_.?!"

// Blank: bytes 9 to 13 and 32.
inline bool Lisblank(unsigned char c) { return c == ' ' || (c >= 9 && c <= 13); }

// Sets the hook (null: Lstderr), builds the case tables, starts the elapsed-time clock.
void Linit(LerrorFn hook);

// Heap records: Lalloc gives a zeroed record (error 5.0 when the heap is exhausted); _Lfree
// releases its buffer and the record. Records embedded in other structures use Lfreebuf.
Lstr* Lalloc();
void _Lfree(Lstr* s);
void Lfreebuf(Lstr* s);  // frees the buffer only; the record becomes the zeroed empty string

// Owner of a temporary value: frees its buffer when it goes out of scope, also when an error
// unwinds. Use it for every temporary a library operation needs.
struct Ltemp {
  Lstr s{};
  Ltemp() = default;
  Ltemp(const Ltemp&) = delete;
  Ltemp& operator=(const Ltemp&) = delete;
  ~Ltemp() { Lfreebuf(&s); }
  operator Lstr*() { return &s; }
  Lstr* get() { return &s; }
  Lstr* operator->() { return &s; }
};

// Sizing: ensures capacity for n bytes (n OR 15), keeping contents, len and type; never shrinks.
// n is computed by callers in 64 bits; n beyond LMAXLEN or a failed allocation is error 5.0.
void LfxGrow(Lstr* s, uint64_t n);
// As LfxGrow, for a buffer that is not a value and may outgrow one: up to limit bytes.
void LfxGrowTo(Lstr* s, uint64_t n, uint64_t limit);
inline void Lfx(Lstr* s, uint64_t n) {
  if (s->buf && s->maxlen >= n) return;  // the common case stays inline at every caller
  LfxGrow(s, n);
}

// The first and the last sizeof(W) bytes of n (sizeof(W) <= n <= 2 * sizeof(W)): two loads
// that may overlap each other cover all n, never past either end.
template <typename W>
inline void LcopyEnds(char* to, const char* from, size_t n) {
  W a, b;
  __builtin_memcpy(&a, from, sizeof(W));
  __builtin_memcpy(&b, from + n - sizeof(W), sizeof(W));
  __builtin_memcpy(to, &a, sizeof(W));
  __builtin_memcpy(to + n - sizeof(W), &b, sizeof(W));
}

// Copies n bytes between buffers that do not overlap. Values are mostly short: up to 16 bytes
// are moved inline.
inline void Lcopybytes(char* to, const char* from, size_t n) {
  if (n > 16) {
    __builtin_memcpy(to, from, n);
  } else if (n >= 8) {
    LcopyEnds<uint64_t>(to, from, n);
  } else if (n >= 4) {
    LcopyEnds<uint32_t>(to, from, n);
  } else if (n > 0) {
    const char a = from[0], b = from[n / 2], c = from[n - 1];
    to[0] = a;
    to[n / 2] = b;
    to[n - 1] = c;
  }
}

// Every operation below writes only into the record passed first. A number operand is never
// converted in place: its string form is taken into a local buffer and the operand is untouched.
// Inline: every comparison and loop step stores its integer result through it.
inline void Licpy(Lstr* s, int32_t i) {
  if (!s->buf) LfxGrow(s, 15);
  __builtin_memcpy(s->buf, &i, sizeof i);
  s->len = 4;
  s->type = LINTEGER;
}
void Lrcpy(Lstr* s, double d);
void Lscpy(Lstr* s, const char* text);  // null: the empty string
void Lcat(Lstr* s, const char* text);  // null: nothing; the target takes string form
int Lcmp(const Lstr* s, const char* text);
void LstrcpyAny(Lstr* target, const Lstr* source);
// A copy of source's value and type in target. Inline for a short value into a buffer that
// holds it, the usual assignment.
inline void Lstrcpy(Lstr* target, const Lstr* source) {
  const uint32_t n = source->len;
  if (n - 1 < 16 && target != source && target->buf && target->maxlen >= n) {
    Lcopybytes(target->buf, source->buf, n);
    target->len = n;
    target->type = source->type;
    return;
  }
  LstrcpyAny(target, source);
}
void Lstrcat(Lstr* target, const Lstr* source);
// The eight bytes at p as one word, the first byte most significant: words compare as their
// bytes do, taken unsigned. The caller makes sure eight bytes are there to read.
inline uint64_t Lword(const char* p) {
  uint64_t w;
  __builtin_memcpy(&w, p, 8);
  return __builtin_bswap64(w);
}

// Bytes, then length, then type: the order of the trees. Inline because every tree search
// runs it at each level; keys are mostly short, so eight bytes are compared at a time.
inline int _Lstrcmp(const Lstr* a, const Lstr* b) {
  uint32_t n = a->len < b->len ? a->len : b->len;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(a->buf);
  const unsigned char* q = reinterpret_cast<const unsigned char*>(b->buf);
  uint32_t i = 0;
  if (n <= 8 && a->maxlen >= 7 && b->maxlen >= 7) {
    // Short keys: both buffers hold at least eight bytes, so one masked word compares them.
    if (n) {
      uint64_t x = Lword(a->buf) >> (64 - 8 * n), y = Lword(b->buf) >> (64 - 8 * n);
      if (x != y) return x < y ? -1 : 1;
    }
    i = n;
  }
  for (; i + 8 <= n; i += 8) {
    uint64_t x, y;
    __builtin_memcpy(&x, p + i, 8);
    __builtin_memcpy(&y, q + i, 8);
    if (x != y) {
      x = __builtin_bswap64(x);  // most significant byte first: unsigned byte order
      y = __builtin_bswap64(y);
      return x < y ? -1 : 1;
    }
  }
  for (; i < n; i++)
    if (p[i] != q[i]) return p[i] < q[i] ? -1 : 1;
  if (a->len != b->len) return a->len < b->len ? -1 : 1;
  if (a->type != b->type) return a->type < b->type ? -1 : 1;
  return 0;
}
int Lstrcmp(const Lstr* a, const Lstr* b);  // string forms: bytes, then length
void Lstrset(Lstr* s, uint64_t n, char byte);
void _Lsubstr(Lstr* target, const Lstr* source, uint32_t start, uint32_t length);

// Byte-counted copy and append (the text may hold NUL bytes); the result is a string.
void Lbcpy(Lstr* s, const char* bytes, uint64_t n);
void Lbcat(Lstr* s, const char* bytes, uint64_t n);

// Read-only text of any value: a string's own bytes, or the string form of a number written
// into the view's own small buffer. The view is valid while the value is unchanged.
struct Lview {
  const char* p;
  uint32_t n;
  char tmp[48];
  explicit Lview(const Lstr* v) {
    if (v->type == LSTRING) {  // a string is read where it lies; a number gets its text
      p = v->buf ? v->buf : "";
      n = v->len;
    } else {
      number(v);
    }
  }
  Lview(const Lview&) = delete;
  Lview& operator=(const Lview&) = delete;

 private:
  void number(const Lstr* v);
};
