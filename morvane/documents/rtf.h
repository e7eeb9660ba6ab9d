// A rich-text (RTF) writer for the calculation reports: text in a monospaced CJK font so that
// the report's columns line up, every non-ASCII character as a \uN? escape (so the file reads
// the same under any ANSI code page), one paragraph per line, and PNG pictures where they stand.
#pragma once

#include <string>
#include <string_view>

namespace morvane::documents {

// The face the reports are written in: monospaced for the Latin columns, with Chinese glyphs.
inline constexpr const char* kReportFontFace = "WenQuanYi Micro Hei Mono";

struct RtfPicture {
    std::string png;   // the PNG file's bytes
    int widthPx = 0;   // its size in pixels (shown at 15 twips per pixel)
    int heightPx = 0;
};

class RtfWriter {
public:
    RtfWriter();
    // UTF-8 text. A line feed, or a CR LF pair, ends a paragraph; a lone CR does too.
    // Invalid UTF-8 bytes come out as U+FFFD so that nothing shifts the text after them.
    void text(std::string_view utf8);
    void picture(const RtfPicture& picture);
    // The whole document; the writer is finished afterwards.
    std::string finish();

private:
    std::string out_;
    bool pendingCr_ = false;
};

}  // namespace morvane::documents
