// The unit catalogue: 32 quantities, each an ordered list of units with the size of each unit
// in the quantity's reference unit, and the factor table a conversion reads.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace unit {

// One unit. Its factor is operand ÷ divisor, divided when the quantity is chosen; a plain
// literal has divisor 1, which divides exactly.
struct UnitEntry {
    std::string_view text;
    double operand;
    double divisor;
    double factor() const { return operand / divisor; }
};

struct UnitCategory {
    std::string_view caption;
    std::vector<UnitEntry> entries;
};

inline constexpr int kCategoryCount = 32;
inline constexpr int kFactorSlots = 26;

// The catalogue, index = the quantity button's index.
const std::array<UnitCategory, kCategoryCount>& catalogue();

// What one program converts with: the factors of the quantity chosen last. The window and the
// command-line tool each own one, so nothing is shared between them behind their backs.
class Converter {
public:
    // Fills unitFactors for the quantity and returns its unit texts in list order, for both unit
    // lists. An index that read as unsigned is 32 or more (every negative one too) changes
    // nothing and returns nothing.
    std::optional<std::vector<std::string>> SelectCategory(const std::int16_t& index);

    // unitFactors[position]; a position outside 0–25 throws std::out_of_range.
    double factorAt(int position) const;

private:
    // Slot i holds the factor of list position i of the quantity chosen last. Slots beyond its
    // entry count keep what an earlier quantity left there; all are 0 before the first choice.
    std::array<double, kFactorSlots> unitFactors{};
};

}  // namespace unit
