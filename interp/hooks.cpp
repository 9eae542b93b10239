/*
 * Supplies default service hooks that do nothing or report failure, so the interpreter can call
 * through the table before a library fills it.
 */
#include "interp/hooks.h"

ArgBlock Rxarg;
const Lstr *RxCallName = nullptr;

namespace {

BuiltinEntry *NoBuiltin(const Lstr *) { return nullptr; }
int NoCommand(const Lstr *, const Lstr *) { return -1; }
int NoRedirect(Lstr *, int, int, Lstr *result) {
  if (result) {
    result->len = 0;
    result->type = LSTRING;
  }
  return -1;
}
void Nothing() {}
void NoLibrary(BinLeaf *) {}

}  // namespace

RxServices RxHooks = {NoBuiltin, NoCommand, NoRedirect, Nothing, Nothing, Nothing, NoLibrary};
