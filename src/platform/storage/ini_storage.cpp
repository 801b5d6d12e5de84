// What happens to a file that is missing, damaged, unreadable or unwritable.
#include "platform/storage/ini_storage.h"

#include <utility>
#include <vector>

#include "platform/storage/files.h"
#include "platform/storage/ini_text.h"

namespace skyclash {

// Keeps numbers in INI files, with a record in memory for each pair of file and section. read
// starts the record afresh and fills it from the disk; write adds its entries to the record,
// merges them into the text found on the disk at that moment and replaces the whole file. Both go
// through soundText, which moves a file without the section aside. After a read that the system
// refused, write leaves the file alone until a later read meets no such error.
bool IniStorage::exists(std::string_view file) const {
    std::error_code ignored;
    // With an error code to fill, a check that fails counts as false instead of throwing.
    return std::filesystem::exists(folder_ / file, ignored);
}

std::optional<Storage::Numbers> IniStorage::read(std::string_view file, std::string_view section) {
    const std::filesystem::path path = folder_ / file;
    Record& record = recordOf(file, section);
    // Only the warned flag survives a new read, so values still unsaved are dropped here.
    record = {.warned = record.warned};
    try {
        const auto text = soundText(path, section);
        if (!text) return std::nullopt;
        // value() has something to give, because soundText returns text only when numbersIn finds
        // the section in it.
        record.known = numbersIn(*text, section).value();
        return record.known;
    } catch (const std::system_error& error) {
        record.unreadable = true;
        warnOnce(record, "cannot use " + path.string() + ", so it is left alone and nothing is saved", error);
        return std::nullopt;
    }
}

void IniStorage::write(std::string_view file, std::string_view section, std::span<const Entry> entries) {
    const std::filesystem::path path = folder_ / file;
    Record& record = recordOf(file, section);
    if (record.unreadable) return;
    for (const auto& [key, value] : entries) {
        record.known[std::string(key)] = record.unsaved[std::string(key)] = value;
    }
    try {
        const auto text = soundText(path, section);
        std::vector<Entry> owed(entries.begin(), entries.end());  // First, so that they keep their order.
        // A file that is there needs only the unsaved values, a missing one needs all that is
        // known. If coins was read as 5 and lives is now written as 3, an existing file gets lives
        // alone, and a deleted one gets both.
        for (const auto& [key, value] : text ? record.unsaved : record.known) owed.push_back({key, value});
        replaceFile(path, withNumbers(text.value_or(""), section, owed));
        // Reached only once the file is replaced: clearing any earlier would lose the values when
        // the save fails.
        record.unsaved.clear();
        record.warned = false;
    } catch (const std::system_error& error) {
        warnOnce(record, "cannot save to " + path.string(), error);
    }
}

void IniStorage::warn(std::string_view file, std::string_view trouble) {
    console_.warn((folder_ / file).string() + " " + std::string(trouble));
}

IniStorage::Record& IniStorage::recordOf(std::string_view file, std::string_view section) {
    return records_[{std::string(file), std::string(section)}];
}

// The text of a file that has the section. One that has not is moved out of the way.
std::optional<std::string> IniStorage::soundText(const std::filesystem::path& path,
                                                 std::string_view section) {
    auto text = readFile(path);
    if (!text || numbersIn(*text, section)) return text;
    const std::filesystem::path aside = putAside(path);
    console_.warn(path.string() + " is not a save file; it is kept as " + aside.filename().string());
    return std::nullopt;
}

void IniStorage::warnOnce(Record& record, const std::string& trouble, const std::system_error& cause) {
    if (!std::exchange(record.warned, true)) console_.warn(trouble + ": " + cause.code().message());
}

}  // namespace skyclash
