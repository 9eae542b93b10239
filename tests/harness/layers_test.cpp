// The folders of the tree depend one way: each may include only the folders its row names. The
// checker reads every #include "..." of every source and header; a folder that does not exist
// yet has nothing to check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Layer {
  std::string folder;
  std::vector<std::string> may;  // folders it may include besides its own
};

const std::vector<std::string> kOnPlatform = {"platform", "rxint"};

const std::vector<Layer> kLayers = {
    {"values", {}},
    {"interp", {"values"}},
    {"builtins", {"values", "interp"}},
    {"quill", {"values", "interp", "builtins"}},
    {"realmode", {"values", "interp", "builtins", "platform"}},
    {"older", {"platform", "rxint"}},
    {"platform", {}},
    {"rxint", {"platform"}},
    {"pspprogs", kOnPlatform},
    {"mapprobe", kOnPlatform},
    {"resident", {"older", "platform", "rxint"}},  // galliard kept resident
    {"panelkit", kOnPlatform},
    {"commands/dirscan", kOnPlatform},
    // The three commands share DIRSCAN's client of the resident REXX and LINEPIPE's DOS files.
    {"commands/linepipe", {"platform", "rxint", "commands/dirscan"}},
    {"commands/varvault", {"platform", "rxint", "commands/dirscan", "commands/linepipe"}},
    {"objstat", {}},
    {"docshow", {}},
};

bool IsSource(const fs::path &p) {
  const std::string e = p.extension().string();
  return e == ".cpp" || e == ".h" || e == ".hpp" || e == ".cc" || e == ".inc";
}

// The layer folder that holds a path relative to the root ("" for none).
std::string FolderOf(const std::string &relative) {
  std::string best;
  for (const Layer &l : kLayers)
    if (relative.compare(0, l.folder.size() + 1, l.folder + "/") == 0 &&
        l.folder.size() > best.size())
      best = l.folder;
  return best;
}

// Every include of the tree that its folder's row does not allow, as "file: target".
std::vector<std::string> Violations(const fs::path &root) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> found;
  for (const Layer &layer : kLayers) {
    const fs::path dir = root / layer.folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto &entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      if (FolderOf(file) != layer.folder) continue;  // a nested layer has its own row
      std::ifstream in(entry.path());
      std::string line;
      std::smatch m;
      while (std::getline(in, line)) {
        if (!std::regex_search(line, m, include)) continue;
        const std::string name = m[1];
        // Beside the including file first, then from the root, as the compiler looks.
        fs::path target = (entry.path().parent_path() / name).lexically_normal();
        if (!fs::exists(target)) target = (root / name).lexically_normal();
        if (!fs::exists(target)) continue;  // a header from outside the tree
        const std::string relative = fs::relative(target, root).generic_string();
        const std::string to = FolderOf(relative);
        bool allowed = to == layer.folder;
        for (const std::string &may : layer.may) allowed = allowed || to == may;
        if (!allowed) found.push_back(file + ": " + relative);
      }
    }
  }
  return found;
}

std::string Joined(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &l : lines) text += l + "\n";
  return text;
}

TEST(Layers, TheTreeIncludesOnlyWhatEachFolderMay) {
  EXPECT_EQ(Joined(Violations(REXXKIT_SOURCE_DIR)), "");
}

// The checker on small made-up trees: which includes it reports.
struct TreeCase {
  const char *what;
  std::vector<std::pair<std::string, std::string>> files;  // path, text
  std::string expected;
};

class LayersOf : public testing::TestWithParam<TreeCase> {};

TEST_P(LayersOf, ReportsEachForbiddenInclude) {
  const TreeCase &c = GetParam();
  const fs::path root = fs::path(testing::TempDir()) / ("layers_" + std::to_string(getpid()));
  fs::remove_all(root);
  for (const auto &[path, text] : c.files) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  EXPECT_EQ(Joined(Violations(root)), c.expected) << c.what;
  fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, LayersOf,
    testing::Values(
        TreeCase{"downward includes pass",
                 {{"values/lstr.h", ""},
                  {"interp/hooks.h", "#include \"values/lstr.h\"\n"},
                  {"builtins/table.h", "#include \"interp/hooks.h\"\n#include <cstdio>\n"}},
                 ""},
        TreeCase{
            "the interpreter reaching into the library",
            {{"builtins/table.h", ""}, {"interp/calls.h", "  #  include \"builtins/table.h\"\n"}},
            "interp/calls.h: builtins/table.h\n"},
        TreeCase{"the value library reaching up",
                 {{"interp/frames.h", ""}, {"values/lstr.cpp", "#include \"interp/frames.h\"\n"}},
                 "values/lstr.cpp: interp/frames.h\n"},
        TreeCase{"a program on the platform reaching a sibling",
                 {{"mapprobe/probe.h", ""},
                  {"rxint/client.h", ""},
                  {"platform/dos.h", ""},
                  {"commands/dirscan/scan.cpp",
                   "#include \"platform/dos.h\"\n#include \"rxint/client.h\"\n"
                   "#include \"mapprobe/probe.h\"\n"}},
                 "commands/dirscan/scan.cpp: mapprobe/probe.h\n"},
        TreeCase{"a name beside the file and one climbing out of the folder",
                 {{"docshow/screen.h", ""},
                  {"values/lstr.h", ""},
                  {"docshow/viewer.cpp", "#include \"screen.h\"\n#include \"../values/lstr.h\"\n"}},
                 "docshow/viewer.cpp: values/lstr.h\n"},
        TreeCase{"the older interpreter and quill's folders",
                 {{"interp/frames.h", ""},
                  {"platform/dos.h", ""},
                  {"older/run.cpp", "#include \"platform/dos.h\"\n#include \"interp/frames.h\"\n"}},
                 "older/run.cpp: interp/frames.h\n"},
        TreeCase{"the platform includes no program",
                 {{"pspprogs/psp.h", ""}, {"platform/dos.cpp", "#include \"pspprogs/psp.h\"\n"}},
                 "platform/dos.cpp: pspprogs/psp.h\n"},
        TreeCase{"headers from outside the tree and missing folders pass",
                 {{"interp/x.cpp", "#include \"gtest/gtest.h\"\n"}},
                 ""}));

}  // namespace
