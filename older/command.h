// Command lines of galliard and the location of program files. DOS internal command names
// and commands with "<", ">" or "|" go to the command processor (COMSPEC, else /bin/sh,
// with -c); other words are looked up as NAME.BAT in the current directory and then along
// PATH (a REXX program, whose text begins with a comment, runs in-process; another batch
// file goes to the command processor), and then as an executable file along PATH, started
// directly with its arguments.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Runs a command line; returns its return code, -2 when nothing was found to run it.
int doCommand(std::string command);
int runCommand(std::string_view word, std::string_view rest);
// Runs a REXX program file as a command with the rest (leading blanks skipped) as its one
// argument: its result as a whole number (JEV827 otherwise), 0 without one.
int runRexxCommand(const std::string& path, std::string_view rest);
// The c option: tokenizes the program of word and appends its image, runs nothing; 0.
int tokenizeOnly(std::string_view word);
// One of the 27 DOS internal command names (case ignored), or a bare drive "A:".
bool isInternalCommand(std::string_view word);
bool hasRedirection(std::string_view rest);
// Runs text through the command processor ("-c" text), or, with script (a file and its
// arguments), has it run that file; JEV805 when the command processor does not exist.
int commandProcessor(std::string_view text, const std::vector<std::string>& script = {});
// Finds an executable file: the word itself when it holds a "/", else along PATH.
bool findExecutable(std::string_view word, std::string& outPath);
// Starts the executable word with the blank-separated words of rest; -2 when none is found.
int execFile(std::string_view word, std::string_view rest);

// Finds a REXX program file for a name (up to its first blank, a leading "@" skipped): the
// name with the program extension, whose first bytes are "/" or ":/". Sets outPath.
bool findRexxProgram(std::string_view name, std::string& outPath);
// Finds word with an extension (appended unless it carries it already); false when the
// word carries another extension or no such file exists.
bool locateFile(std::string_view word, std::string& outPath, std::string_view extension);
// Tries the current directory and then, with usePath, the directories of PATH.
bool searchPath(const std::string& name, std::string& outPath, bool usePath);
// Tries one directory ("" the current one); the extension's case does not matter.
bool tryDir(const std::string& dir, const std::string& name, std::string& outPath);

// Runs a program file with its arguments as a routine of the given kind ("COMMAND",
// "FUNCTION", "SUBROUTINE"): loads its tokenized image, or tokenizes it and appends the
// image silently. Returns the program's result, if any.
std::optional<std::string> runProgram(const std::string& file, const std::vector<std::string>& args,
                                      const char* kind);
