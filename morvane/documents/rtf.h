// A rich-text (RTF) writer for the calculation reports: text in a monospaced CJK font so that
// the report's columns line up, every non-ASCII character as a \uN? escape (so the file reads
// the same under any ANSI code page), one paragraph per line, and PNG pictures where they stand.
// The document states its page (A4, the margins printing uses) and a font size at which its
// longest line fits the text width, so that a word processor breaks no line of it.
#pragma once

#include <string>
#include <string_view>

namespace morvane::documents {

// The face the reports are written in: monospaced for the Latin columns, with Chinese glyphs,
// every Latin character half as wide as a Chinese one. A Linux desktop has the first; Windows
// takes the alternative (a fixed-pitch GB2312 face is also what its font mapper picks for the
// entry's family, pitch and character set). Chinese text is tied to the same entry, so that a
// word processor does not set it in its default Asian face.
inline constexpr const char* kReportFontFace = "WenQuanYi Micro Hei Mono";
inline constexpr const char* kReportFontAlternative = "NSimSun";

// A4 and the margins, in twips (20 mm left, right and bottom, 15 mm top).
inline constexpr int kPaperShort = 11906;
inline constexpr int kPaperLong = 16838;
inline constexpr int kMarginSide = 1134;
inline constexpr int kMarginTop = 850;
inline constexpr int kMarginBottom = 1134;

struct RtfPicture {
    std::string png;   // the PNG file's bytes
    int widthPx = 0;   // its size in pixels
    int heightPx = 0;
    // The size it is shown at; 0 for 15 twips per pixel. A picture for print has more pixels
    // than the size it is shown at.
    int widthTwips = 0;
    int heightTwips = 0;
};

// How the page is set for a report whose widest line is `width` tenths of an em wide: portrait
// at the largest font size up to 10.5 pt at which it fits; landscape when portrait would need
// less than 8 pt. A line's width counts 6 tenths for an ASCII character (what the Linux face
// gives it; the Windows face gives 5), 10 for any other, and 12 for a blank, which LibreOffice
// sets up to twice as wide as the face's own.
struct RtfPage {
    bool landscape = false;
    int halfPoints = 21;  // \fs
};
RtfPage rtfPageFor(std::size_t width);

class RtfWriter {
public:
    RtfWriter();
    // UTF-8 text. A line feed, or a CR LF pair, ends a paragraph; a lone CR does too.
    // Invalid UTF-8 bytes come out as U+FFFD so that nothing shifts the text after them.
    void text(std::string_view utf8);
    void picture(const RtfPicture& picture);
    // The document's header for the text written so far (page, font table, font size).
    std::string head() const;
    // The whole document; the writer is finished afterwards.
    std::string finish();

private:
    std::string out_;  // the body
    bool pendingCr_ = false;
    std::size_t column_ = 0;  // width of the line being written, tenths of an em
    std::size_t widest_ = 0;
};

}  // namespace morvane::documents
