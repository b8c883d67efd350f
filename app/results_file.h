#pragma once
#include <optional>
#include <ostream>
#include <string>

// The results file that many programs append to at once, on a local disk or a network
// share. Each line goes in with one write, at the end (O_APPEND), under an fcntl write lock
// on the whole file: fcntl locks also hold over NFS and SMB mounts, where flock may lock
// only the local machine. The file is never rewritten, truncated, or followed as a symlink,
// and only a regular file is written.
class ResultsFile {
public:
    // An empty path keeps results nowhere. With makeFolders the missing folders on the way
    // are made first (for the default place in the user's data folder).
    ResultsFile(std::string path, bool makeFolders, std::ostream& errors);

    // Appends one line, with the header first when the file is new or empty. A failure is
    // told on errors in one Dutch line, the first time only; the lesson goes on regardless.
    void append(const std::string& line);

private:
    std::string path_;
    bool makeFolders_;
    std::ostream& errors_;
    bool reported_ = false;
};

// Why results could not be written at path, without writing anything; nothing when they can
// (or when the path is empty). makeFolders: missing folders on the way would be made.
std::optional<std::string> ResultsFileProblem(const std::string& path, bool makeFolders);

// Appends text at the end of the file under the lock, waiting at most lockWait seconds for
// it; header goes first when the file is empty. Returns why it failed, in Dutch.
std::optional<std::string> AppendToResultsFile(const std::string& path, const std::string& header,
                                               const std::string& text, double lockWait = 2.0);
