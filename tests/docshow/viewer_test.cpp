// The viewer on the cell model: scripted keys, the screen read back after each of them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "docfixture.h"
#include "docformat.h"
#include "viewer.h"

namespace {

struct K {
  int code;
  bool ahead = false;  // typed ahead: seen by a read that does not wait
};
using Keys = std::vector<K>;

Keys type(const std::string& text) {
  Keys k;
  for (char c : text) k.push_back({static_cast<unsigned char>(c)});
  return k;
}
Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Runs the viewer over a document with a key script; shots[i] is the screen as it stood when
// key i was read, and `after` the screen when the script ran out (then F10 ends the viewer).
struct Session {
  std::vector<Screen> shots;
  Screen after, final;
  int rc = -1;
  std::string row(int r) const { return ScrRowText(after, r); }
  std::string shot_row(size_t i, int r) const { return ScrRowText(shots.at(i), r); }
};

Session run_doc(const std::string& docbytes, const Keys& keys, const std::string& cmd = "",
                int adapter = 3, Screen* start = nullptr) {
  TempDoc t(docbytes);
  DocFile doc;
  DocOpen(doc, t.path);
  Session run;
  Screen scr;
  if (start) scr = *start;
  size_t next = 0;
  bool done = false;
  Viewer v(doc, scr, [&](bool wait) -> int {
    if (!wait) {
      if (next < keys.size() && keys[next].ahead) return keys[next++].code;
      return 0;
    }
    if (next < keys.size()) {
      run.shots.push_back(scr);
      return keys[next++].code;
    }
    if (!done) run.after = scr;
    done = true;
    return kKeyF10;
  });
  v.adapter = adapter;
  ViewerStart(v, cmd);
  run.rc = KeyLoop(v);
  run.final = scr;
  return run;
}

Session run(const char* preset, const Keys& keys, const std::string& cmd = "", int adapter = 3) {
  return run_doc(PresetDocument(preset, kStandInImage), keys, cmd, adapter);
}

std::string pad(const std::string& s) { return (s + std::string(80, ' ')).substr(0, 80); }
std::string text_row(const std::string& line) { return pad(line); }
// A separator line is 136 "=" characters: longer than the window, so it carries the mark.
const std::string kSeparatorRow = std::string(79, '=') + "\xAF";

// The manual's lines: page p line k is line (p-1)*23 + k; its last line is 130.
int64_t manual_line(int page, int line) { return (page - 1) * 23 + line; }

TEST(ViewerStart, DrawsTitlePageNumberTextAndStatus) {
  Session r = run("manual", {});
  EXPECT_EQ(r.row(1), pad(" The Fixture Manual").substr(0, 61) + "     Page  1 of 6  ");
  EXPECT_EQ(r.row(2), text_row("Welcome to the manual"));
  EXPECT_EQ(r.row(3), text_row(FixtureLine(1, 2)));
  EXPECT_EQ(r.row(24), kSeparatorRow);  // line 23 is page 1's separator
  EXPECT_EQ(
      r.row(25),
      pad(" Up Dn PgUp PgDn Home End   F2-Print  F3-Search  F4-Page#  F/B-Colors   ESC-Exit"));
  EXPECT_EQ(r.after.cells[0][1].attr, 0x70);
  EXPECT_EQ(r.after.cells[1][0].attr, 0x1E);  // colour display: the colour attribute
  EXPECT_EQ(r.after.cells[24][0].attr, 0x70);
  EXPECT_FALSE(r.after.cursor_visible);
  EXPECT_EQ(r.rc, 0);
}

TEST(ViewerStart, CentresTheTitleWithoutPageNumbersAndUsesTheMonochromeAttribute) {
  Session r = run("plain", {}, "", 2);
  EXPECT_EQ(r.row(1), pad(std::string(37, ' ') + "Plain"));
  EXPECT_EQ(r.after.cells[1][0].attr, 0x07);
}

TEST(ViewerStart, LeavingRestoresTheScreenAndCursor) {
  Screen before;
  for (auto& row : before.cells)
    for (Cell& c : row) c = {'Q', 0x4F};
  before.cursor_row = 7;
  before.cursor_col = 9;
  Session r = run_doc(PresetDocument("manual", kStandInImage), {{kKeyDown}, {kKeyEsc}}, "", 3,
                      &before);
  EXPECT_TRUE(r.final.cells[12][40] == (Cell{'Q', 0x4F}));
  EXPECT_EQ(r.final.cursor_row, 7);
  EXPECT_EQ(r.final.cursor_col, 9);
  EXPECT_TRUE(r.final.cursor_visible);
  EXPECT_EQ(r.shots.size(), 2u);  // Esc left at once
}

TEST(ViewerStart, StartOption) {
  struct Row {
    const char* cmd;
    int64_t first_line;
  };
  const Row rows[] = {
      {"/PAGE:5", manual_line(5, 1)},
      {"words before /page:2 and after", manual_line(2, 1)},
      {"/PAGE:X", 30},  // the trailer's first line
      {"/PAGE:99", 109},  // beyond the end: the last screen
      {"", 1},
  };
  for (const Row& row : rows) {
    Session r = run("manual", {}, row.cmd);
    std::string expect;
    int64_t line = row.first_line;
    int page = static_cast<int>((line - 1) / 23 + 1), k = static_cast<int>((line - 1) % 23 + 1);
    expect = k == 23 ? kSeparatorRow : text_row(FixtureLine(page, k));
    if (line == 1) expect = text_row("Welcome to the manual");
    EXPECT_EQ(r.row(2), expect) << row.cmd;
  }
}

TEST(KeyLoop, ScrollsByLineAndPageAndStopsAtBothEnds) {
  Session r = run("manual", {{kKeyDown},
                             {kKeyDown},
                             {kKeyUp},
                             {kKeyPgDn},
                             {kKeyPgUp},
                             {kKeyUp},
                             {kKeyEnd},
                             {kKeyPgDn},
                             {kKeyDown},
                             {kKeyHome}});
  EXPECT_EQ(r.shot_row(1, 2), text_row(FixtureLine(1, 2)));
  EXPECT_EQ(r.shot_row(2, 2), text_row(FixtureLine(1, 3)));
  EXPECT_EQ(r.shot_row(3, 2), text_row(FixtureLine(1, 2)));
  EXPECT_EQ(r.shot_row(4, 2), text_row(FixtureLine(2, 1)));  // top 24
  EXPECT_EQ(r.shot_row(4, 1).substr(61), "     Page  2 of 6  ");
  EXPECT_EQ(r.shot_row(5, 2), text_row(FixtureLine(1, 2)));
  EXPECT_EQ(r.shot_row(6, 2), text_row("Welcome to the manual"));  // Up at the top stays
  // End: the last line on the second-last text row, the row below it empty.
  EXPECT_EQ(r.shot_row(7, 23), text_row("last line of the manual"));
  EXPECT_EQ(r.shot_row(7, 24), text_row(""));
  EXPECT_EQ(r.shot_row(7, 1).substr(61), "     Page  6 of 6  ");
  EXPECT_EQ(r.shot_row(8, 23), text_row("last line of the manual"));
  EXPECT_EQ(r.shot_row(9, 23), text_row("last line of the manual"));
  EXPECT_EQ(r.row(2), text_row("Welcome to the manual"));
}

TEST(KeyLoop, ScrollingByOneLineMatchesAFullRedraw) {
  // Down (or Up) scrolls the rows and draws one; Right then Left redraws the same top whole.
  for (const char* preset : {"manual", "plain"}) {
    Keys k;
    for (int i = 0; i < 115; ++i) k = k + Keys{{kKeyDown}, {kKeyRight}, {kKeyLeft}};
    for (int i = 0; i < 115; ++i) k = k + Keys{{kKeyUp}, {kKeyRight}, {kKeyLeft}};
    Session r = run(preset, k);
    for (size_t i = 1; i + 2 < r.shots.size(); i += 3) {
      for (int row = 1; row <= 25; ++row)
        for (int col = 0; col < 80; ++col)
          ASSERT_TRUE(r.shots[i].cells[row - 1][col] == r.shots[i + 2].cells[row - 1][col])
              << preset << " key " << i << " row " << row << " column " << col + 1;
    }
    EXPECT_EQ(r.row(2), text_row(preset == std::string("manual") ? "Welcome to the manual"
                                                                 : FixtureLine(1, 1)));
  }
}

TEST(KeyLoop, AMatchBeyondTheWindowMovesTheOffsetInStepsOfTen) {
  std::string full;
  for (int i = 1; full.size() < 140; ++i) full += "<" + std::to_string(i) + ">";
  size_t at = full.find("<30>");  // 0-based position 107: column 108
  ASSERT_EQ(at, 107u);
  Session r = run("manual", Keys{{kKeyF3}} + type("<30>") + Keys{{kKeyEnter}, {kKeyEsc}, {kKeyF3}} +
                                Keys(4, {kKeyDel}) + type("p1.08") + Keys{{kKeyEnter}});
  // Columns 108 to 111 must lie inside offset .. offset + 79: offset 41 (1, 11, 21, 31, 41).
  const Screen& s = r.shots[6];
  EXPECT_EQ(ScrRowText(s, 3).substr(1, 78), full.substr(41, 78));
  EXPECT_EQ(s.cells[2][0].ch, 0xAE);
  EXPECT_EQ(s.cells[2][107 - 40].ch, '<');
  EXPECT_EQ(s.cells[2][107 - 40].attr, 0x70);
  EXPECT_EQ(s.cells[2][107 - 41].attr, 0x1E);
  // A match in column 1 brings the offset back down to 1.
  EXPECT_EQ(r.row(3), text_row(FixtureLine(1, 8)));
  EXPECT_EQ(r.after.cells[2][0].attr, 0x70);
}

TEST(KeyLoop, HighlightOnALightTextAttributeIsBrightWhite) {
  FixtureDoc d = Preset("manual");
  d.colour_attr = 0x70;
  Session r = run_doc(BuildDocument(d, kStandInImage),
                      Keys{{kKeyF3}} + type("needle") + Keys{{kKeyEnter}});
  EXPECT_EQ(r.after.cells[2][0].attr, 0x0F);
  EXPECT_EQ(r.after.cells[2][6].attr, 0x70);
}

TEST(KeyLoop, ColumnOffsetAndContinuationMarks) {
  Keys right(60, {kKeyRight});
  Session r = run("manual", Keys{{kKeyRight}} + right + Keys{{kKeyLeft}, {kKeyHome}});
  // Offset 2: AEh in column 1; line 7 is 140 long, line 11 83 and line 12 84.
  const Screen& s2 = r.shots[1];
  EXPECT_EQ(s2.cells[1][0].ch, 0xAE);
  EXPECT_EQ(ScrRowText(s2, 3).substr(1),
            FixtureLine(1, 2).substr(2) + std::string(80 - FixtureLine(1, 2).size() + 1, ' '));
  const Screen& s1 = r.shots[0];
  EXPECT_EQ(s1.cells[7][79].ch, 0xAF);  // 140 > 1 + 82
  EXPECT_EQ(s1.cells[11][79].ch, 'y');  // 83 is not longer than 83
  EXPECT_EQ(s1.cells[12][79].ch, 0xAF);  // 84 is
  EXPECT_EQ(s1.cells[1][0].ch, 'W');
  // Right stops at offset 56: columns 56 to 135 of the long line.
  const Screen& far = r.shots[60];
  std::string long_row = ScrRowText(far, 8);
  EXPECT_EQ(long_row[0], '\xAE');
  EXPECT_EQ(long_row[79], '\xAF');  // 140 > 56 + 82
  Session again = run("manual", {});
  std::string full;
  for (int i = 1; full.size() < 140; ++i) full += "<" + std::to_string(i) + ">";
  EXPECT_EQ(long_row.substr(1, 78), full.substr(56, 78));
  EXPECT_EQ(ScrRowText(r.shots[62], 8).substr(1, 78), full.substr(55, 78));  // Left: offset 55
  EXPECT_EQ(r.row(2), text_row("Welcome to the manual"));  // Home: offset 1
}

TEST(KeyLoop, ColourMarkupAndRecolouring) {
  Session r = run("manual", {{'F'}, {'b'}, {'f'}});
  const Screen& s = r.shots[0];
  EXPECT_EQ(ScrRowText(s, 10), text_row("plain red on green back"));
  EXPECT_EQ(s.cells[9][5].attr, 0x1E);  // "plain " in the text attribute
  EXPECT_EQ(s.cells[9][6].attr, 0x2C);  // red on green
  EXPECT_EQ(s.cells[9][17].attr, 0x2C);
  EXPECT_EQ(s.cells[9][18].attr, 0x1E);  // a blank foreground and background: the text's own
  EXPECT_EQ(s.cells[9][79].attr, 0x1E);
  EXPECT_EQ(r.shots[1].cells[5][3].attr, 0x1F);  // F: next foreground
  EXPECT_EQ(r.shots[2].cells[5][3].attr, 0x2F);  // B: next background
  EXPECT_EQ(r.after.cells[5][3].attr, 0x20);  // F after 15: 0
  EXPECT_EQ(r.after.cells[9][18].attr, 0x20);
  EXPECT_EQ(r.after.cells[0][3].attr, 0x70);  // title and status keep their attribute
  EXPECT_EQ(r.after.cells[24][3].attr, 0x70);
}

TEST(KeyLoop, GoToPage) {
  Keys f4 = {{kKeyF4}};
  Keys enter = {{kKeyEnter}};
  Session r = run("manual", f4 + type("3") + enter + f4 + type("0") + enter + f4 + enter + f4 +
                                type("9") + enter + f4 + type("2") + Keys{{kKeyEsc}});
  EXPECT_EQ(r.shot_row(1, 25), pad(" Enter Page Number:  "));
  EXPECT_EQ(r.shots[1].cursor_col, 21);
  EXPECT_TRUE(r.shots[1].cursor_visible);
  EXPECT_EQ(r.shot_row(2, 25).substr(0, 21), " Enter Page Number: 3");
  EXPECT_EQ(r.shot_row(3, 2), text_row(FixtureLine(3, 1)));
  EXPECT_EQ(r.shot_row(3, 25).substr(0, 4), " Up ");
  EXPECT_FALSE(r.shots[3].cursor_visible);
  EXPECT_EQ(r.shot_row(6, 2), text_row(FixtureLine(3, 1)));  // 0 leaves the view
  EXPECT_EQ(r.shot_row(8, 2), text_row(FixtureLine(3, 1)));  // so does an empty field
  EXPECT_EQ(r.shot_row(11, 23), text_row("last line of the manual"));  // beyond the end
  EXPECT_EQ(r.row(23), text_row("last line of the manual"));  // Esc at the prompt
}

TEST(EditField, EditingKeys) {
  // The search field: type, move, delete and insert; the result is the field without blanks.
  Keys k = Keys{{kKeyF3}} + type("neXdle") +
           Keys{{kKeyLeft}, {kKeyLeft},      {kKeyLeft}, {kKeyDel},
                {kKeyEnd},  {kKeyBackspace}, {kKeyHome}} +
           type(">") + Keys{{kKeyRight}, {kKeyRight}, {kKeyBackspace}};
  Session r = run("manual", k + Keys{{kKeyEsc}});
  EXPECT_EQ(r.shots.back().cells[24][21].ch, '>');
  EXPECT_EQ(ScrRowText(r.shots.back(), 25).substr(21, 6), ">nXl  ");
}

TEST(FindText, ForwardThroughPagesWithSpaceThenNoMatch) {
  Keys k = Keys{{kKeyF3}} + type("needle") + Keys{{kKeyEnter}, {' '}, {' '}, {' '}, {kKeyEnter}};
  Session r = run("manual", k);
  size_t found = 8;  // the screen when the key after Enter is read
  // Column 1 on the top line: the match shows on the second text row, highlighted.
  EXPECT_EQ(r.shot_row(found, 3), text_row("needle at column one"));
  EXPECT_EQ(r.shots[found].cells[2][0].attr, 0x70);
  EXPECT_EQ(r.shots[found].cells[2][5].attr, 0x70);
  EXPECT_EQ(r.shots[found].cells[2][6].attr, 0x1E);
  EXPECT_EQ(r.shot_row(found, 25), pad(" SPACE BAR to Continue Search.   Any other key to quit."));
  // Space steps on to the raw page 3, line 3, column 19.
  EXPECT_EQ(r.shot_row(found + 1, 3), text_row("a raw page with a needle here"));
  EXPECT_EQ(r.shots[found + 1].cells[2][18].attr, 0x70);
  EXPECT_EQ(r.shots[found + 1].cells[2][17].attr, 0x1E);
  EXPECT_EQ(r.shot_row(found + 1, 1).substr(61), "     Page  4 of 6  ");  // of the last row
  // Page 5 line 20 lies below the last top: the match is shown on its own row.
  EXPECT_EQ(r.shot_row(found + 2, 5), text_row("    needle indented"));
  EXPECT_EQ(r.shots[found + 2].cells[4][4].attr, 0x70);
  // Nothing further: message 10 with the cursor after it, then the view before the search.
  EXPECT_EQ(r.shot_row(found + 3, 25), pad(" Search found no match.  Press Return."));
  EXPECT_TRUE(r.shots[found + 3].cursor_visible);
  EXPECT_EQ(r.shots[found + 3].cursor_col, 39);
  EXPECT_EQ(r.row(5), text_row("    needle indented"));
  EXPECT_EQ(r.after.cells[4][4].attr, 0x1E);
  EXPECT_EQ(r.row(25).substr(0, 4), " Up ");
}

TEST(FindText, CaseBlindBackwardAndCancelled) {
  Keys rexx = Keys{{kKeyF3}} + type("rexx") + Keys{{kKeyEnter}, {kKeyEsc}};
  Session r = run("manual", rexx);
  EXPECT_EQ(r.shot_row(6, 3), text_row("REXX is the language"));
  EXPECT_EQ(r.row(3), text_row("REXX is the language"));  // Esc only ended the match display
  EXPECT_EQ(r.row(25).substr(0, 4), " Up ");

  Keys back = Keys{{kKeyEnd}, {kKeyShiftF3}} + type("needle") + Keys{{kKeyEnter}, {' '}, {' '}};
  Session b = run("manual", back);
  EXPECT_EQ(b.shot_row(9, 3), text_row("a raw page with a needle here"));
  EXPECT_EQ(b.shot_row(10, 3), text_row("needle at column one"));
  EXPECT_EQ(b.row(25), pad(" Search found no match.  Press Return."));

  // Esc typed ahead cancels the search: the view stays where it was.
  Keys cancel = Keys{{kKeyF3}} + type("language") + Keys{{kKeyEnter}, {kKeyEsc, true}};
  Session c = run("manual", cancel);
  EXPECT_EQ(c.row(2), text_row("Welcome to the manual"));
  EXPECT_EQ(c.row(25).substr(0, 4), " Up ");

  // Without the case-blind flag "rexx" is not "REXX"; the plain document has neither.
  Keys plain = Keys{{kKeyF3}} + type("P3.05") + Keys{{kKeyEnter}, {kKeyEnter}};
  Session p = run("plain", plain);
  EXPECT_EQ(p.shot_row(7, 25), pad(" Search found no match.  Press Return."));
  Keys exact = Keys{{kKeyF3}} + type("p3.05") + Keys{{kKeyEnter}, {kKeyEsc}};
  Session e = run("plain", exact);
  EXPECT_EQ(e.shot_row(7, 6), text_row(FixtureLine(3, 5)));  // top stops at 45: row 6
  EXPECT_EQ(e.shots[7].cells[5][0].attr, 0x70);
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Keys replace_field(const std::string& text) {
  return Keys(32, {kKeyDel}) + type(text) + Keys{{kKeyEnter}};
}

TEST(WritePages, WritesEveryPageAndReturnsToTheView) {
  char name[] = "/tmp/docshow-print-XXXXXX";
  close(mkstemp(name));
  Session r = run("manual", Keys{{kKeyDown}, {kKeyF2}} + replace_field(name));
  EXPECT_EQ(r.shot_row(2, 25).substr(0, 26), " Device or File Name: NUL ");
  EXPECT_EQ(r.row(2), text_row(FixtureLine(1, 2)));
  EXPECT_EQ(r.row(25).substr(0, 4), " Up ");
  std::string out = slurp(name);
  unlink(name);
  FixtureDoc d = Preset("manual");
  std::string expect;
  for (const FixturePage& p : d.pages) {
    for (std::string l : p.lines) {
      while (!l.empty() && l.back() == ' ') l.pop_back();
      expect += l + "\r\n";
    }
    expect += "\f";
  }
  EXPECT_EQ(out, expect);

  Session nul = run("manual", {{kKeyF2}, {kKeyEnter}});
  EXPECT_EQ(nul.row(2), text_row("Welcome to the manual"));
  Session esc = run("plain", {{kKeyF2}, {kKeyEsc}});
  EXPECT_EQ(access("plain.out", F_OK), -1);
}

TEST(WritePages, WriteErrorsOfferRetryOrCancel) {
  // /dev/full refuses every write: message 26, Enter retries (message 24 again), Esc cancels.
  Session full = run("plain",
                     Keys{{kKeyF2}} + replace_field("/dev/full") + Keys{{kKeyEnter}, {kKeyEsc}});
  size_t first = 1 + 32 + 9 + 1;
  EXPECT_EQ(full.shot_row(first - 1, 25).substr(0, 33), " Device or File Name: /dev/full  ");
  EXPECT_EQ(full.shot_row(first, 25),
            pad(" Error writing to output device.  Press RETURN to Retry.  ESC to Cancel."));
  EXPECT_EQ(full.shot_row(first + 1, 25),
            pad(" Error writing to output device.  Press RETURN to Retry.  ESC to Cancel."));
  EXPECT_EQ(full.row(25).substr(0, 4), " Up ");
  EXPECT_EQ(full.row(2), text_row(FixtureLine(1, 1)));
  // A destination that cannot be opened gets the same choice.
  Session bad = run("plain",
                    Keys{{kKeyF2}} + replace_field("/nonexistent/dir/out") + Keys{{kKeyEsc}});
  EXPECT_EQ(bad.shots.back().cells[24][1].ch, 'E');
  EXPECT_EQ(bad.row(25).substr(0, 4), " Up ");
}

TEST(WritePages, EscTypedAheadCancelsTheRest) {
  char name[] = "/tmp/docshow-print-XXXXXX";
  close(mkstemp(name));
  Session r = run("plain", Keys{{kKeyF2}} + replace_field(name) + Keys{{kKeyEsc, true}});
  std::string out = slurp(name);
  unlink(name);
  EXPECT_EQ(out, "");
  EXPECT_EQ(r.row(25).substr(0, 4), " Up ");
}

}  // namespace
