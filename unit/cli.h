// unit-convert: the unit and number-base conversions of the windows, for scripts.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace unit {

// Exit statuses: 0 done; 1 the window would show "超出范围", a value that is no number as a whole
// (the window computes from its leading number; standard error says which), or a number-base text
// it would reset to "0" (what it shows is still printed); 2 a usage error or a unit that is unknown, ambiguous
// or of another quantity (the message names the candidates), or output that cannot be written.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNoNumber = 1;
inline constexpr int kExitUsage = 2;

// args without the program name. Results go to `out`, one UTF-8 line; messages to `err`.
int runUnitConvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace unit
