// The numbers of one section in the text of an INI file.
#pragma once

#include "runtime/ports.h"

namespace skyclash {

/// The section's finite numbers, quoted or not. Nothing if the text is binary or has no such section.
std::optional<Storage::Numbers> numbersIn(std::string_view text, std::string_view section);

/// The text with these keys set, new ones in their order. Other keys, sections and their comments stay.
std::string withNumbers(std::string_view text, std::string_view section,
                        std::span<const Storage::Entry> numbers);

}  // namespace skyclash
