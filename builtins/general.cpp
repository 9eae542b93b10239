// General built-in functions: those that read the interpreter's own state.
#include "builtins/table.h"

#include "interp/frames.h"
#include "values/number.h"

// ARG(), ARG(n), ARG(n, option) on the argument block of the current routine. Code run by
// INTERPRET (or typed at a trace pause) is part of the routine that runs it and sees its
// arguments, although its own frame has none.
void R_arg(int32_t code) {
  if (code != 3) RxBadCode();
  RxArgCount(0, 2);
  int32_t level = _rx_proc;
  while (level > 0 &&
         (_Proc[level].calltype == CALL_INTERPRET || _Proc[level].calltype == CALL_TRACELINE))
    level--;
  const ArgBlock &args = _Proc[level].args;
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
    case 'E':
      Licpy(Rxarg.r, a ? 1 : 0);
      break;
    case 'O':
      Licpy(Rxarg.r, a ? 0 : 1);
      break;
    default:
      RxBadCall();
  }
}
