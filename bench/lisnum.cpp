// Micro-benchmark of number recognition (_Lisnum) on typical texts, beside strtod. Not a test.
// Build and run from the repository root:
//   g++ -O2 -std=c++20 -I. bench/lisnum.cpp values/lstr.cpp values/number.cpp values/errors.cpp \
//       -o /tmp/lisnum && /tmp/lisnum
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "values/number.h"

int main() {
  const char* texts[] = {"1",       "42",  "123456", "-17", " 12 ",
                         "3.14159", "1e3", "abc",    "x1",  "2147483648"};
  const int n = sizeof texts / sizeof texts[0];
  Lstr v[n] = {};
  for (int i = 0; i < n; i++) Lscpy(&v[i], texts[i]);
  const long rounds = 5000000;
  long sum = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (long r = 0; r < rounds; r++)
    for (int i = 0; i < n; i++) sum += _Lisnum(&v[i]);
  auto t1 = std::chrono::steady_clock::now();
  double check = 0;
  for (long r = 0; r < rounds; r++)
    for (int i = 0; i < n; i++) {
      char* end;
      check += std::strtod(texts[i], &end) + (*end != 0);
    }
  auto t2 = std::chrono::steady_clock::now();
  double a = std::chrono::duration<double, std::nano>(t1 - t0).count() / (rounds * n);
  double b = std::chrono::duration<double, std::nano>(t2 - t1).count() / (rounds * n);
  std::printf("_Lisnum %.1f ns per text, strtod %.1f ns per text (%ld %g)\n", a, b, sum, check);
  for (int i = 0; i < n; i++) Lfreebuf(&v[i]);
  return 0;
}
