// Disassembler for tests: prints word code by the opcode table's names, one instruction a line.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "interp/bintree.h"
#include "interp/wordcode.h"
#include "values/lstr.h"
#include "values/number.h"

// A leaf's key: a number as its text, a string bare, or in quotes when quoted is set (the
// literals that PUSHLIT pushes).
inline std::string DisasmKey(const BinLeaf* leaf, bool quoted) {
  if (!leaf) return "none";
  Lview view(&leaf->key);
  std::string text(view.p, view.n);
  if (leaf->key.type != LSTRING || !quoted) return text;
  return "'" + text + "'";
}

// Lists the instructions between byte offsets from and to of code. With offsets set every line
// starts with the instruction's byte offset. Jump targets and code offsets print as @offset,
// trace-tag words as tagN.
inline std::string Disassemble(const Lstr* code, std::size_t from, std::size_t to,
                               bool offsets = false) {
  std::string out;
  const RxWord* words = reinterpret_cast<const RxWord*>(code->buf);
  std::size_t at = from / RxWordSize, end = to / RxWordSize;
  while (at < end) {
    if (offsets) out += std::to_string(at * RxWordSize) + " ";
    std::size_t len = RxOpLength(words + at, end - at);
    if (len == 0) {
      out += "?" + std::to_string(words[at]) + "\n";
      at++;
      continue;
    }
    const RxOpInfo& op = RxOpTable[words[at]];
    out += op.name;
    std::size_t k = at + 1;
    RxWord count = 0;
    for (const char* kind = op.operands; *kind; kind++) {
      if (*kind == '*') {
        for (RxWord i = 0; i < count; i++)
          out += " " + DisasmKey(reinterpret_cast<const BinLeaf*>(words[k++]), false);
        continue;
      }
      RxWord w = words[k++];
      switch (*kind) {
        case 'p':
        case 'l':
          // literals in quotes: the leaf of PUSHLIT and PLITP, the second one of SETLIT
          out += " " + DisasmKey(reinterpret_cast<const BinLeaf*>(w),
                                 words[at] == OP_PUSHLIT || words[at] == OP_PLITP ||
                                     (words[at] == OP_SETLIT && k == at + 3));
          break;
        case 'j':
        case 'o': out += " @" + std::to_string(w); break;
        default:
          out += " " + std::to_string(w);
          count = w;
          break;
      }
    }
    if (op.tag) out += " tag" + std::to_string(words[k++] & 7);
    out += "\n";
    at += len;
  }
  return out;
}
