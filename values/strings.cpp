// String and word operations (SUBSTR, RIGHT, CENTER, JUSTIFY, COPIES, TRANSLATE, STRIP, SPACE,
// DELSTR, OVERLAY, INSERT, LASTPOS, COUNTSTR, CHANGESTR, ABBREV and the word family).
// POS/INDEX live with the arithmetic; LEFT is SUBSTR from position 1.
#include "values/strings.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "values/number.h"

namespace {

const unsigned char kNoBytes[1] = {0};

// 1-based start position below 1 counts as 1; the result is the 0-based offset.
uint64_t offset_of(int32_t start) { return start > 1 ? uint64_t(start) - 1 : 0; }

size_t skip_blanks(const LText& t, size_t i) {
  while (i < t.n && Lisblank(t[i])) i++;
  return i;
}

size_t skip_word(const LText& t, size_t i) {
  while (i < t.n && !Lisblank(t[i])) i++;
  return i;
}

// Offsets of the first byte of word n (1-based) and one past its last byte.
bool find_word(const LText& t, int64_t n, size_t& from, size_t& to) {
  if (n < 1) return false;
  for (size_t i = skip_blanks(t, 0); i < t.n; i = skip_blanks(t, i)) {
    size_t end = skip_word(t, i);
    if (--n == 0) {
      from = i;
      to = end;
      return true;
    }
    i = end;
  }
  return false;
}

// Copies n bytes of src, then pad bytes up to width; returns the byte after the last written.
unsigned char* put_padded(unsigned char* out, const unsigned char* src, size_t n, size_t width,
                          unsigned char pad) {
  size_t take = std::min(n, width);
  if (take) std::memcpy(out, src, take);
  if (width > take) std::memset(out + take, pad, width - take);
  return out + width;
}

}  // namespace

LText::LText(const Lstr* v, const Lstr* result) : view(v) {
  p = reinterpret_cast<const unsigned char*>(view.p);
  n = view.n;
  if (v == result && v->type == LSTRING && n > 0) {
    // Number operands are already read into the view's own buffer; strings are copied.
    Lbcpy(own, view.p, n);
    p = reinterpret_cast<const unsigned char*>(own->buf);
  }
  if (!p) p = kNoBytes;
}

unsigned char* Lreserve(Lstr* r, uint64_t n) {
  Lfx(r, n);
  r->len = 0;
  r->type = LSTRING;
  return reinterpret_cast<unsigned char*>(r->buf);
}

void Lsetlen(Lstr* r, uint64_t n) {
  r->len = uint32_t(n);
  r->type = LSTRING;
}

void Lsetbytes(Lstr* r, const unsigned char* p, uint64_t n) {
  uintptr_t at = reinterpret_cast<uintptr_t>(p), own = reinterpret_cast<uintptr_t>(r->buf);
  if (n && r->buf && at >= own && at <= own + r->maxlen) {
    // A part of r itself: the buffer is big enough already and must not move.
    std::memmove(r->buf, p, n);
    return Lsetlen(r, n);
  }
  unsigned char* out = Lreserve(r, n);
  Lcopybytes(reinterpret_cast<char*>(out), reinterpret_cast<const char*>(p), n);
  Lsetlen(r, n);
}

void Lsubstr(Lstr* r, const Lstr* s, int32_t start, int32_t length, unsigned char pad) {
  LText t(s, r);
  uint64_t p = offset_of(start);
  if (length < 0) {
    if (p >= t.n) return Lsetbytes(r, t.p, 0);
    return Lsetbytes(r, t.p + p, t.n - p);
  }
  unsigned char* out = Lreserve(r, uint64_t(length));
  size_t have = p < t.n ? t.n - p : 0;
  put_padded(out, t.p + std::min<uint64_t>(p, t.n), have, size_t(length), pad);
  Lsetlen(r, size_t(length));
}

void Lright(Lstr* r, const Lstr* s, int32_t length, unsigned char pad) {
  LText t(s, r);
  if (length <= 0) return Lsetbytes(r, t.p, 0);
  size_t want = size_t(length);
  if (t.n >= want) return Lsetbytes(r, t.p + (t.n - want), want);
  unsigned char* out = Lreserve(r, want);
  std::memset(out, pad, want - t.n);
  std::memcpy(out + (want - t.n), t.p, t.n);
  Lsetlen(r, want);
}

void Lcenter(Lstr* r, const Lstr* s, int32_t length, unsigned char pad) {
  LText t(s, r);
  if (length <= 0) return Lsetbytes(r, t.p, 0);
  size_t want = size_t(length);
  if (t.n >= want) return Lsetbytes(r, t.p + (t.n - want) / 2, want);
  unsigned char* out = Lreserve(r, want);
  std::memset(out, pad, want);
  std::memcpy(out + (want - t.n) / 2, t.p, t.n);
  Lsetlen(r, want);
}

void Ljustify(Lstr* r, const Lstr* s, int32_t length, unsigned char pad) {
  LText src(s, r);
  // t: the words of s separated by single blanks, and the number of gaps between them.
  std::string t;
  size_t gaps = 0;
  for (size_t i = skip_blanks(src, 0); i < src.n; i = skip_blanks(src, i)) {
    if (!t.empty()) {
      t.push_back(' ');
      gaps++;
    }
    size_t end = skip_word(src, i);
    t.append(reinterpret_cast<const char*>(src.p + i), end - i);
    i = end;
  }
  if (length <= 0) return Lsetbytes(r, src.p, 0);
  size_t want = size_t(length);
  unsigned char* out = Lreserve(r, want);
  if (t.size() >= want || gaps == 0) {
    size_t take = std::min(t.size(), want);
    for (size_t i = 0; i < take; i++) out[i] = (t[i] == ' ') ? pad : (unsigned char)t[i];
    if (want > take) std::memset(out + take, pad, want - take);
    Lsetlen(r, want);
    return;
  }
  size_t spread = want - (t.size() - gaps);  // pad bytes shared out over the gaps
  size_t each = spread / gaps;
  size_t extra = spread % gaps;
  // The gaps that get one byte more are spaced evenly by a single-precision step.
  float step = float(gaps + 1) / float(extra + 1);
  float mark = step;
  size_t o = 0, gap = 0;
  for (size_t i = 0; i < t.size(); i++) {
    if (t[i] != ' ') {
      out[o++] = (unsigned char)t[i];
      continue;
    }
    gap++;
    size_t width = each;
    // Single precision drifts over many gaps; once as many extra bytes remain as gaps, every
    // remaining gap takes one, so the text always reaches the length asked for.
    if (extra > 0 && (float(gap) >= float(int64_t(mark)) || extra > gaps - gap)) {
      width++;
      mark += step;
      extra--;
    }
    std::memset(out + o, pad, width);
    o += width;
  }
  Lsetlen(r, o);
}

void Lreverse(Lstr* v) {
  if (v->type != 0) L2str(v);  // the record is the result: turning it into text is its change
  if (v->len > 1) std::reverse(v->buf, v->buf + v->len);
}

void Lcopies(Lstr* r, const Lstr* s, int32_t n) {
  if (n == 1 && s->type != 0) {
    if (r != s) Lstrcpy(r, s);
    return;
  }
  LText t(s, r);
  if (n <= 0 || t.n == 0) return Lsetbytes(r, t.p, 0);
  uint64_t total = uint64_t(n) * t.n;
  unsigned char* out = Lreserve(r, total);
  std::memcpy(out, t.p, t.n);
  // Doubling: the part built so far is appended to itself until the count is reached.
  uint64_t done = t.n;
  while (done < total) {
    uint64_t chunk = std::min(done, total - done);
    std::memcpy(out + done, out, chunk);
    done += chunk;
  }
  Lsetlen(r, total);
}

int32_t Lcompare(const Lstr* a, const Lstr* b, unsigned char pad) {
  LText x(a), y(b);
  size_t longest = std::max(x.n, y.n);
  for (size_t i = 0; i < longest; i++) {
    unsigned char cx = i < x.n ? x[i] : pad;
    unsigned char cy = i < y.n ? y[i] : pad;
    if (cx != cy) return int32_t(i + 1);
  }
  return 0;
}

int32_t Lverify(const Lstr* s, const Lstr* ref, int match, int32_t start) {
  LText t(s), set(ref);
  bool in[256] = {};
  for (size_t i = 0; i < set.n; i++) in[set[i]] = true;
  bool want = match != 0;
  for (size_t i = offset_of(start); i < t.n; i++)
    if (in[t[i]] == want) return int32_t(i + 1);
  return 0;
}

namespace {

// Every byte in order: the translation that changes nothing.
struct ByteIdentity {
  unsigned char b[256];
  constexpr ByteIdentity() : b() {
    for (int i = 0; i < 256; i++) b[i] = (unsigned char)i;
  }
};
constexpr ByteIdentity kIdentity;

}  // namespace

void Ltranslate(Lstr* r, const Lstr* s, const Lstr* tableo, const Lstr* tablei, unsigned char pad) {
  unsigned char map[256];
  std::memcpy(map, kIdentity.b, sizeof map);
  {
    // Both tables are read completely before the result is touched.
    const Lstr none{};
    LText out(tableo ? tableo : &none), in(tablei ? tablei : &none);
    if (tablei) {
      // From the last byte to the first, so the first occurrence of a byte wins.
      for (size_t i = in.n; i-- > 0;) map[in[i]] = (tableo && i < out.n) ? out[i] : pad;
    } else if (tableo) {
      for (size_t i = 0; i < 256; i++) map[i] = i < out.n ? out[i] : pad;
    }
  }
  LText t(s, r);
  unsigned char* dst = Lreserve(r, t.n);
  for (size_t i = 0; i < t.n; i++) dst[i] = map[t[i]];
  Lsetlen(r, t.n);
}

void Lstrip(Lstr* r, const Lstr* s, unsigned char option, unsigned char byte) {
  LText t(s, r);
  size_t from = 0, to = t.n;
  option = l2u[option];
  if (option == 'B' || option == 'L')
    while (from < to && t[from] == byte) from++;
  if (option == 'B' || option == 'T')
    while (to > from && t[to - 1] == byte) to--;
  if (from == 0 && to == t.n) {
    // Nothing stripped: the value is copied in its own form (a number stays a number).
    if (r != s) Lstrcpy(r, s);
    return;
  }
  Lsetbytes(r, t.p + from, to - from);
}

void Lspace(Lstr* r, const Lstr* s, int32_t n, unsigned char pad) {
  if (s->type != 0) {  // a number has no blanks
    if (r != s) Lstrcpy(r, s);
    return;
  }
  LText t(s, r);
  uint64_t gap = n > 0 ? uint64_t(n) : 0;
  uint64_t chars = 0, words = 0;
  for (size_t i = skip_blanks(t, 0); i < t.n; i = skip_blanks(t, i)) {
    size_t end = skip_word(t, i);
    chars += end - i;
    words++;
    i = end;
  }
  uint64_t total = chars + (words ? (words - 1) * gap : 0);
  unsigned char* out = Lreserve(r, total);
  uint64_t o = 0;
  for (size_t i = skip_blanks(t, 0); i < t.n; i = skip_blanks(t, i)) {
    if (o) {
      std::memset(out + o, pad, gap);
      o += gap;
    }
    size_t end = skip_word(t, i);
    std::memcpy(out + o, t.p + i, end - i);
    o += end - i;
    i = end;
  }
  Lsetlen(r, total);
}

void Ldelstr(Lstr* r, const Lstr* s, int32_t start, int32_t length) {
  LText t(s, r);
  uint64_t p = offset_of(start);
  if (p >= t.n || length == 0) {
    if (r != s) Lstrcpy(r, s);
    return;
  }
  if (length < 0) return Lsetbytes(r, t.p, p);
  uint64_t after = p + uint64_t(length);
  uint64_t keep = after < t.n ? t.n - after : 0;
  unsigned char* out = Lreserve(r, p + keep);
  std::memcpy(out, t.p, p);
  if (keep) std::memcpy(out + p, t.p + after, keep);
  Lsetlen(r, p + keep);
}

void Loverlay(Lstr* r, const Lstr* nw, const Lstr* target, int32_t start, int32_t length,
              unsigned char pad) {
  LText t(target, r), w(nw, r);
  uint64_t p = offset_of(start);
  uint64_t width = length < 0 ? w.n : uint64_t(length);
  if (width == 0) {
    if (r != target) Lstrcpy(r, target);
    return;
  }
  uint64_t end = p + width;
  uint64_t total = std::max<uint64_t>(t.n, end);
  unsigned char* out = Lreserve(r, total);
  put_padded(out, t.p, t.n, p, pad);
  put_padded(out + p, w.p, w.n, width, pad);
  if (end < t.n) std::memcpy(out + end, t.p + end, t.n - end);
  Lsetlen(r, total);
}

void Linsert(Lstr* r, const Lstr* nw, const Lstr* target, int32_t n, int32_t length,
             unsigned char pad) {
  LText t(target, r), w(nw, r);
  uint64_t at = n > 0 ? uint64_t(n) : 0;
  uint64_t width = length < 0 ? w.n : uint64_t(length);
  if (width == 0) {
    if (r != target) Lstrcpy(r, target);
    return;
  }
  uint64_t rest = at < t.n ? t.n - at : 0;
  uint64_t total = at + width + rest;
  unsigned char* out = Lreserve(r, total);
  put_padded(out, t.p, t.n, at, pad);
  put_padded(out + at, w.p, w.n, width, pad);
  if (rest) std::memcpy(out + at + width, t.p + at, rest);
  Lsetlen(r, total);
}

int32_t Llastpos(const Lstr* needle, const Lstr* haystack, int32_t start) {
  LText nd(needle), h(haystack);
  uint64_t limit = (start < 0 || uint64_t(start) >= h.n) ? h.n : uint64_t(start);
  if (nd.n == 0) return h.n == 0 ? 0 : (limit == 0 ? 1 : int32_t(limit));
  if (limit == 0) limit = h.n;  // start 0: the whole haystack
  if (nd.n > limit) return 0;
  for (uint64_t pos = limit - nd.n + 1; pos-- > 0;)
    if (h[pos] == nd[0] && std::memcmp(h.p + pos, nd.p, nd.n) == 0) return int32_t(pos + 1);
  return 0;
}

namespace {

// Offset of the first occurrence of nd in h at or after from, or h.n when there is none.
size_t find_from(const LText& h, const LText& nd, size_t from) {
  if (from > h.n || nd.n > h.n - from) return h.n;
  const void* hit = memmem(h.p + from, h.n - from, nd.p, nd.n);
  return hit ? size_t(static_cast<const unsigned char*>(hit) - h.p) : h.n;
}

}  // namespace

int32_t Lcountstr(const Lstr* needle, const Lstr* haystack) {
  LText nd(needle), h(haystack);
  if (nd.n == 0) return 0;  // an empty needle occurs nowhere to be counted
  int32_t count = 0;
  for (size_t at = find_from(h, nd, 0); at < h.n; at = find_from(h, nd, at + nd.n)) count++;
  return count;
}

void Lchangestr(Lstr* r, const Lstr* needle, const Lstr* haystack, const Lstr* nw) {
  LText nd(needle, r), h(haystack, r), w(nw, r);
  if (nd.n == 0) {
    if (r != haystack) Lstrcpy(r, haystack);
    return;
  }
  uint64_t count = 0;
  for (size_t at = find_from(h, nd, 0); at < h.n; at = find_from(h, nd, at + nd.n)) count++;
  uint64_t base = h.n - count * nd.n;
  if (w.n && count > (LMAXLEN - base) / w.n) Lraise(5, 0);
  uint64_t total = base + count * w.n;
  unsigned char* out = Lreserve(r, total);
  size_t o = 0, from = 0;
  for (size_t at = find_from(h, nd, 0); at < h.n; at = find_from(h, nd, from)) {
    std::memcpy(out + o, h.p + from, at - from);
    o += at - from;
    if (w.n) std::memcpy(out + o, w.p, w.n);
    o += w.n;
    from = at + nd.n;
  }
  std::memcpy(out + o, h.p + from, h.n - from);
  Lsetlen(r, total);
}

int32_t Labbrev(const Lstr* information, const Lstr* info, int32_t length) {
  LText full(information), abbrev(info);
  uint64_t least = length <= 0 ? abbrev.n : uint64_t(length);
  if (abbrev.n > full.n || abbrev.n < least) return 0;
  if (abbrev.n == 0) return 1;
  return std::memcmp(full.p, abbrev.p, abbrev.n) == 0 ? 1 : 0;
}

int32_t Lwords(const Lstr* s) {
  LText t(s);
  int32_t count = 0;
  for (size_t i = skip_blanks(t, 0); i < t.n; i = skip_blanks(t, skip_word(t, i))) count++;
  return count;
}

int32_t Lwordindex(const Lstr* s, int32_t n) {
  LText t(s);
  size_t from, to;
  return find_word(t, n, from, to) ? int32_t(from + 1) : 0;
}

int32_t Lwordlength(const Lstr* s, int32_t n) {
  LText t(s);
  size_t from, to;
  return find_word(t, n, from, to) ? int32_t(to - from) : 0;
}

void Lword(Lstr* r, const Lstr* s, int32_t n) {
  LText t(s, r);
  size_t from = 0, to = 0;
  find_word(t, n, from, to);
  Lsetbytes(r, t.p + from, to - from);
}

void Lsubword(Lstr* r, const Lstr* s, int32_t n, int32_t length) {
  LText t(s, r);
  size_t from = 0, to = 0;
  if (length == 0 || !find_word(t, n, from, to)) return Lsetbytes(r, t.p, 0);
  // Extend through the further words wanted (all of them for a negative length); the text
  // ends with the last word taken, so no trailing blank is kept.
  for (int64_t more = length < 0 ? INT64_MAX : int64_t(length) - 1; more > 0; more--) {
    size_t next = skip_blanks(t, to);
    if (next >= t.n) break;
    to = skip_word(t, next);
  }
  Lsetbytes(r, t.p + from, to - from);
}

void Ldelword(Lstr* r, const Lstr* s, int32_t n, int32_t length) {
  LText t(s, r);
  size_t from = 0, to = 0;
  if (length == 0 || !find_word(t, n, from, to)) {
    if (r != s) Lstrcpy(r, s);
    return;
  }
  if (length < 0) return Lsetbytes(r, t.p, from);
  // Skip the deleted words, each with the blanks that follow it.
  size_t resume = from;
  for (int32_t k = 0; k < length && resume < t.n; k++)
    resume = skip_blanks(t, skip_word(t, resume));
  uint64_t keep = t.n - resume;
  unsigned char* out = Lreserve(r, from + keep);
  std::memcpy(out, t.p, from);
  std::memcpy(out + from, t.p + resume, keep);
  Lsetlen(r, from + keep);
}

namespace {

// Whether the words of ph from offset pp on match the words of s from offset sp on, word for
// word; both offsets are at the first byte of a word.
bool phrase_at(const LText& ph, size_t pp, const LText& s, size_t sp) {
  for (;;) {
    size_t pe = skip_word(ph, pp), se = skip_word(s, sp);
    if (pe - pp != se - sp || std::memcmp(ph.p + pp, s.p + sp, pe - pp) != 0) return false;
    pp = skip_blanks(ph, pe);
    sp = skip_blanks(s, se);
    if (pp >= ph.n) return true;
    if (sp >= s.n) return false;
  }
}

}  // namespace

int32_t Lwordpos(const Lstr* phrase, const Lstr* s, int32_t start) {
  LText ph(phrase), t(s);
  size_t first = skip_blanks(ph, 0);
  if (first >= ph.n) return 0;
  int32_t from = start < 1 ? 1 : start;
  int32_t word = 0;
  for (size_t i = skip_blanks(t, 0); i < t.n; i = skip_blanks(t, skip_word(t, i))) {
    if (++word >= from && phrase_at(ph, first, t, i)) return word;
  }
  return 0;
}
