// The POSIX calls behind files.h: the standard library cannot sync a file to the disk.
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace skyclash {
namespace {

namespace fs = std::filesystem;

template <typename Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class OpenFile {
public:
    OpenFile(const fs::path& path, unsigned flags)
        : descriptor_(checked(::open(path.c_str(), static_cast<int>(flags | O_CLOEXEC), DEFFILEMODE))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }

    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

void writeToDisk(const fs::path& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        bytes.remove_prefix(checked(::write(file.descriptor(), bytes.data(), bytes.size())));
    }
    checked(::fsync(file.descriptor()));
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
    // A link to a drive that is not mounted is a file that cannot be read, not a missing one.
    if (!fs::exists(fs::symlink_status(file))) return std::nullopt;
    const OpenFile opened(file, O_RDONLY);
    std::string bytes;
    std::array<char, BUFSIZ> buffer{};
    while (const auto count = checked(::read(opened.descriptor(), buffer.data(), buffer.size()))) {
        bytes.append(buffer.data(), count);
    }
    return bytes;
}

void replaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path target = fs::weakly_canonical(fs::absolute(file));  // A link stays a link.
    const fs::path draft = target.string() + ".new";
    fs::create_directories(target.parent_path());

    // Two running games take turns with the draft. Where there are no locks, saving still has to work.
    const OpenFile folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
    ::flock(folder.descriptor(), LOCK_EX);
    try {
        writeToDisk(draft, bytes);
        fs::rename(draft, target);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    ::fsync(folder.descriptor());
}

fs::path putAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) {
        aside = file.string() + ".damaged-" + std::to_string(number);
    }
    fs::rename(file, aside);
    return aside;
}

}  // namespace skyclash
