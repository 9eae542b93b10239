// General built-in functions: those that read the interpreter's own state.
#include "builtins/table.h"

#include "interp/frames.h"
#include "values/number.h"

// ARG(), ARG(n), ARG(n, option) on the argument block of the current frame.
void R_arg(int32_t code) {
  if (code != 3) RxBadCode();
  RxArgCount(0, 2);
  const ArgBlock &args = _Proc[_rx_proc].args;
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
