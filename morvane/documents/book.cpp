#include "morvane/documents/book.h"

#include "common/version.h"
#include "morvane/documents/slots.h"

namespace morvane::documents {
namespace {

// One line without blanks at its ends: a footer has room for one line, and a control character
// from a design file must not break it.
std::string oneLine(std::string_view text) {
    std::string line;
    for (const char c : text) line += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::string xmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string alt(std::string_view text) {
    return "<rdf:Alt><rdf:li xml:lang=\"x-default\">" + xmlEscaped(text) + "</rdf:li></rdf:Alt>";
}

}  // namespace

BookProperties bookProperties(std::string_view projectName, std::string_view projectCode) {
    BookProperties book;
    book.projectName = oneLine(presetFileName(projectName));
    book.projectCode = oneLine(projectCode);
    book.title = kBookName;
    if (!book.projectName.empty()) book.title += kBookTitleSeparator + book.projectName;
    book.creator = "Morvane " + std::string(common::suiteVersion());
    return book;
}

std::string xmpPacket(const BookProperties& book) {
    const std::string description = "工程名称：" + book.projectName + "；工程编号：" + book.projectCode;
    std::string subject;
    for (const std::string* item : {&book.projectName, &book.projectCode})
        if (!item->empty()) subject += "<rdf:li>" + xmlEscaped(*item) + "</rdf:li>";
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
           "xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
           "<dc:title>" + alt(book.title) + "</dc:title>\n"
           "<dc:description>" + alt(description) + "</dc:description>\n"
           "<dc:subject><rdf:Bag>" + subject + "</rdf:Bag></dc:subject>\n"
           "<pdf:Keywords>" + xmlEscaped(description) + "</pdf:Keywords>\n"
           "<xmp:CreatorTool>" + xmlEscaped(book.creator) + "</xmp:CreatorTool>\n"
           "</rdf:Description>\n"
           "</rdf:RDF>\n"
           "</x:xmpmeta>\n"
           "<?xpacket end=\"w\"?>";
}

}  // namespace morvane::documents
