// The hand-over from morvane-report to morvane-report-pdf: any bytes get through whole, and
// anything but one whole request is refused.
#include "morvane/tools/pdf_request.h"

#include <gtest/gtest.h>

using morvane::tools::decodePdfRequest;
using morvane::tools::encodePdfRequest;
using morvane::tools::PdfRequest;

TEST(PdfRequest, EveryTextComesBackAsItWas) {
    const PdfRequest request{std::string("a\0b\n12\n", 7), {"250", "", "\n", "2.5"}, "报告\r\n【End】\r\n", "\n7"};
    const std::string bytes = encodePdfRequest(request);
    EXPECT_EQ(decodePdfRequest(bytes), request);
    EXPECT_EQ(decodePdfRequest(encodePdfRequest(PdfRequest{})), PdfRequest{});
}

TEST(PdfRequest, AnythingButOneWholeRequestIsRefused) {
    const std::string whole = encodePdfRequest({"p", {"1", "2", "3", "4"}, "r", "c"});
    const std::string header = "morvane-report-pdf 2\n";
    const std::string bad[] = {
        "",                                                      // nothing
        whole.substr(0, whole.size() - 1),                       // cut short
        whole + "x",                                             // more than one
        "morvane-report-pdf 1\n" + whole.substr(header.size()),  // another writer's
        header + "9\np\n",                                       // a field longer than what follows
        header + "-1\n",                                         // no length
        header + "1x\np",                                        // a length with a letter
    };
    for (const std::string& b : bad) EXPECT_EQ(decodePdfRequest(b), std::nullopt) << b;
}
