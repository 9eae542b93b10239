// Micro-benchmark of the name trees: one million numeric tails as strings, spread over seven
// trees by the tail hash of the variable store, added in ascending order, then found in
// descending order. Prints the times and the trees' heights. Not a test.
// Build and run from the repository root:
//   g++ -O2 -std=c++20 -I. bench/bintree.cpp interp/bintree.cpp build/release/values/libvalues.a
//   -o /tmp/bintree && /tmp/bintree
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "interp/bintree.h"

namespace {

int Hash(const char* p, size_t n) {
  unsigned sum = 0;
  for (size_t i = 0; i < n && i < 10; i++) sum += static_cast<unsigned char>(p[i]);
  return static_cast<int>(sum % 7);
}

double Since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000000;
  BinTree trees[7];
  char text[16];
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 1; i <= count; i++) {
    int n = std::snprintf(text, sizeof text, "%d", i);
    Lstr key{};
    Lbcpy(&key, text, static_cast<uint64_t>(n));
    BinAdd(&trees[Hash(text, static_cast<size_t>(n))], &key, nullptr);
    Lfreebuf(&key);
  }
  double add = Since(t0);
  t0 = std::chrono::steady_clock::now();
  long found = 0;
  Lstr key{};
  for (int i = count; i >= 1; i--) {
    int n = std::snprintf(text, sizeof text, "%d", i);
    Lbcpy(&key, text, static_cast<uint64_t>(n));
    found += BinFind(&trees[Hash(text, static_cast<size_t>(n))], &key) != nullptr;
  }
  double find = Since(t0);
  Lfreebuf(&key);
  std::printf("add %.3f s, find %.3f s, found %ld\n", add, find, found);
  for (BinTree& t : trees)
    std::printf("  items %d height %d limit %d\n", t.items, BinHeight(&t), t.balancedepth);
  t0 = std::chrono::steady_clock::now();
  for (BinTree& t : trees) BinDisposeLeaf(&t, t.root, nullptr);
  std::printf("dispose %.3f s\n", Since(t0));
}
