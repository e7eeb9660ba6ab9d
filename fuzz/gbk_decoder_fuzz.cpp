// The GBK decoder and the UTF-8 test on any bytes. Decoding gives valid UTF-8 or nothing, the same
// whether the converter is made for one text or kept open for many (nothing of one text, not even
// a character cut short at its end, reaches the next), and what it gives goes back to GBK and
// again to the same text. The UTF-8 test agrees with an independent decoder however the bytes are
// split into pieces.
#include "common/gbk.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Two texts in a row through one open converter, split where the first byte says.
    const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    const std::string first = bytes.substr(0, cut), second = bytes.substr(cut);

    const std::optional<std::string> whole = common::gbkToUtf8(bytes);
    common::GbkDecoder decoder;
    const std::optional<std::string> a = decoder(first);
    const std::optional<std::string> b = decoder(second);
    const std::optional<std::string> again = decoder(bytes);
    FUZZ_CHECK(a == common::gbkToUtf8(first));
    FUZZ_CHECK(b == common::gbkToUtf8(second));
    FUZZ_CHECK(again == whole);
    // Halves that both decode were cut between characters: the whole is the two together.
    if (a && b) FUZZ_CHECK(whole && *whole == *a + *b);

    if (whole) {
        FUZZ_CHECK(common::isValidUtf8(*whole));
        const std::optional<std::string> back = common::utf8ToGbk(*whole);
        FUZZ_CHECK(back);
        FUZZ_CHECK(common::gbkToUtf8(*back) == whole);
    }

    std::u32string decoded;
    const bool utf8 = fuzz::decodeUtf8(bytes, decoded);
    FUZZ_CHECK(common::isValidUtf8(bytes) == utf8);
    common::Utf8Check pieces;
    pieces.add(first);
    pieces.add(second);
    FUZZ_CHECK(pieces.complete() == utf8);
    return 0;
}
