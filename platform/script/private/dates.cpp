#include "platform/script/private/dates.h"

#include <cmath>

namespace nivora::script::dates {
namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (m + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

const std::int64_t kEpoch = DaysFromCivil(1899, 12, 30);

}  // namespace

std::int64_t DayNumber(std::int64_t year, std::int64_t month, std::int64_t day) {
  const std::int64_t m0 = month - 1;
  year += FloorDiv(m0, 12);
  const std::int64_t m = m0 - FloorDiv(m0, 12) * 12 + 1;
  return DaysFromCivil(year, m, 1) + (day - 1) - kEpoch;
}

std::int64_t DayOf(double ole_date) {
  // The integer part counts days; for negative dates the fraction still runs forward in the day.
  return static_cast<std::int64_t>(std::trunc(ole_date));
}

double SecondsOfDay(double ole_date) {
  const double frac = std::fabs(ole_date - std::trunc(ole_date));
  return frac * 86400.0;
}

double Make(std::int64_t day_number, double seconds) {
  const double extra_days = std::floor(seconds / 86400.0);
  day_number += static_cast<std::int64_t>(extra_days);
  seconds -= extra_days * 86400.0;
  const double frac = seconds / 86400.0;
  const double whole = static_cast<double>(day_number);
  return day_number < 0 ? whole - frac : whole + frac;
}

DateParts Split(double ole_date) {
  std::int64_t day = DayOf(ole_date);
  std::int64_t secs = static_cast<std::int64_t>(std::llround(SecondsOfDay(ole_date)));
  if (secs >= 86400) {
    secs -= 86400;
    day += ole_date < 0 ? -1 : 1;
  }
  DateParts p;
  CivilFromDays(day + kEpoch, p.year, p.month, p.day);
  p.hour = static_cast<int>(secs / 3600);
  p.minute = static_cast<int>((secs / 60) % 60);
  p.second = static_cast<int>(secs % 60);
  // 1899-12-30 was a Saturday.
  std::int64_t wd = (day + 6) % 7;
  if (wd < 0) wd += 7;
  p.weekday = static_cast<int>(wd) + 1;
  return p;
}

bool InRange(double ole_date) { return ole_date >= -657434.0 && ole_date < 2958466.0; }

int DaysInMonth(int year, int month) {
  return static_cast<int>(DayNumber(year, month + 1, 1) - DayNumber(year, month, 1));
}

}  // namespace nivora::script::dates
