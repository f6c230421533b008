// The retail prices index of the settings file: one section a year, "RPI -
// 1982", and one key a month, "Jan" to "Dec". The capital gains calculator
// indexes from March 1982 to April 1998, and a month missing there would read
// as 0 and silently give no indexation allowance.
#pragma once

class TIniFile;

// Every month from March 1982 to April 1998 present, once, as an index figure
// above 0; otherwise TSettingsError naming the file, the section, the month
// and the rule. Read with "." as the decimal point, which the caller has put
// in force.
void CheckPricesIndex(const TIniFile& settings);
