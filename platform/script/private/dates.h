// OLE date arithmetic: days since 1899-12-30, the time of day as the fraction.
#pragma once

#include <cstdint>

namespace nivora::script::dates {

struct DateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
  int weekday = 7;  // 1 = Sunday ... 7 = Saturday
};

// Whole days since 1899-12-30 of a calendar day; MONTH and DAY may overflow (13 is next January,
// day 0 the last day of the month before), as DateSerial allows.
std::int64_t DayNumber(std::int64_t year, std::int64_t month, std::int64_t day);
// The calendar parts of an OLE date (time rounded to the second).
DateParts Split(double ole_date);
// An OLE date from whole days and a time of day in seconds (which may overflow a day).
double Make(std::int64_t day_number, double seconds);
// The time of day of an OLE date, in seconds.
double SecondsOfDay(double ole_date);
// The whole-day part (towards the earlier day for dates before 1899-12-30).
std::int64_t DayOf(double ole_date);
// Valid OLE dates for VBScript: years 100 to 9999.
bool InRange(double ole_date);
int DaysInMonth(int year, int month);

}  // namespace nivora::script::dates
