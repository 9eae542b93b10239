// The command launcher of the real-mode build. systemx starts the command processor named by
// COMSPEC (/bin/sh when it is unset) with the switch "-c" and the command, in a DOS command
// tail of at most 128 bytes and with an environment block under 8192 bytes; int2e hands a
// command line to the resident command processor of the machine through INT 2Eh.
#pragma once

#include <cstddef>

// The run-time error code of the last launch that gave -1: 2 no command processor, 20 the
// command is too long, 8 no memory (also an environment of 8192 bytes or more).
extern int RxLaunchError;

// Runs the command: the child's exit code plus 256 times its termination type (0 a normal
// end, 1 ended by Ctrl-C, 2 any other signal), the DOS error code when the command processor
// cannot be started (2 when it names no program), or -1 with RxLaunchError set.
int systemx(const char *command);

// The environment block in DOS form: each string with its NUL (one NUL when there are none),
// a NUL ending the strings, then, with a path, the word 1, the path and a NUL. The block
// starts on a 16-byte boundary inside *allocation (free it with free()), which is 15 bytes
// larger. Null when the block would be 8192 bytes or more, or memory is exhausted.
char *build_envblock(char *const *strings, const char *path, char **allocation);

// Starts the program at path with the command tail (count byte, text, carriage return) and
// the environment block: its exit code with its termination type, or the DOS error code.
int _spawnx(const char *path, const unsigned char *tail, const char *envblock);

// Passes the command to INT 2Eh: count byte, the characters, a carriage return. A command of
// more than 126 characters has no room and is not run.
void int2e(const char *command, size_t length);
