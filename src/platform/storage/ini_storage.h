// The storage port on a folder of INI files. Whatever goes wrong, no file that may hold progress is lost.
#pragma once

#include <filesystem>

#include "platform/console.h"

namespace skyclash {

class IniStorage final : public Storage {
public:
    /// The folder is made by the first write.
    IniStorage(std::filesystem::path folder, Console& console)
        : folder_(std::move(folder)), console_(console) {}

    bool exists(std::string_view file) const override;
    std::optional<Numbers> read(std::string_view file, std::string_view section) override;
    void write(std::string_view file, std::string_view section, std::span<const Entry> entries) override;
    void warn(std::string_view file, std::string_view trouble) override;

private:
    /// What is remembered of one section of one file.
    struct Record {
        Numbers known;    ///< Refills a file that is damaged or deleted while the game runs.
        Numbers unsaved;  ///< What failed to be written goes with the next write.
        bool unreadable = false;
        bool warned = false;  ///< One warning covers a whole run of failures.
    };

    Record& recordOf(std::string_view file, std::string_view section);
    std::optional<std::string> soundText(const std::filesystem::path& path, std::string_view section);
    void warnOnce(Record& record, const std::string& trouble, const std::system_error& cause);

    std::filesystem::path folder_;
    Console& console_;
    std::map<std::pair<std::string, std::string>, Record> records_;
};

}  // namespace skyclash
