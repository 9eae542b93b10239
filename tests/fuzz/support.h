// What every fuzz target shares: a scratch directory as the current one (the programs' files
// and temporary files land there and are removed after each input), standard input empty,
// a stand-in for starting processes, and a budget that raises an interpreter's own interrupt
// flag when an input runs too long.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Makes the scratch directory and enters it; sets TEMP and TMPDIR to it, puts /dev/null on
// standard input and bounds the size of a written file. Called once, from LLVMFuzzerInitialize
// with its arguments: the file and folder names among them are made absolute first, so that
// they still name the same files once the scratch directory is the current one.
void FuzzSetUp(int *argc, char ***argv);

// Writes bytes to a file of the scratch directory.
void FuzzWriteFile(const std::string &name, const uint8_t *data, size_t size);

// Removes everything the input left in the scratch directory, and resets the process stand-in.
void FuzzCleanUp();

// While a budget lives, tick() is called from a signal handler after first_ms of the process's
// processor time and then every every_ms, until the budget ends. tick must be safe in a signal
// handler: it sets the interpreter's interrupt flag and little else.
class FuzzBudget {
 public:
  FuzzBudget(void (*tick)(int count), int first_ms, int every_ms);
  ~FuzzBudget();
  FuzzBudget(const FuzzBudget &) = delete;
  FuzzBudget &operator=(const FuzzBudget &) = delete;
};
