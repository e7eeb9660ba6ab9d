#include "morvane/tools/pdf_request.h"

#include <charconv>

namespace morvane::tools {
namespace {

// A mismatched writer (one from another build) is refused instead of misread.
constexpr std::string_view kHeader = "morvane-report-pdf 2\n";

void putField(std::string& out, std::string_view field) {
    out += std::to_string(field.size());
    out += '\n';
    out += field;
}

bool takeField(std::string_view& in, std::string& field) {
    const std::size_t newline = in.find('\n');
    if (newline == std::string_view::npos || newline == 0) return false;
    std::size_t size = 0;
    const auto [end, ec] = std::from_chars(in.data(), in.data() + newline, size);
    if (ec != std::errc() || end != in.data() + newline || size > in.size() - newline - 1) return false;
    field.assign(in.substr(newline + 1, size));
    in.remove_prefix(newline + 1 + size);
    return true;
}

}  // namespace

std::string encodePdfRequest(const PdfRequest& request) {
    std::string out(kHeader);
    putField(out, request.projectName);
    for (const std::string& s : request.section) putField(out, s);
    putField(out, request.report);
    putField(out, request.projectCode);
    return out;
}

std::optional<PdfRequest> decodePdfRequest(std::string_view bytes) {
    if (!bytes.starts_with(kHeader)) return std::nullopt;
    bytes.remove_prefix(kHeader.size());
    PdfRequest r;
    if (!takeField(bytes, r.projectName)) return std::nullopt;
    for (std::string& s : r.section)
        if (!takeField(bytes, s)) return std::nullopt;
    if (!takeField(bytes, r.report) || !takeField(bytes, r.projectCode) || !bytes.empty()) return std::nullopt;
    return r;
}

}  // namespace morvane::tools
