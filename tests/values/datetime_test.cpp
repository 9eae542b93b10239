// DATE and TIME: every option against fixed clock readings, the elapsed clock, and the shape
// of the answers for the real current time.
#include "values/datetime.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "values/number.h"

namespace {

struct Raised {
  int errn;
};

// Leaves by exception, so the function that raised the error does not continue. Only the main
// number is kept; subcode and inserts are dropped.
void throwing(int errn, int, const Lstr* const*, int) { throw Raised{errn}; }

// A clock reading for the given local date and time (yday and wday as the calendar has them).
LClock at(int year, int mon, int mday, int yday, int wday, int hour, int min, int sec,
          int hundredths, double running = 0) {
  LClock c{};
  // struct tm counts years from 1900 and months from 0, so February 2003 is stored as 103 and 1.
  c.local.tm_year = year - 1900;
  c.local.tm_mon = mon - 1;
  c.local.tm_mday = mday;
  // Day of year and weekday are taken as given and not checked against the date. Both start at 0:
  // 5 February is 31 + 5 - 1 = 35, and Sunday is 0.
  c.local.tm_yday = yday;
  c.local.tm_wday = wday;
  c.local.tm_hour = hour;
  c.local.tm_min = min;
  c.local.tm_sec = sec;
  c.hundredths = hundredths;
  // Only the elapsed options are tested with this; it is independent of the local time above.
  c.running = running;
  return c;
}

std::string text(const Lstr* v) {
  Lview view(v);
  return std::string(view.p, view.n);
}

std::string date(char option, const LClock& c) {
  Ltemp r;
  _Ldateat(r, (unsigned char)option, c);
  return text(r);
}

std::string time(char option, const LClock& c) {
  Ltemp r;
  _Ltimeat(r, (unsigned char)option, c);
  return text(r);
}

using Op = void (*)(Lstr*, unsigned char, const LClock&);

struct OptionCase {
  char option;
  const char* want;
};

// Each option, in upper and in lower case, gives its text for the clock reading.
void check_options(Op op, const LClock& now, std::initializer_list<OptionCase> cases) {
  for (const OptionCase& c : cases) {
    // Both cases of the letter must give the same text; the letter is printed on failure to show
    // which one did not.
    for (char option : {c.option, char(std::tolower(c.option))}) {
      Ltemp r;
      op(r, (unsigned char)option, now);
      EXPECT_EQ(text(r), c.want) << option;
    }
  }
}

// Gives the error number, or 0 when the option was accepted, so an option that wrongly works fails
// the comparison with 40.
int raised(Op op, char option) {
  Ltemp r;
  try {
    op(r, (unsigned char)option, at(2003, 2, 5, 35, 3, 13, 7, 9, 45));
  } catch (const Raised& e) { return e.errn; }
  return 0;
}

}  // namespace

TEST(DateTime, DateOptions) {
  Lerror = throwing;
  const LClock feb5 = at(2003, 2, 5, 35, 3, 13, 7, 9, 45);  // a Wednesday
  // C counts days with 1 January 1900 as day 1: 37620 days lie before 2003, and 35 + 1 more give
  // 37656. D and J use the day of year plus one, hence 36 and 03036.
  check_options(_Ldateat, feb5,
                {{'C', "37656"},
                 {'D', "36"},
                 {'E', "05/02/03"},
                 {'J', "03036"},
                 {'M', "February"},
                 {'N', "5 Feb 2003"},
                 {'O', "03/02/05"},
                 {'S', "20030205"},
                 {'U', "02/05/03"},
                 {'W', "Wednesday"}});
  EXPECT_EQ(date('C', at(2003, 1, 1, 0, 3, 0, 0, 0, 0)), "37621");
  EXPECT_EQ(date('D', at(2003, 1, 1, 0, 3, 0, 0, 0, 0)), "1");
  // The last day of a leap year: index 365 must show as 366.
  EXPECT_EQ(date('D', at(2004, 12, 31, 365, 5, 0, 0, 0, 0)), "366");
  EXPECT_EQ(date('N', at(2010, 12, 25, 358, 6, 0, 0, 0, 0)), "25 Dec 2010");
  EXPECT_EQ(date('W', at(2010, 12, 26, 359, 0, 0, 0, 0, 0)), "Sunday");
  // E fills day, month and year to two digits, while N leaves the day unfilled, as in "5 Feb
  // 2003".
  EXPECT_EQ(date('E', at(2000, 1, 9, 8, 0, 0, 0, 0, 0)), "09/01/00");
  for (char bad : {'A', 'B', 'L', 'X', 'Z', ' ', '1'}) EXPECT_EQ(raised(_Ldateat, bad), 40) << bad;
}

TEST(DateTime, TimeOptions) {
  Lerror = throwing;
  // M counts minutes since midnight, 13 * 60 + 7 = 787, and S seconds, 13 * 3600 + 7 * 60 + 9 =
  // 47229.
  check_options(_Ltimeat, at(2003, 2, 5, 35, 3, 13, 7, 9, 45),
                {{'C', "1:07pm"},
                 {'H', "13"},
                 {'L', "13:07:09.45"},
                 {'M', "787"},
                 {'N', "13:07:09"},
                 {'S', "47229"}});
  // On the 12-hour clock hour 0 is shown as 12am and hour 12 as 12pm.
  EXPECT_EQ(time('C', at(2003, 2, 5, 35, 3, 0, 5, 0, 0)), "12:05am");
  EXPECT_EQ(time('C', at(2003, 2, 5, 35, 3, 12, 0, 0, 0)), "12:00pm");
  EXPECT_EQ(time('C', at(2003, 2, 5, 35, 3, 11, 59, 0, 0)), "11:59am");
  EXPECT_EQ(time('L', at(2003, 2, 5, 35, 3, 0, 0, 0, 3)), "00:00:00.03");
  // The 99 hundredths are dropped, not rounded up to 86400.
  EXPECT_EQ(time('S', at(2003, 2, 5, 35, 3, 23, 59, 59, 99)), "86399");
  for (char bad : {'A', 'D', 'X', 'Z', ' '}) EXPECT_EQ(raised(_Ltimeat, bad), 40) << bad;
}

TEST(DateTime, ElapsedClock) {
  Lerror = throwing;
  // The start of the interval is a global, set by hand so that the differences are known.
  elapsed = 100.0;
  Ltemp r;
  _Ltimeat(r, 'E', at(2003, 2, 5, 35, 3, 13, 7, 9, 45, 102.5));
  EXPECT_EQ(r->type, LREAL);
  // E reads without moving the start: 102.5 - 100 = 2.5. The values are exact in binary, so plain
  // equality is enough.
  EXPECT_EQ(Lrdreal(r), 2.5);
  _Ltimeat(r, 'r', at(2003, 2, 5, 35, 3, 13, 7, 9, 45, 103.25));
  // R also measures from 100, giving 3.25, and then moves the start to 103.25. Had E moved it,
  // this would be 0.75.
  EXPECT_EQ(Lrdreal(r), 3.25);
  EXPECT_EQ(elapsed, 103.25);
  _Ltimeat(r, 'E', at(2003, 2, 5, 35, 3, 13, 7, 9, 45, 103.25));
  EXPECT_EQ(Lrdreal(r), 0.0);

  // The real clock: started now, it reads a small non-negative interval.
  _Ltimeinit();
  Ltime(r, 'E');
  EXPECT_EQ(r->type, LREAL);
  EXPECT_GE(Lrdreal(r), 0.0);
  Ltime(r, 'R');
  EXPECT_GE(Lrdreal(r), 0.0);
}

TEST(DateTime, CurrentTimeShape) {
  Lerror = throwing;
  // Each digit becomes 9, so only widths and separators are compared and the test passes at any
  // time of day.
  auto shape = [](std::string s) {
    for (char& c : s) c = std::isdigit((unsigned char)c) ? '9' : c;
    return s;
  };
  Ltemp r;
  Ltime(r, 'N');
  EXPECT_EQ(shape(text(r)), "99:99:99");
  Ltime(r, 'L');
  EXPECT_EQ(shape(text(r)), "99:99:99.99");
  Ldate(r, 'S');
  EXPECT_EQ(shape(text(r)), "99999999");
  Ldate(r, 'E');
  EXPECT_EQ(shape(text(r)), "99/99/99");
  Ldate(r, 'J');
  EXPECT_EQ(shape(text(r)), "99999");
}
