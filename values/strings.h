// String and word operations on values: the bodies of SUBSTR, RIGHT, CENTER, JUSTIFY, WORD and
// their kin. Argument checks and defaults are the built-in handlers' business, not these.
//
// Every operation writes only into the result record passed first; operands are read, never
// converted in place (a number operand is read through its string form in a scratch record), and
// the result may be the same record as an operand.
#pragma once

#include <cstddef>
#include <cstdint>

#include "values/lstr.h"

// The text of an operand, read without changing it (a number through its string form). When the
// operand is also the result of the operation its bytes are copied first, so that writing the
// result cannot pull the text away underneath the reader.
struct LText {
  const unsigned char* p;
  size_t n;

  explicit LText(const Lstr* v, const Lstr* result = nullptr);
  LText(const LText&) = delete;
  LText& operator=(const LText&) = delete;

  unsigned char operator[](size_t i) const { return p[i]; }

 private:
  Lview view;
  Ltemp own;
};

// Makes r an empty string with room for n bytes and returns its buffer (error 5.0 when no value
// can hold n bytes). The caller writes the bytes and then sets the length with Lsetlen.
unsigned char* Lreserve(Lstr* r, uint64_t n);
void Lsetlen(Lstr* r, uint64_t n);
// r becomes the string of bytes p[0..n) (p may point into r itself).
void Lsetbytes(Lstr* r, const unsigned char* p, uint64_t n);

void Lsubstr(Lstr* r, const Lstr* s, int32_t start, int32_t length, unsigned char pad);
void Lright(Lstr* r, const Lstr* s, int32_t length, unsigned char pad);
void Lcenter(Lstr* r, const Lstr* s, int32_t length, unsigned char pad);
void Ljustify(Lstr* r, const Lstr* s, int32_t length, unsigned char pad);
void Lreverse(Lstr* v);
void Lcopies(Lstr* r, const Lstr* s, int32_t n);
int32_t Lcompare(const Lstr* a, const Lstr* b, unsigned char pad);
int32_t Lverify(const Lstr* s, const Lstr* ref, int match, int32_t start);
// tableo and tablei may be null (absent).
void Ltranslate(Lstr* r, const Lstr* s, const Lstr* tableo, const Lstr* tablei, unsigned char pad);
void Lstrip(Lstr* r, const Lstr* s, unsigned char option, unsigned char byte);
void Lspace(Lstr* r, const Lstr* s, int32_t n, unsigned char pad);
void Ldelstr(Lstr* r, const Lstr* s, int32_t start, int32_t length);
void Loverlay(Lstr* r, const Lstr* nw, const Lstr* target, int32_t start, int32_t length,
              unsigned char pad);
void Linsert(Lstr* r, const Lstr* nw, const Lstr* target, int32_t n, int32_t length,
             unsigned char pad);
int32_t Llastpos(const Lstr* needle, const Lstr* haystack, int32_t start);
int32_t Lcountstr(const Lstr* needle, const Lstr* haystack);
void Lchangestr(Lstr* r, const Lstr* needle, const Lstr* haystack, const Lstr* nw);
int32_t Labbrev(const Lstr* information, const Lstr* info, int32_t length);
int32_t Lwords(const Lstr* s);
int32_t Lwordindex(const Lstr* s, int32_t n);
int32_t Lwordlength(const Lstr* s, int32_t n);
void Lword(Lstr* r, const Lstr* s, int32_t n);
void Lsubword(Lstr* r, const Lstr* s, int32_t n, int32_t length);
void Ldelword(Lstr* r, const Lstr* s, int32_t n, int32_t length);
int32_t Lwordpos(const Lstr* phrase, const Lstr* s, int32_t start);
