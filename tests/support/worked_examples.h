// SPDX-License-Identifier: GPL-3.0-or-later
// The worked examples of the conversion, shared by the rules' tests and the window's.
#pragma once

// The worked examples of the conversion, on a Spanish system, with 80-bit
// amounts: one table for the rules and for the window that types them.
struct WorkedExample {
    bool intoPesetas;            // typed into the peseta field, else the euro one
    const char* typed;           // the keys typed
    const char* shownInTypedField;
    const char* writtenDigits;   // the value written into the other field, digits cut
    const char* otherDisplay;
    const char* otherEdit;
};

inline constexpr WorkedExample kWorkedExamples[] = {
    {true, "1", "1", "0.006010121043837822894003", "0,01", "0,01"},
    {true, "100", "100", "0.6010121043837822893884", "0,60", "0,6"},
    {true, "1000", "1.000", "6.010121043837822894101", "6,01", "6,01"},
    {true, "1000000", "1.000.000", "6010.121043837822893962", "6.010,12", "6010,12"},
    {true, "-1", "-1", "-0.006010121043837822894003", "-0,01", "-0,01"},
    {false, "6,01", "6,01", "999.9798600000000000087", "1.000", "1000"},
    {false, "1", "1", "166.3859999999999999958", "166", "166"},
    {false, "0,03", "0,03", "4.991579999999999999599", "5", "5"},
    {false, "1000", "1000", "166386.000000000000000000", "166.386", "166386"},
    {false, "1E3", "1E3", "166386.000000000000000000", "166.386", "166386"},
    {false, ",5", ",5", "83.19299999999999999", "83", "83"},
};
