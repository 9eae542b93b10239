// Command lines of galliard and the location of program files: the command word of a line
// is looked up as a REXX program (NAME.BAT whose text begins with a comment) in the current
// directory and then along PATH, and such a program is run in-process.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Runs a command line; returns its return code, -2 when nothing was found to run it.
int doCommand(std::string command);
int runCommand(std::string_view word, std::string_view rest);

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
