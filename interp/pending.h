// Entry points and globals that the driver calls or reads in modules not written yet: the
// compiler, the interpreter loop, streams, the variable store, the built-in table, tracing.
// Each entry does nothing here; its module's own definition replaces it (delete the entry
// here when that module lands: a definition in both places is a link error on purpose).
#pragma once

#include <cstdint>

#include "builtins/table.h"
#include "interp/compiler.h"
#include "interp/interpret.h"
#include "interp/variables.h"
#include "values/lstr.h"

struct RxFile;
struct Scope;
struct BuiltinEntry;
struct ClauseRec;

// The compiler (RxInitCompile, RxCompile, the clause table CompileClause and the INTERPRET
// flag CompileInterpret) is in interp/compiler.h.

// The interpreter loop (RxInterpret, RxInitInterpret, RxDoneInterpret) is in
// interp/interpret.h, and TraceCurline in interp/trace.h.

// Stream table.
void RxInitFiles();
void RxDoneFiles();

// The variable store (RxInitVariables, RxDoneVariables, RxScopeMalloc, RxScopeFree) is in
// interp/variables.h.

// The built-in table (C_isBuiltin, RxRegFunction, RxRegFunctionDone) is in builtins/table.h;
// the console built-ins:
void RxConIOInitialize();
