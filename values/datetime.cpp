// DATE and TIME: the calendar from the real-time clock in local time, hundredths from its
// nanoseconds; the elapsed clock runs on the monotonic clock, so that a change of the system
// time or an interval across midnight cannot make TIME('E') jump or go negative.
#include "values/datetime.h"

#include <cstdio>

double elapsed = 0;

static const char* const WeekDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
static const char* const months[] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};

static double steady_seconds() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

LClock _Lclocknow() {
  LClock c{};
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  time_t secs = ts.tv_sec;
  localtime_r(&secs, &c.local);
  c.hundredths = int(ts.tv_nsec / 10000000);
  c.running = steady_seconds();
  return c;
}

void _Ltimeinit() {
  tzset();  // localtime_r need not read the time zone itself
  elapsed = steady_seconds();
}

// Writes the formatted answer as the whole text of r (room for 30 bytes is made first).
template <typename... Args>
static void put(Lstr* r, const char* fmt, Args... args) {
  Lfx(r, 30);
  int n = std::snprintf(r->buf, r->maxlen + 1, fmt, args...);
  r->len = uint32_t(n < 0 ? 0 : n > int(r->maxlen) ? r->maxlen : n);
  r->type = LSTRING;
}

void _Ldateat(Lstr* r, unsigned char option, const LClock& now) {
  const struct tm& t = now.local;
  int yy = t.tm_year % 100;
  switch (l2u[option]) {
    case 'C':  // days since the start of the century, counted from 1900
      return put(r, "%ld", long((t.tm_year - 1) * 365.25) + t.tm_yday + 366);
    case 'D': return put(r, "%d", t.tm_yday + 1);
    case 'E': return put(r, "%02d/%02d/%02d", t.tm_mday, t.tm_mon + 1, yy);
    case 'J': return put(r, "%02d%03d", yy, t.tm_yday + 1);
    case 'M': return put(r, "%s", months[t.tm_mon]);
    case 'N': {
      const char* m = months[t.tm_mon];
      return put(r, "%d %c%c%c %4d", t.tm_mday, m[0], m[1], m[2], t.tm_year + 1900);
    }
    case 'O': return put(r, "%02d/%02d/%02d", yy, t.tm_mon + 1, t.tm_mday);
    case 'S': return put(r, "%4d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    case 'U': return put(r, "%02d/%02d/%02d", t.tm_mon + 1, t.tm_mday, yy);
    case 'W': return put(r, "%s", WeekDays[t.tm_wday]);
  }
  Lraise(40, 0);
}

void _Ltimeat(Lstr* r, unsigned char option, const LClock& now) {
  const struct tm& t = now.local;
  switch (l2u[option]) {
    case 'C': {
      int h = t.tm_hour % 12;
      return put(r, "%d:%02d%s", h == 0 ? 12 : h, t.tm_min, t.tm_hour > 11 ? "pm" : "am");
    }
    case 'E': return Lrcpy(r, now.running - elapsed);
    case 'H': return put(r, "%d", t.tm_hour);
    case 'L': return put(r, "%02d:%02d:%02d.%02d", t.tm_hour, t.tm_min, t.tm_sec, now.hundredths);
    case 'M': return put(r, "%d", t.tm_hour * 60 + t.tm_min);
    case 'N': return put(r, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    case 'R': {
      double since = now.running - elapsed;
      elapsed = now.running;
      return Lrcpy(r, since);
    }
    case 'S': return put(r, "%ld", (long(t.tm_hour) * 60 + t.tm_min) * 60 + t.tm_sec);
  }
  Lraise(40, 0);
}

void Ldate(Lstr* r, unsigned char option) { _Ldateat(r, option, _Lclocknow()); }

void Ltime(Lstr* r, unsigned char option) { _Ltimeat(r, option, _Lclocknow()); }
