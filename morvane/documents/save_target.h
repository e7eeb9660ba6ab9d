// The result window's save: which writer a chosen name gets, and the name it is written under.
// A name's own extension decides (".pdf", ".rtf", ".txt", in any case), so that a PDF is never
// written as RTF into "x.pdf"; any other name is written as the type chosen in the dialog,
// under the name as typed, except that a PDF named without any extension gets its ".pdf".
#pragma once

#include <string>
#include <string_view>

namespace morvane::documents {

// The save dialog's types, in the order it offers them.
enum class SaveKind { rtf, text, pdf };

struct SaveTarget {
    std::string path;
    SaveKind kind = SaveKind::rtf;

    bool operator==(const SaveTarget&) const = default;
};

// `path` as the dialog returned it, `filter` the position of the type chosen there.
SaveTarget saveTarget(std::string_view path, int filter);

}  // namespace morvane::documents
