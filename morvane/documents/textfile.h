// The plain-text form of a report document: UTF-8, every line ended by CR LF.
#pragma once

#include <string>
#include <string_view>

namespace morvane::documents {

// Any line end (LF, CR LF or a lone CR) becomes CR LF. A picture's placeholder character
// (U+FFFC, what a rich-text view puts where an image stands) has no text form and is left out.
std::string plainTextFile(std::string_view utf8);

}  // namespace morvane::documents
