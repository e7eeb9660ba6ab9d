// A rich-text (RTF) writer for the calculation reports: text in a monospaced CJK font so that
// the report's columns line up, every non-ASCII character as a \uN? escape (so the file reads
// the same under any ANSI code page), one paragraph per line, and PNG pictures where they stand.
// The document states its page and a font size by the page rule (page_rule.h), so that a word
// processor breaks no line of it. The font entry names the Linux face with the Windows one as
// its alternative, and Chinese text is tied to the same entry, so that a word processor does not
// set it in its default Asian face.
#pragma once

#include <string>
#include <string_view>

namespace morvane::documents {

struct RtfPicture {
    std::string png;   // the PNG file's bytes
    int widthPx = 0;   // its size in pixels
    int heightPx = 0;
    // The size it is shown at; 0 for 15 twips per pixel. A picture for print has more pixels
    // than the size it is shown at.
    int widthTwips = 0;
    int heightTwips = 0;
};

// How the page is set for a report whose widest line is `width` tenths of an em wide, by the
// page rule, in whole half-points. A line's width counts 6 tenths for an ASCII character (what
// the Linux face gives it; the Windows face gives 5), 10 for any other, and 12 for a blank,
// which LibreOffice sets up to twice as wide as the face's own.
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
