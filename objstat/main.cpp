// objstat: prints the header facts of the REXX object code appended to the file named.
#include "objstat/report.h"

int main(int argc, char** argv) {
  try {
    return ObjstatReport(argc > 1 ? argv[1] : nullptr);
  } catch (const ObjstatFailure& failure) {
    return failure.code;
  }
}
