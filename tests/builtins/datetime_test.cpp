// DATE and TIME through the built-in table, reading a clock the test sets: dates at the
// turns of the year and of a month in a leap year, midnight and noon, and the elapsed clock
// across midnight.
#include <gtest/gtest.h>

#include <string>

#include "builtins/handlers.h"
#include "builtins/table.h"
#include "values/number.h"

namespace {

// Carries the error number out of a built-in as a C++ exception, for CallError to catch and
// return.
struct Raised {
  int errn;
};

// The error hook that SetUp installs. Throwing leaves the handler at the point of the error; the
// sub-number and the inserts are dropped.
void throwing(int errn, int, const Lstr *const *, int) { throw Raised{errn}; }

// The state that links SetAt to the built-ins: SetClock hands out whatever SetAt stored last.
LClock reading{};
LClock SetClock() { return reading; }

// The clock reads year-mon-mday (yday and wday as the calendar has them) at hour:min.
void SetAt(int year, int mon, int mday, int yday, int wday, int hour, int min, double running = 0) {
  // Clearing first leaves tm_sec at 0, which the expected "00:00:00" relies on, since no line
  // below sets it.
  reading = LClock{};
  // A tm counts years from 1900 and months from 0, so February 2024 is stored as 124 and 1.
  reading.local.tm_year = year - 1900;
  reading.local.tm_mon = mon - 1;
  reading.local.tm_mday = mday;
  reading.local.tm_yday = yday;
  reading.local.tm_wday = wday;
  reading.local.tm_hour = hour;
  reading.local.tm_min = min;
  reading.running = running;
}

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Linit(throwing);
    RxClock = SetClock;
  }
  void TearDown() override { RxClock = _Lclocknow; }

  // Calls the named built-in with the option (none when null) and returns its text.
  std::string Call(const char *function, const char *option) {
    Ltemp name, arg, result;
    Lscpy(name, function);
    const BuiltinEntry *e = C_isBuiltin(name);
    // The method returns a value, so a fatal ASSERT cannot be used here; an unknown name is
    // recorded as a failure and gives "".
    EXPECT_NE(e, nullptr) << function;
    if (!e) return "";
    // Drops the arguments of the call before, so n stays 0 when there is no option.
    Rxarg = ArgBlock{};
    Rxarg.r = result;
    if (option) {
      Lscpy(arg, option);
      Rxarg.n = 1;
      Rxarg.a[0] = arg;
    }
    e->handler(e->code);
    Lview v(result);
    return std::string(v.p, v.n);
  }

  // Gives 0 when nothing is raised, so an option wrongly accepted shows up as 0 against the wanted
  // 40.
  int CallError(const char *function, const char *option) {
    try {
      Call(function, option);
    } catch (const Raised &r) { return r.errn; }
    return 0;
  }
};

struct DateCase {
  int mon, mday, yday, wday;
  const char *option, *want;
};

TEST_F(ClockTest, DatesOfALeapYear) {
  // D is yday + 1, so 35 gives 36. J puts that day in three digits after the two-digit year:
  // 24001. C counts 1 Jan 1900 as day 1: 45291 on 1 January, and 35 days later 45326. "c" and
  // "Month" show that only the first letter counts, in either case.
  const DateCase cases[] = {
      {1, 1, 0, 1, nullptr, "1 Jan 2024"},
      {1, 1, 0, 1, "C", "45291"},
      {1, 1, 0, 1, "D", "1"},
      {1, 1, 0, 1, "W", "Monday"},
      {1, 1, 0, 1, "J", "24001"},
      {1, 1, 0, 1, "S", "20240101"},
      {2, 5, 35, 1, "N", "5 Feb 2024"},
      {2, 5, 35, 1, "c", "45326"},
      {2, 5, 35, 1, "D", "36"},
      {2, 5, 35, 1, "E", "05/02/24"},
      {2, 5, 35, 1, "U", "02/05/24"},
      {2, 5, 35, 1, "O", "24/02/05"},
      {2, 5, 35, 1, "Month", "February"},
      {12, 31, 365, 2, "N", "31 Dec 2024"},
      {12, 31, 365, 2, "D", "366"},
      {12, 31, 365, 2, "C", "45656"},
      {12, 31, 365, 2, "W", "Tuesday"},
      {12, 31, 365, 2, "J", "24366"},
  };
  for (const DateCase &c : cases) {
    SetAt(2024, c.mon, c.mday, c.yday, c.wday, 10, 30);
    EXPECT_EQ(Call("DATE", c.option), c.want) << c.mon << "/" << c.mday << " " << c.option;
  }
}

struct TimeCase {
  int hour, min;
  const char *option, *want;
};

TEST_F(ClockTest, MidnightAndNoon) {
  const TimeCase cases[] = {
      {0, 0, nullptr, "00:00:00"},
      {0, 0, "C", "12:00am"},
      {0, 0, "H", "0"},
      {0, 0, "M", "0"},
      {0, 0, "S", "0"},
      {0, 0, "L", "00:00:00.00"},
      {12, 0, "N", "12:00:00"},
      {12, 0, "c", "12:00pm"},
      {12, 0, "H", "12"},
      {12, 0, "M", "720"},
      {12, 0, "S", "43200"},
      {23, 59, "M", "1439"},
  };
  for (const TimeCase &c : cases) {
    SetAt(2024, 12, 31, 365, 2, c.hour, c.min);
    EXPECT_EQ(Call("TIME", c.option), c.want) << c.hour << ":" << c.min << " " << c.option;
  }
}

TEST_F(ClockTest, ElapsedAcrossMidnightIsNotNegative) {
  // The wall clock falls from 23:59 to 00:00 while running grows from 1000.0 to 1002.5, so only
  // the running clock gives 2.5. The second R returns the same 2.5 and restarts the count, which
  // is why the last E, at an unchanged reading, is ".0".
  SetAt(2024, 12, 31, 365, 2, 23, 59, 1000.0);
  Call("TIME", "R");
  SetAt(2025, 1, 1, 0, 3, 0, 0, 1002.5);
  EXPECT_EQ(Call("TIME", "E"), "2.5");
  EXPECT_EQ(Call("TIME", "R"), "2.5");
  EXPECT_EQ(Call("TIME", "E"), ".0");
}

TEST_F(ClockTest, BadOptions) {
  SetAt(2024, 2, 5, 35, 1, 12, 0);
  EXPECT_EQ(CallError("DATE", "Q"), 40);
  // An empty option is an argument of length 0, not an omitted one, so it gets no default.
  EXPECT_EQ(CallError("DATE", ""), 40);
  EXPECT_EQ(CallError("TIME", "X"), 40);
  EXPECT_EQ(CallError("TIME", ""), 40);
}

}  // namespace
