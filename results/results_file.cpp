#include "results/results_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "files/open_file.h"
#include "results/results_csv.h"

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

// A pupil's own file in a class folder, judged on the open file: another account may have
// made it, linked it there or opened it to all before this account's first line.
std::optional<std::string> notOwnRefusal(const struct stat& info) {
    if (info.st_uid != ::geteuid()) return std::string("het bestand is van een ander");
    if (info.st_nlink != 1) return std::string("het bestand heeft meer namen");
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return std::string("anderen kunnen erin schrijven");
    return std::nullopt;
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

// Takes the whole-file write lock, waiting as wait says: another program may hold it for
// as long as it has the file open (a spreadsheet does), and the lesson must go on. Writers
// hold it only for one write, so a short wait is plenty for them. Tries between idles rather
// than blocking in the kernel, which has no time limit and answers no closed window.
bool lockWholeFile(int fd, const LockWait& wait, std::string& failure) {
    constexpr double kTryEverySeconds = 0.005;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const double start = wait.clock();
    while (::fcntl(fd, F_SETLK, &lock) != 0) {
        if (errno == EINTR) continue;
        // No lock service on this share: one appending write is still the best there is.
        if (errno == ENOLCK || errno == EOPNOTSUPP) return true;
        if (errno != EAGAIN && errno != EACCES) {
            failure = reasonOf(errno);
            return false;
        }
        if (wait.clock() - start >= wait.seconds) {
            failure = "het bestand is in gebruik door een ander programma";
            return false;
        }
        wait.idle(kTryEverySeconds);
    }
    return true;
}

// A line cut short earlier (a full disk) must not swallow the next one.
bool endsInsideALine(int fd, off_t size) {
    char last = '\n';
    return size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n';
}

// Whether the file starts with another header than ours; a file we may not read counts as ours.
bool startsWithAnotherHeader(int fd, const std::string& header) {
    std::string start(header.size(), '\0');
    const ssize_t got = ::pread(fd, start.data(), start.size(), 0);
    return got >= 0 && start.compare(0, static_cast<std::size_t>(got), header) != 0;
}

// NAME.csv -> NAME-2.csv, beside it.
std::string siblingOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return hasExtension ? path.substr(0, dot) + "-2" + path.substr(dot) : path + "-2";
}

constexpr int kOpenFlags = O_APPEND | O_NOFOLLOW;

// Opens the file, making it when missing; read access too when allowed, to look at its start
// and its last byte. A file this writer makes for a class folder is made readable to those
// who may read the folder.
OpenedFile openOrMake(const std::string& path, NewFileAccess access) {
    OpenedFile opened;
    for (const int mode : {O_RDWR, O_WRONLY}) {
        opened = OpenRegularFile(path, mode | kOpenFlags | O_CREAT | O_EXCL, 0666);
        if (opened.opened()) {
            struct stat folder {};
            if (access == NewFileAccess::AsItsFolder && ::stat(folderOf(path).c_str(), &folder) == 0)
                ::fchmod(opened.file.get(), S_IRUSR | S_IWUSR | (folder.st_mode & (S_IRGRP | S_IROTH)));
            return opened;
        }
        if (opened.fault == FileFault::System && opened.error == EEXIST)
            opened = OpenRegularFile(path, mode | kOpenFlags);
        if (opened.fault != FileFault::System || opened.error != EACCES) return opened;
    }
    return opened;
}

std::optional<std::string> append(const std::string& path, const std::string& header, const std::string& text,
                                  const LockWait& wait, NewFileAccess access, bool intoSibling) {
    // Looked at before opening, so a device, a FIFO or another's file is never even opened
    // (and looked at again on the open file, which cannot change in between).
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (const auto refusal = refusalOf(info)) return refusal;
        if (access == NewFileAccess::AsItsFolder) {
            if (const auto refusal = notOwnRefusal(info)) return refusal;
        }
    }
    // Never waiting, so that a FIFO put there in between cannot hold the lesson up.
    const OpenedFile opened = openOrMake(path, access);
    if (const auto refusal = refusalOf(opened)) return refusal;
    const int fd = opened.file.get();

    if (::fstat(fd, &info) != 0) return reasonOf(errno);
    if (access == NewFileAccess::AsItsFolder) {
        if (const auto refusal = notOwnRefusal(info)) return refusal;
    }
    std::string failure;
    if (!lockWholeFile(fd, wait, failure)) return failure;
    // The size under the lock: only one writer finds the file empty and writes the header.
    if (::fstat(fd, &info) != 0) return reasonOf(errno);
    if (info.st_size > 0 && startsWithAnotherHeader(fd, header)) {
        if (intoSibling) return "het begint met een andere kop dan die van schroefmaat";
        return append(siblingOf(path), header, text, wait, access, true);
    }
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

}  // namespace

std::optional<std::string> AppendToResultsFile(const std::string& path, const std::string& header,
                                               const std::string& text, const LockWait& wait, NewFileAccess access) {
    return append(path, header, text, wait, access, false);
}

LockWait LockWaitOn(Backend& backend) {
    return {2.0, [&backend] { return backend.monotonicSeconds(); },
            [&backend](double seconds) { backend.idle(seconds); }};
}

ResultsFile::ResultsFile(const ResultsPlace& place, LockWait wait, std::ostream& errors, const ResultsPlace& ownPlace)
    : path_(place.classFolder && !place.path.empty() ? (place.path.back() == '/' ? place.path : place.path + '/') +
                                                           ClassFileName(AccountName(), ComputerName())
                                                     : place.path),
      own_(place.classFolder && !ownPlace.classFolder ? ownPlace : ResultsPlace{}),
      makeFolders_(place.makeFolders),
      access_(place.classFolder ? NewFileAccess::AsItsFolder : NewFileAccess::AsUmaskSays),
      wait_(std::move(wait)),
      errors_(errors) {
    // Past a file size limit (ulimit -f) the first write would end the program, and the
    // lesson with it; ignored, the write fails with EFBIG, a refusal like any other.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::optional<LineNotKept> ResultsFile::append(const std::string& line) {
    if (path_.empty()) return std::nullopt;
    if (makeFolders_) makeFolders(folderOf(path_));
    const auto failure = AppendToResultsFile(path_, ResultsHeader(), line, wait_, access_);
    if (!failure) return std::nullopt;
    // Refused by the class folder, the line is not lost: the account's own file keeps it.
    LineNotKept notKept{*failure, false};
    if (!own_.path.empty()) {
        if (own_.makeFolders) makeFolders(folderOf(own_.path));
        notKept.keptInOwnFile = !AppendToResultsFile(own_.path, ResultsHeader(), line, wait_);
    }
    if (!reported_) {
        reported_ = true;
        errors_ << "schroefmaat: Resultaat NIET bewaard in " << path_ << ": " << *failure
                << (notKept.keptInOwnFile ? "; wel in " + own_.path : std::string()) << '.' << std::endl;
    }
    return notKept;
}

std::optional<std::string> ResultsFileProblem(const ResultsPlace& place) {
    const std::string& path = place.path;
    if (path.empty()) return std::nullopt;
    struct stat info {};
    if (place.classFolder) {
        if (::stat(path.c_str(), &info) != 0) return reasonOf(errno);
        if (!S_ISDIR(info.st_mode)) return reasonOf(ENOTDIR);
        if (::access(path.c_str(), W_OK | X_OK) != 0) return reasonOf(errno);
        // What already stands at this account's name must be its own.
        const std::string own = (path.back() == '/' ? path : path + '/') + ClassFileName(AccountName(), ComputerName());
        if (::lstat(own.c_str(), &info) != 0) return std::nullopt;
        if (const auto refusal = refusalOf(info)) return refusal;
        return notOwnRefusal(info);
    }
    if (::lstat(path.c_str(), &info) == 0) {
        if (const auto refusal = refusalOf(info)) return refusal;
        return refusalOf(OpenRegularFile(path, O_WRONLY | kOpenFlags));
    }
    // Not there yet: the nearest folder that is there must let us make what is missing.
    std::string folder = folderOf(path);
    if (place.makeFolders) {
        while (::stat(folder.c_str(), &info) != 0 && errno == ENOENT && folder != "/") folder = folderOf(folder);
    }
    if (::stat(folder.c_str(), &info) != 0) return reasonOf(errno);
    if (!S_ISDIR(info.st_mode)) return reasonOf(ENOTDIR);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return reasonOf(errno);
    return std::nullopt;
}
