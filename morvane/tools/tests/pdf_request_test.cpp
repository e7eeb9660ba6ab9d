// The hand-over from morvane-report to morvane-report-pdf: any bytes get through whole, and
// anything but one whole request is refused.
#include "morvane/tools/pdf_request.h"

#include <gtest/gtest.h>

using morvane::tools::decodePdfRequest;
using morvane::tools::encodePdfRequest;
using morvane::tools::PdfRequest;

TEST(PdfRequest, EveryTextComesBackAsItWas) {
    const PdfRequest request{std::string("a\0b\n12\n", 7), {"250", "", "\n", "2.5"}, "报告\r\n【End】\r\n"};
    const std::string bytes = encodePdfRequest(request);
    EXPECT_EQ(decodePdfRequest(bytes), request);
    EXPECT_EQ(decodePdfRequest(encodePdfRequest(PdfRequest{})), PdfRequest{});
}

TEST(PdfRequest, AnythingButOneWholeRequestIsRefused) {
    const std::string whole = encodePdfRequest({"p", {"1", "2", "3", "4"}, "r"});
    for (const std::string& bad : {std::string(), whole.substr(0, whole.size() - 1), whole + "x",
                                   "morvane-report-pdf 2\n" + whole.substr(whole.find('\n') + 1),
                                   std::string("morvane-report-pdf 1\n9\np\n"), std::string("morvane-report-pdf 1\n-1\n"),
                                   std::string("morvane-report-pdf 1\n1x\np")})
        EXPECT_EQ(decodePdfRequest(bad), std::nullopt) << bad;
}
