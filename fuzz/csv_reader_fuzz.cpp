// The CSV reader on any bytes, read as a file and as a pipe: it ends, every record has a cell and
// starts on a later line than the one before, no cell is larger than the limit it was given, and
// a table read whole is written (quoted where it must be) and read back to the same cells, from
// UTF-8 and from GBK alike.
#include "common/csv.h"
#include "common/gbk.h"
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

std::vector<common::CsvRecord> readAll(std::istream& in, common::CsvOptions options, bool& whole) {
    common::CsvReader reader(in, options);
    std::vector<common::CsvRecord> records;
    common::CsvRecord rec;
    int line = 0;
    while (reader.next(rec)) {
        FUZZ_CHECK(!rec.cells.empty());
        FUZZ_CHECK(rec.line > line);
        for (const std::string& cell : rec.cells) FUZZ_CHECK(cell.size() <= options.maxCellBytes);
        line = rec.line;
        records.push_back(rec);
    }
    whole = reader.problem() == common::CsvReader::Problem::none;
    if (!whole) FUZZ_CHECK(reader.problemLine() >= line && !reader.message().empty());
    return records;
}

// The records written as a table and read back: the same cells.
void readsBackTheSame(const std::string& written, const std::vector<common::CsvRecord>& records) {
    std::istringstream again(written);
    bool againWhole = false;
    const std::vector<common::CsvRecord> back = readAll(again, {}, againWhole);
    FUZZ_CHECK(againWhole && back.size() == records.size());
    for (std::size_t i = 0; i < back.size(); ++i) FUZZ_CHECK(back[i].cells == records[i].cells);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    common::CsvOptions options;
    options.comments = size % 2 == 1;
    // Now and then limits small enough for a fuzzer's inputs to reach them.
    if (size % 3 == 0) {
        options.maxLineBytes = 48;
        options.maxCellBytes = 12;
    }
    bool whole = false;
    std::istringstream file(bytes);
    const std::vector<common::CsvRecord> records = readAll(file, options, whole);

    Pipe pipe(bytes);
    std::istream piped(&pipe);
    bool pipedWhole = false;
    readAll(piped, options, pipedWhole);

    if (whole && !options.comments) {
        std::string written;
        for (const common::CsvRecord& r : records) written += common::csvLine(r.cells);
        if (!written.starts_with(common::kUtf8Bom)) {
            readsBackTheSame(written, records);
            // The same table saved in the Chinese code page, as a spreadsheet saves it: it reads as
            // GBK wherever it is not also UTF-8 by chance.
            const std::optional<std::string> gbk = common::utf8ToGbk(written);
            if (gbk && !common::isValidUtf8(*gbk)) readsBackTheSame(*gbk, records);
        }
    }
    return 0;
}
