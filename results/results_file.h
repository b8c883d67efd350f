#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "display/backend/backend.h"
#include "results/line_not_kept.h"
#include "results/results_place.h"

// The results file that many programs append to at once, on a local disk or a network
// share. Each line goes in with one write, at the end (O_APPEND), under an fcntl write lock
// on the whole file: fcntl locks also hold over NFS and SMB mounts, where flock may lock
// only the local machine. The file is never rewritten, truncated, or followed as a symlink,
// and only a regular file is written. A file that starts with another header (the previous
// layout, another program's table) is left as it is: the lines go to its sibling NAME-2.csv.

// How a writer waits for another program's lock: at most seconds by clock, passing the
// time in idle. The program's idle is its backend's, so a closed window or a signal to end
// is answered during the wait (idle may throw ProgramExit).
struct LockWait {
    double seconds = 2.0;
    std::function<double()> clock;
    std::function<void(double seconds)> idle;
};
LockWait LockWaitOn(Backend& backend);

// Who may read a file the writer makes: as the umask says (one file the user chose), or
// everyone who may read its folder (a pupil's own file in a class folder, which the teacher
// must read whatever the pupil's umask). A pupil's own file is also written only while it is
// this account's alone: its own regular file, of one name, that nobody else may write; any
// other pupil may have put the file there first.
enum class NewFileAccess { AsUmaskSays, AsItsFolder };

class ResultsFile {
public:
    // Nowhere when the place's path is empty. In a class folder the file is this account's
    // and computer's own (ClassFileName); a line the class folder refuses goes to ownPlace
    // (the account's data folder; nowhere when its path is empty).
    ResultsFile(const ResultsPlace& place, LockWait wait, std::ostream& errors, const ResultsPlace& ownPlace = {});

    // Appends one line, with the header first when the file is new or empty. Returns why it
    // failed, in Dutch; that is also told on errors in one line, the first time only. The
    // lesson goes on regardless.
    std::optional<LineNotKept> append(const std::string& line);

    const std::string& path() const { return path_; }

private:
    std::string path_;
    ResultsPlace own_;
    bool makeFolders_;
    NewFileAccess access_;
    LockWait wait_;
    std::ostream& errors_;
    bool reported_ = false;
};

// Why results could not be written at the place, without writing anything; nothing when
// they can (or when the path is empty).
std::optional<std::string> ResultsFileProblem(const ResultsPlace& place);

// Appends text at the end of the file under the lock, waiting for it as wait says; header
// goes first when the file is empty. Returns why it failed, in Dutch.
std::optional<std::string> AppendToResultsFile(const std::string& path, const std::string& header,
                                               const std::string& text, const LockWait& wait,
                                               NewFileAccess access = NewFileAccess::AsUmaskSays);
