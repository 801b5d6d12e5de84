// Parses and writes INI text with SimpleIni, and numbers whatever the user's locale.
#include "platform/storage/ini_text.h"

#define SI_NO_CONVERSION  // The text is UTF-8 throughout.
#include <SimpleIni.h>

#include <array>
#include <charconv>
#include <cmath>

namespace skyclash {
namespace {

// Turns INI text into numbers and back, parsing the text anew on each call and keeping nothing in
// between. numbersIn runs the section's values through parseNumber and skips those that are not
// numbers. withNumbers sets spelled numbers in the parsed document and saves it all as text again.
constexpr std::size_t longestNumber = 32;

class Document : public CSimpleIniCaseA {
public:
    explicit Document(std::string_view text) : CSimpleIniCaseA(/*a_bIsUtf8=*/true) {
        SetSpaces(false);
        LoadData(text.data(), text.size());
    }
};

std::optional<double> parseNumber(std::string_view text) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) {
        text = text.substr(1, text.size() - 2);
    }
    // from_chars takes a minus sign but no plus. A quoted "+12.50" loses its quotes, then the
    // plus, and gives 12.5.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so 12abc is refused. from_chars also reads inf and nan,
    // which isfinite turns away.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// The shortest text that reads back as the same number, with no exponent where that is practical.
std::string spell(double number) {
    std::array<char, longestNumber> digits{};
    auto written = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed);
    // Fixed notation fails when it outgrows the buffer: 1e300 would take 301 digits, so it is
    // written as 1e+300.
    if (written.ec != std::errc()) written = std::to_chars(digits.begin(), digits.end(), number);
    return {digits.begin(), written.ptr};
}

}  // namespace

std::optional<Storage::Numbers> numbersIn(std::string_view text, std::string_view section) {
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    const Document document(text);
    const auto* entries = document.GetSection(std::string(section).c_str());
    // No section gives nothing, but a section without numbers gives an empty result. IniStorage
    // relies on the difference: only the first gets a file put aside.
    if (entries == nullptr) return std::nullopt;

    Storage::Numbers numbers;
    for (const auto& [key, value] : *entries) {
        if (const auto number = parseNumber(value)) numbers.emplace(key.pItem, *number);
    }
    return numbers;
}

std::string withNumbers(std::string_view text, std::string_view section,
                        std::span<const Storage::Entry> numbers) {
    Document document(text);
    for (const auto& [key, number] : numbers) {
        // Setting a key again overwrites it, so of two entries with the same key the later one
        // stays.
        document.SetValue(std::string(section).c_str(), std::string(key).c_str(), spell(number).c_str());
    }
    std::string result;
    document.Save(result);
    return result;
}

}  // namespace skyclash
