// The CSV reader on any bytes, read as a file and as a pipe: it ends, every record has a cell and
// starts on a later line than the one before, and a table read whole is written and read back
// to the same cells.
#include "common/csv.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// An input that cannot be read twice.
class Pipe : public std::streambuf {
public:
    explicit Pipe(std::string bytes) : bytes_(std::move(bytes)) {
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }

private:
    std::string bytes_;
};

std::vector<common::CsvRecord> readAll(std::istream& in, bool comments, bool& whole) {
    common::CsvReader reader(in, {.comments = comments});
    std::vector<common::CsvRecord> records;
    common::CsvRecord rec;
    int line = 0;
    while (reader.next(rec)) {
        FUZZ_CHECK(!rec.cells.empty());
        FUZZ_CHECK(rec.line > line);
        line = rec.line;
        records.push_back(rec);
    }
    whole = reader.problem() == common::CsvReader::Problem::none;
    if (!whole) FUZZ_CHECK(reader.problemLine() >= line && !reader.message().empty());
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    bool whole = false;
    std::istringstream file(bytes);
    const std::vector<common::CsvRecord> records = readAll(file, size % 2 == 1, whole);

    Pipe pipe(bytes);
    std::istream piped(&pipe);
    bool pipedWhole = false;
    readAll(piped, size % 2 == 1, pipedWhole);

    if (whole && size % 2 == 0) {
        std::string written;
        for (const common::CsvRecord& r : records) written += common::csvLine(r.cells);
        if (!written.starts_with(common::kUtf8Bom)) {
            std::istringstream again(written);
            bool againWhole = false;
            const std::vector<common::CsvRecord> back = readAll(again, false, againWhole);
            FUZZ_CHECK(againWhole && back.size() == records.size());
            for (std::size_t i = 0; i < back.size(); ++i) FUZZ_CHECK(back[i].cells == records[i].cells);
        }
    }
    return 0;
}
