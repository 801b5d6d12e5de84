// A folder of its own for one test, gone afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace skyclash::test {

// Gives a test its own folder under the system's temporary one, and reads and writes files there
// by names relative to it. The constructor makes the folder and the destructor removes it with all
// it holds. A file that cannot be opened reads as an empty string, not as an error.
inline std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file).rdbuf();
    return bytes.str();
}

class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the six X's in place, so the path is taken from `name` only afterwards.
        std::string name = std::filesystem::temp_directory_path() / "skyclash-XXXXXX";
        if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    // A copy's destructor would remove the folder while the other still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    std::string read(std::string_view name) const { return contentsOf(path_ / name); }
    void write(std::string_view name, std::string_view bytes) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        // The temporary stream closes at the end of this statement, so the bytes can be read back
        // at once.
        std::ofstream(path_ / name) << bytes;
    }
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            found.insert(entry.path().filename());
        }
        return found;
    }

private:
    std::filesystem::path path_;
};

}  // namespace skyclash::test
