/*
 * Reads, writes and arranges files with POSIX calls and std::filesystem. A missing file or folder
 * is an ordinary answer when listing, reading or removing; other failures go through Fail, which
 * throws. No state is kept between calls, so a caller that wants to replace a file durably has to
 * order the writing, flushing and renaming itself.
 */
#include "host/files/DiskFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace tb {
namespace {

using namespace std::chrono;
using Path = std::filesystem::path;

// The default argument takes errno at the call, before the formatting here can change it. Refused
// permissions and read-only file systems become access errors, and the rest, such as a full disk,
// I/O errors.
[[noreturn]] void Fail(const char* action, const Path& path, int code = errno) {
    const std::string text = fmt::format("Cannot {} {}: {}", action, path.string(), std::strerror(code));
    if (code == EACCES || code == EPERM || code == EROFS)
        throw StorageAccessError(text);
    throw StorageIOError(text);
}

// A path that cannot be checked for another reason, such as a locked parent folder, counts as
// present, so that the operation that follows reports the real error.
bool IsMissing(const Path& path) { return access(path.c_str(), F_OK) != 0 && errno == ENOENT; }

class OpenFile {
public:
    // When opening fails the constructor throws and the destructor does not run, so `close` never
    // gets a negative descriptor. The umask narrows the 0666 of a new file.
    OpenFile(const Path& path, int flags) : m_Descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (m_Descriptor < 0)
            Fail("open", path);
    }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(m_Descriptor); }

    operator int() const { return m_Descriptor; }

private:
    int m_Descriptor;
};

// Drops what is finer than a microsecond: 1999 ns count as 1 µs.
FileStamp StampOf(const timespec& time) {
    return FileStamp(seconds(time.tv_sec) + duration_cast<microseconds>(nanoseconds(time.tv_nsec)));
}

} // namespace

std::vector<FileEntry> DiskFiles::List(const Path& folder) {
    if (IsMissing(folder))
        return {};
    std::vector<FileEntry> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        struct stat status = {};
        // `stat` follows links, so a link to a regular file is listed. An entry that vanishes
        // during the listing is passed over.
        if (stat(entry->path().c_str(), &status) == 0 && S_ISREG(status.st_mode))
            files.push_back({entry->path().filename(), StampOf(status.st_mtim)});
    }
    // A failed step ends the loop as well, so this check tells a full listing from a broken one.
    if (error)
        Fail("list", folder, error.value());
    return files;
}

std::optional<std::string> DiskFiles::Read(const Path& file) {
    if (IsMissing(file))
        return std::nullopt;
    const OpenFile source(file, O_RDONLY);
    std::string text;
    char block[1 << 14];
    // Zero means the end of the file. A failure is -1, which also enters the loop, where an
    // interrupted read is tried again.
    while (const ssize_t count = read(source, block, sizeof block)) {
        if (count > 0)
            text.append(block, std::size_t(count));
        else if (errno != EINTR)
            Fail("read", file);
    }
    return text;
}

void DiskFiles::MakeFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Fail("make", folder, error.value());
}

void DiskFiles::Write(const Path& file, std::string_view text) {
    // The old contents go as the file opens, so an empty text leaves an empty file and a failure
    // midway leaves a partial one.
    const OpenFile target(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!text.empty()) {
        const ssize_t count = write(target, text.data(), text.size());
        // The system may take fewer bytes than offered; the rest goes in the next round.
        if (count >= 0)
            text.remove_prefix(std::size_t(count));
        else if (errno != EINTR)
            Fail("write", file);
    }
}

void DiskFiles::SetStamp(const Path& file, FileStamp stamp) {
    // Rounding down keeps the nanoseconds from going negative, which `utimensat` refuses: 0.25 s
    // before 1970 becomes -1 s and 750,000,000 ns.
    const sys_seconds whole = floor<seconds>(stamp);
    const timespec time{whole.time_since_epoch().count(), nanoseconds(stamp - whole).count()};
    const timespec times[] = {time, time};
    if (utimensat(AT_FDCWD, file.c_str(), times, 0) != 0)
        Fail("stamp", file);
}

void DiskFiles::Sync(const Path& path) {
    // Reading rights are enough for a flush, and a folder can be opened in no other way.
    const OpenFile target(path, O_RDONLY);
    if (fsync(target) != 0 && errno != EINVAL) // some file systems have nothing to do for a folder, and say so
        Fail("flush", path);
}

void DiskFiles::Rename(const Path& from, const Path& to) {
    // Replaces an existing target in one step, but fails between different file systems.
    if (rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from);
}

void DiskFiles::Remove(const Path& file) {
    if (unlink(file.c_str()) != 0 && errno != ENOENT)
        Fail("remove", file);
}

} // namespace tb
