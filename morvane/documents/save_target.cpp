#include "morvane/documents/save_target.h"

#include <algorithm>
#include <array>
#include <utility>

namespace morvane::documents {
namespace {

constexpr std::array<std::pair<std::string_view, SaveKind>, 3> kExtensions{
    {{"pdf", SaveKind::pdf}, {"rtf", SaveKind::rtf}, {"txt", SaveKind::text}}};

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

}  // namespace

SaveTarget saveTarget(std::string_view path, int filter) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos) {
        const std::string extension = lower(name.substr(dot + 1));
        for (const auto& [known, kind] : kExtensions)
            if (extension == known) return {std::string(path), kind};
    }
    SaveTarget target{std::string(path), filter == 1 ? SaveKind::text : filter >= 2 ? SaveKind::pdf : SaveKind::rtf};
    // The same rule as the file dialog's own default suffix (no dot at all in the name), so that
    // the dialog has already asked before a file of the longer name is replaced.
    if (target.kind == SaveKind::pdf && dot == std::string_view::npos) target.path += ".pdf";
    return target;
}

}  // namespace morvane::documents
