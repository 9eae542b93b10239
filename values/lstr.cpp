// The value record: sizing, copying, appending, comparing and substrings; case tables; the hook.
#include "values/lstr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "values/datetime.h"
#include "values/errors.h"
#include "values/number.h"
#include "values/recpool.h"

LerrorFn Lerror = Lstderr;

unsigned char l2u[256];
unsigned char u2l[256];
const char clower[] = "abcdefghijklmnopqrstuvwxyz";
const char cUPPER[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char cdigits[] = "0123456789";
const char chex[] = "0123456789ABCDEFabcdef";
const char crxsymb[] = "@#$_.?!";

static bool tablesBuilt = [] {
  for (int i = 0; i < 256; i++) l2u[i] = u2l[i] = (unsigned char)i;
  for (int i = 0; i < 26; i++) {
    l2u[(unsigned char)clower[i]] = (unsigned char)cUPPER[i];
    u2l[(unsigned char)cUPPER[i]] = (unsigned char)clower[i];
  }
  return true;
}();

void Linit(LerrorFn hook) {
  Lerror = hook ? hook : Lstderr;
  (void)tablesBuilt;
  _Ltimeinit();
}

void Lraisev(int errn, int subno, const Lstr* const* inserts, int ninserts) {
  (Lerror ? Lerror : Lstderr)(errn, subno, inserts, ninserts);
  std::abort();  // a hook must not return into the operation that failed
}

void Lraise(int errn, int subno, std::initializer_list<const Lstr*> inserts) {
  Lraisev(errn, subno, inserts.begin(), (int)inserts.size());
}

Lstr* Lalloc() {
  Lstr* s = (Lstr*)std::calloc(1, sizeof(Lstr));
  if (!s) Lraise(5, 0);
  return s;
}

// Buffers of the smallest capacity (15) hold most values, the elements of large stems among
// them: they come from a pool of 16-byte records, without the heap's own header. A buffer's
// capacity tells where it came from.
namespace {
constexpr uint32_t kSmall = 15;
constinit RecordPool smallbufs(kSmall + 1, 8);

void freeBuffer(char* buf, uint32_t maxlen) {
  if (!buf) return;
  if (maxlen == kSmall)
    smallbufs.Give(buf);
  else
    std::free(buf);
}

// A buffer of capacity cap holding the old buffer's bytes (old is given back), or null.
char* regrow(char* old, uint32_t oldmax, uint64_t cap) {
  if (!old && cap == kSmall) {
    try {
      return static_cast<char*>(smallbufs.Take());
    } catch (const std::bad_alloc&) { return nullptr; }
  }
  if (old && oldmax == kSmall) {
    char* nb = (char*)std::malloc((size_t)cap + 1);
    if (nb) {
      std::memcpy(nb, old, kSmall + 1);
      smallbufs.Give(old);
    }
    return nb;
  }
  return (char*)std::realloc(old, (size_t)cap + 1);
}
}  // namespace

void Lfreebuf(Lstr* s) {
  freeBuffer(s->buf, s->maxlen);
  *s = Lstr{};
}

void _Lfree(Lstr* s) {
  if (!s) return;
  freeBuffer(s->buf, s->maxlen);
  std::free(s);
}

void LfxGrow(Lstr* s, uint64_t n) { LfxGrowTo(s, n, LMAXLEN); }

void LfxGrowTo(Lstr* s, uint64_t n, uint64_t limit) {
  if (s->buf && s->maxlen >= n) return;
  uint64_t cap = n | 15;
  if (cap > limit || cap > UINT32_MAX) Lraise(5, 0);
  char* nb = regrow(s->buf, s->maxlen, cap);
  if (!nb) Lraise(5, 0);  // the old buffer, if any, is still owned by the record
  if (!s->buf) {
    s->len = 0;
    s->type = LSTRING;
  }
  s->buf = nb;
  s->maxlen = (uint32_t)cap;
}

void Lrcpy(Lstr* s, double d) {
  if (!s->buf) Lfx(s, 15);
  std::memcpy(s->buf, &d, sizeof d);
  s->len = 8;
  s->type = LREAL;
}

void Lbcpy(Lstr* s, const char* bytes, uint64_t n) {
  Lfx(s, n);
  if (n) std::memmove(s->buf, bytes, (size_t)n);
  s->len = (uint32_t)n;
  s->type = LSTRING;
}

// The target becomes a string in place (it is the result, so its form may change).
static void toStringForm(Lstr* s) {
  if (s->type != LSTRING) L2str(s);
}

void Lbcat(Lstr* s, const char* bytes, uint64_t n) {
  toStringForm(s);
  uint64_t need = (uint64_t)s->len + n;
  uintptr_t b = (uintptr_t)bytes, lo = (uintptr_t)s->buf;
  if (s->buf && b >= lo && b <= lo + s->maxlen) {
    // appending part of itself: the buffer may move
    size_t off = (size_t)(bytes - s->buf);
    Lfx(s, need);
    std::memmove(s->buf + s->len, s->buf + off, (size_t)n);
  } else {
    Lfx(s, need);
    if (n) std::memcpy(s->buf + s->len, bytes, (size_t)n);
  }
  s->len = (uint32_t)need;
  s->buf[s->len] = '\0';
}

void Lscpy(Lstr* s, const char* text) {
  if (!text) {
    if (!s->buf) Lfx(s, 15);
    s->len = 0;
    s->type = LSTRING;
    return;
  }
  Lbcpy(s, text, std::strlen(text));
}

void Lcat(Lstr* s, const char* text) {
  if (!text) return;
  if (s->len == 0) {
    Lscpy(s, text);
    return;
  }
  Lbcat(s, text, std::strlen(text));
}

static int cmpBytes(const char* a, uint32_t na, const char* b, uint32_t nb) {
  uint32_t n = na < nb ? na : nb;
  int c = n ? std::memcmp(a, b, n) : 0;  // memcmp compares unsigned bytes
  if (c) return c < 0 ? -1 : 1;
  if (na != nb) return na < nb ? -1 : 1;
  return 0;
}

int Lcmp(const Lstr* s, const char* text) {
  Lview v(s);
  if (!text) text = "";
  return cmpBytes(v.p, v.n, text, (uint32_t)std::strlen(text));
}

void LstrcpyAny(Lstr* target, const Lstr* source) {
  if (target == source) return;
  if (source->len == 0) {
    Lscpy(target, nullptr);
    return;
  }
  Lfx(target, source->len);
  Lcopybytes(target->buf, source->buf, source->len);
  target->len = source->len;
  target->type = source->type;
}

void Lstrcat(Lstr* target, const Lstr* source) {
  if (source->len == 0) return;
  if (target->len == 0) {
    Lstrcpy(target, source);
    return;
  }
  if (target == source) {
    toStringForm(target);
    Lbcat(target, target->buf, target->len);
    return;
  }
  Lview v(source);
  Lbcat(target, v.p, v.n);
}

int Lstrcmp(const Lstr* a, const Lstr* b) {
  Lview va(a), vb(b);
  return cmpBytes(va.p, va.n, vb.p, vb.n);
}

void Lstrset(Lstr* s, uint64_t n, char byte) {
  Lfx(s, n);
  if (n) std::memset(s->buf, byte, (size_t)n);
  s->len = (uint32_t)n;
  s->type = LSTRING;
}

void _Lsubstr(Lstr* target, const Lstr* source, uint32_t start, uint32_t length) {
  Lview v(source);
  if (start == 0 || start - 1 >= v.n) {
    Lscpy(target, nullptr);
    return;
  }
  uint32_t p = start - 1;
  uint32_t rest = v.n - p;
  if (length == 0 || length > rest) length = rest;
  // With target == source the bytes move down within a buffer already large enough.
  Lbcpy(target, v.p + p, length);
}

namespace {
// The last whole number written out by a view, with its text: a loop's counter is often read as
// text twice in one pass (joined to a name, then padded or searched), and the second is a copy.
// Whole numbers below a hundred never come here, so the empty entry for 0 is never matched; the
// number after the last one is the last text counted up.
struct IntText {
  int32_t i;
  uint32_t n;
  char text[16];  // the longest, "-2147483648", and its terminator fit
};
thread_local IntText lastIntText = {0, 0, {}};
}  // namespace

void Lview::number(const Lstr* v) {
  if (v->type == LINTEGER) {
    int32_t i;
    std::memcpy(&i, v->buf, sizeof i);
    if ((uint32_t)i < 10u) {  // one digit, the usual pad, count or flag: no conversion
      tmp[0] = (char)('0' + i);
      tmp[1] = '\0';
      n = 1;
    } else if ((uint32_t)i < 100u) {  // two: a width, a column or a short literal such as '99'
      tmp[0] = (char)('0' + i / 10);
      tmp[1] = (char)('0' + i % 10);
      tmp[2] = '\0';
      n = 2;
    } else if (i == lastIntText.i) {
      std::memcpy(tmp, lastIntText.text, sizeof lastIntText.text);
      n = lastIntText.n;
    } else if (i > 100 && i - 1 == lastIntText.i) {
      // The next number (a loop's counter): the last text counted up by one in its digits,
      // unless every digit is a nine and the number gets one more.
      IntText& last = lastIntText;
      uint32_t k = last.n;
      while (k > 0 && last.text[k - 1] == '9') last.text[--k] = '0';
      if (k > 0) {
        last.text[k - 1]++;
        last.i = i;
        std::memcpy(tmp, last.text, sizeof last.text);
        n = last.n;
      } else {
        n = (uint32_t)Lint2text(i, tmp);
        last.i = i;
        last.n = n;
        std::memcpy(last.text, tmp, sizeof last.text);
      }
    } else {
      n = (uint32_t)Lint2text(i, tmp);
      lastIntText.i = i;
      lastIntText.n = n;
      std::memcpy(lastIntText.text, tmp, sizeof lastIntText.text);
    }
  } else {
    double d;
    std::memcpy(&d, v->buf, sizeof d);
    n = (uint32_t)Lreal2text(d, tmp);
  }
  p = tmp;
}
