#include "app/results_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "app/results_csv.h"
#include "files/open_file.h"

namespace {

const std::string kNotRegular = "het is geen gewoon bestand";

std::string reasonOf(int error) {
    switch (error) {
    case EISDIR: return "het is een map";
    case ELOOP: return "het is een symbolische koppeling";
    case ENXIO: return kNotRegular;
    case EACCES:
    case EPERM: return "geen toestemming om er te schrijven";
    case EROFS: return "de schijf is alleen te lezen";
    case ENOENT: return "de map bestaat niet";
    case ENOTDIR: return "een deel van de weg ernaartoe is geen map";
    case ENOSPC:
    case EDQUOT: return "de schijf is vol";
    case EFBIG: return "het bestand is te groot";
    default: return std::string("schrijven lukt niet (") + std::strerror(error) + ")";
    }
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Each missing folder on the way, private to the user as a data folder should be.
void makeFolders(const std::string& folder) {
    for (auto slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos) break;
    }
}

// Only a regular file, and never through a symlink, is written.
std::optional<std::string> refusalOf(const struct stat& info) {
    if (S_ISLNK(info.st_mode)) return reasonOf(ELOOP);
    if (S_ISDIR(info.st_mode)) return reasonOf(EISDIR);
    if (!S_ISREG(info.st_mode)) return kNotRegular;
    return std::nullopt;
}

std::optional<std::string> refusalOf(const OpenedFile& opened) {
    switch (opened.fault) {
    case FileFault::None: return std::nullopt;
    case FileFault::System: return reasonOf(opened.error);
    case FileFault::Folder: return reasonOf(EISDIR);
    default: return kNotRegular;
    }
}

// Takes the whole-file write lock, waiting at most lockWait seconds: another program may
// hold it for as long as it has the file open (a spreadsheet does), and the lesson must go
// on. Writers hold it only for one write, so a short wait is plenty for them. Sleeps between
// tries rather than blocking in the kernel, which has no time limit.
bool lockWholeFile(int fd, double lockWait, std::string& failure) {
    constexpr long kTryEveryNanoseconds = 5'000'000;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    for (double waited = 0; ::fcntl(fd, F_SETLK, &lock) != 0; waited += kTryEveryNanoseconds / 1e9) {
        if (errno == EINTR) continue;
        // No lock service on this share: one appending write is still the best there is.
        if (errno == ENOLCK || errno == EOPNOTSUPP) return true;
        if (errno != EAGAIN && errno != EACCES) {
            failure = reasonOf(errno);
            return false;
        }
        if (waited >= lockWait) {
            failure = "het bestand is in gebruik door een ander programma";
            return false;
        }
        const timespec pause{0, kTryEveryNanoseconds};
        ::nanosleep(&pause, nullptr);
    }
    return true;
}

// A line cut short earlier (a full disk) must not swallow the next one.
bool endsInsideALine(int fd, off_t size) {
    char last = '\n';
    return size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n';
}

}  // namespace

std::optional<std::string> AppendToResultsFile(const std::string& path, const std::string& header,
                                               const std::string& text, double lockWait) {
    // Looked at before opening, so a device or FIFO is never even opened.
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (const auto refusal = refusalOf(info)) return refusal;
    }

    // Read access too when allowed, to look at the last byte; O_NONBLOCK so that a FIFO put
    // there in between cannot hold the lesson up.
    constexpr int kFlags = O_APPEND | O_CREAT | O_NOFOLLOW;
    OpenedFile opened = OpenRegularFile(path, O_RDWR | kFlags, 0666);
    if (opened.fault == FileFault::System && opened.error == EACCES)
        opened = OpenRegularFile(path, O_WRONLY | kFlags, 0666);
    if (const auto refusal = refusalOf(opened)) return refusal;
    const int fd = opened.file.get();

    std::string failure;
    if (!lockWholeFile(fd, lockWait, failure)) return failure;
    // The size under the lock: only one writer finds the file empty and writes the header.
    if (::fstat(fd, &info) != 0) return reasonOf(errno);
    std::string buffer = info.st_size == 0 ? header : endsInsideALine(fd, info.st_size) ? "\r\n" : "";
    buffer += text;

    // One write; a short one (a nearly full disk) goes on where it stopped, still locked.
    for (std::size_t done = 0; done < buffer.size();) {
        const ssize_t written = ::write(fd, buffer.data() + done, buffer.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return reasonOf(written < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

ResultsFile::ResultsFile(std::string path, bool makeFolders, std::ostream& errors)
    : path_(std::move(path)), makeFolders_(makeFolders), errors_(errors) {}

void ResultsFile::append(const std::string& line) {
    if (path_.empty()) return;
    if (makeFolders_) makeFolders(folderOf(path_));
    const auto failure = AppendToResultsFile(path_, ResultsHeader(), line);
    if (!failure || reported_) return;
    reported_ = true;
    errors_ << "schroefmaat: resultaten niet bewaard in " << path_ << ": " << *failure << '.' << std::endl;
}

std::optional<std::string> ResultsFileProblem(const std::string& path, bool makeFolders) {
    if (path.empty()) return std::nullopt;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (const auto refusal = refusalOf(info)) return refusal;
        return refusalOf(OpenRegularFile(path, O_WRONLY | O_APPEND | O_NOFOLLOW));
    }
    // Not there yet: the nearest folder that is there must let us make what is missing.
    std::string folder = folderOf(path);
    if (makeFolders) {
        while (::stat(folder.c_str(), &info) != 0 && errno == ENOENT && folder != "/") folder = folderOf(folder);
    }
    if (::stat(folder.c_str(), &info) != 0) return reasonOf(errno);
    if (!S_ISDIR(info.st_mode)) return reasonOf(ENOTDIR);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return reasonOf(errno);
    return std::nullopt;
}
