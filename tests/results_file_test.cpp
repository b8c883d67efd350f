#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>

#include "display/backend/program_exit.h"
#include "results/results_csv.h"
#include "results/results_file.h"
#include "tests/lock_holder.h"
#include "tests/real_time_wait.h"
#include "tests/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

class ResultsFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    static std::string contentsOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static void write(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    ScratchFolder scratch_{"schroefmaat-results"};
    const fs::path dir_ = scratch_.path();
};

// Runs body in a child process (as an ordinary user when the tests run as root, so that
// permissions count) and returns its exit status.
template <typename Body>
int inChild(bool asOrdinaryUser, Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (asOrdinaryUser && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

const std::string kLine =
    "2026-09-01 10:00:00;UTC+02:00;jan;;pc;2;10;10;10;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\"10,0\"\r\n";

ResultsPlace fileAt(const std::string& path) { return {path, false, false}; }

std::optional<std::string> reasonOf(const std::optional<LineNotKept>& notKept) {
    if (!notKept) return std::nullopt;
    return notKept->reason;
}

}  // namespace

TEST_F(ResultsFileTest, TheHeaderGoesOnlyIntoAnEmptyFileAndLinesAreAppended) {
    std::ostringstream errors;
    ResultsFile file({path("a/b/resultaten.csv"), true, false}, RealTimeWait(2), errors);
    EXPECT_EQ(file.append(kLine), std::nullopt);
    file.append(kLine);
    EXPECT_EQ(contentsOf(path("a/b/resultaten.csv")), ResultsHeader() + kLine + kLine);
    EXPECT_EQ(fs::status(path("a")).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(errors.str(), "");
}

// A file of the previous layout (or another program's table) keeps its columns: new lines go
// to its sibling NAME-2.csv, and one of another header there too is refused.
TEST_F(ResultsFileTest, AFileWithAnotherHeaderIsLeftAndTheLinesGoBesideIt) {
    const std::string previous =
        "\xEF\xBB\xBF"
        "Datum en tijd;Computer;Les;DEEL 1 goed\r\n2026-09-01T10:00:00;pc;2;10\r\n";
    write(path("resultaten.csv"), previous);
    std::ostringstream errors;
    ResultsFile file(fileAt(path("resultaten.csv")), RealTimeWait(2), errors);
    EXPECT_EQ(file.append(kLine), std::nullopt);
    file.append(kLine);
    EXPECT_EQ(contentsOf(path("resultaten.csv")), previous);
    EXPECT_EQ(contentsOf(path("resultaten-2.csv")), ResultsHeader() + kLine + kLine);

    write(path("lijst"), "Naam;Klas\r\n");
    write(path("lijst-2"), "Naam;Klas\r\n");
    EXPECT_EQ(reasonOf(ResultsFile(fileAt(path("lijst")), RealTimeWait(2), errors).append(kLine)),
              "het begint met een andere kop dan die van schroefmaat");
    EXPECT_EQ(contentsOf(path("lijst")), "Naam;Klas\r\n");
    EXPECT_EQ(contentsOf(path("lijst-2")), "Naam;Klas\r\n");
}

TEST_F(ResultsFileTest, ALineCutShortEarlierDoesNotSwallowTheNext) {
    write(path("r.csv"), "kop\r\n2026-09-01;p");
    EXPECT_EQ(AppendToResultsFile(path("r.csv"), "kop\r\n", kLine, RealTimeWait(2)), std::nullopt);
    EXPECT_EQ(contentsOf(path("r.csv")), "kop\r\n2026-09-01;p\r\n" + kLine);
}

TEST_F(ResultsFileTest, NoPlaceKeepsNothingAndSaysNothing) {
    std::ostringstream errors;
    ResultsFile file(fileAt(""), RealTimeWait(2), errors);
    EXPECT_EQ(file.append(kLine), std::nullopt);
    EXPECT_EQ(ResultsFileProblem(fileAt("")), std::nullopt);
    EXPECT_EQ(errors.str(), "");
}

// Every bad place: the failure is told once in Dutch, and nothing else changes on disk.
TEST_F(ResultsFileTest, ABadPlaceIsReportedOnceAndTouchesNothing) {
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_directory(path("map"));
    write(path("ander.txt"), "van iemand anders\n");
    fs::create_symlink(path("ander.txt"), path("koppeling.csv"));
    fs::create_symlink(path("nieuw.txt"), path("los.csv"));
    struct Case {
        std::string place;
        std::string reason;
    };
    const Case cases[] = {
        {path("map"), "het is een map"},
        {"/dev/null", "het is geen gewoon bestand"},
        {"/dev/full", "het is geen gewoon bestand"},
        {path("fifo"), "het is geen gewoon bestand"},
        {path("koppeling.csv"), "het is een symbolische koppeling"},
        {path("los.csv"), "het is een symbolische koppeling"},
        {path("geen/r.csv"), "de map bestaat niet"},
        {path("ander.txt/r.csv"), "een deel van de weg ernaartoe is geen map"},
    };
    for (const Case& c : cases) {
        std::ostringstream errors;
        ResultsFile file(fileAt(c.place), RealTimeWait(2), errors);
        EXPECT_EQ(ResultsFileProblem(fileAt(c.place)), c.reason) << c.place;
        EXPECT_EQ(reasonOf(file.append(kLine)), c.reason);
        file.append(kLine);
        EXPECT_EQ(errors.str(), "schroefmaat: Resultaat NIET bewaard in " + c.place + ": " + c.reason + ".\n");
    }
    EXPECT_EQ(contentsOf(path("ander.txt")), "van iemand anders\n");
    EXPECT_FALSE(fs::exists(path("nieuw.txt")));
    EXPECT_TRUE(fs::is_empty(path("map")));
    EXPECT_FALSE(fs::exists(path("geen")));
    EXPECT_EQ(fs::status(path("fifo")).type(), fs::file_type::fifo);
}

TEST_F(ResultsFileTest, AFileOrFolderThatCannotBeWrittenIsRefused) {
    write(path("alleen-lezen.csv"), "kop\r\n");
    fs::permissions(path("alleen-lezen.csv"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(path("dicht"));
    fs::permissions(path("dicht"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    for (const std::string& place : {path("alleen-lezen.csv"), path("dicht/r.csv")}) {
        const int status = inChild(true, [&] {
            std::ostringstream errors;
            ResultsFile file(fileAt(place), RealTimeWait(2), errors);
            const bool seen = ResultsFileProblem(fileAt(place)) == "geen toestemming om er te schrijven";
            file.append(kLine);
            return seen && errors.str() == "schroefmaat: Resultaat NIET bewaard in " + place +
                                               ": geen toestemming om er te schrijven.\n"
                       ? 0
                       : 1;
        });
        EXPECT_EQ(status, 0) << place;
    }
    EXPECT_EQ(contentsOf(path("alleen-lezen.csv")), "kop\r\n");
    EXPECT_FALSE(fs::exists(path("dicht/r.csv")));
}

// A full disk, made by a file size limit: the write fails part of the way (the limit's
// signal does not end the program: a results file ignores it), the failure is told once,
// and the next line that fits still starts on a line of its own.
TEST_F(ResultsFileTest, AFullDiskIsReportedAndTheNextLineStartsAfresh) {
    const std::string file = path("vol.csv");
    write(file, ResultsHeader());
    const off_t limit = static_cast<off_t>(ResultsHeader().size() + kLine.size() / 2);
    const int status = inChild(false, [&] {
        const rlimit small{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::ostringstream errors;
        ResultsFile results(fileAt(file), RealTimeWait(2), errors);
        results.append(kLine);
        results.append(kLine);
        return errors.str() == "schroefmaat: Resultaat NIET bewaard in " + file + ": het bestand is te groot.\n" ? 0
                                                                                                                 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(fs::file_size(file), static_cast<std::uintmax_t>(limit));
    std::ostringstream errors;
    ResultsFile(fileAt(file), RealTimeWait(2), errors).append(kLine);
    const std::string text = contentsOf(file);
    EXPECT_EQ(text.substr(text.size() - kLine.size() - 2), "\r\n" + kLine);
}

// Another program that keeps the file locked (a spreadsheet showing it) holds the lesson up
// only briefly; a lock let go in time lets the line in.
TEST_F(ResultsFileTest, ALockHeldByAnotherProgramIsWaitedForOnlyBriefly) {
    const std::string file = path("open.csv");
    write(file, ResultsHeader());
    LockHolder spreadsheet(file);
    ASSERT_TRUE(spreadsheet.held());
    EXPECT_EQ(AppendToResultsFile(file, ResultsHeader(), kLine, RealTimeWait(0.1)),
              "het bestand is in gebruik door een ander programma");
    EXPECT_EQ(contentsOf(file), ResultsHeader());

    // The wait passes only in the given idle, by the given clock (the backend's: a virtual
    // one here), and a window closed during it ends it at once.
    double now = 0;
    int idles = 0;
    const LockWait onVirtualClock{2, [&] { return now; },
                                  [&](double pause) {
                                      EXPECT_LE(pause, 0.01);
                                      now += pause;
                                      ++idles;
                                  }};
    EXPECT_EQ(AppendToResultsFile(file, ResultsHeader(), kLine, onVirtualClock),
              "het bestand is in gebruik door een ander programma");
    EXPECT_GE(now, 2);
    EXPECT_LE(now, 2.01);
    const LockWait closedWindow{2, [] { return 0.0; },
                                [&](double) {
                                    ++idles;
                                    throw ProgramExit{0};
                                }};
    idles = 0;
    EXPECT_THROW(AppendToResultsFile(file, ResultsHeader(), kLine, closedWindow), ProgramExit);
    EXPECT_EQ(idles, 1);
    EXPECT_EQ(contentsOf(file), ResultsHeader());

    // Let go while the next line waits.
    spreadsheet.letGo(50);
    EXPECT_EQ(AppendToResultsFile(file, ResultsHeader(), kLine, RealTimeWait(5)), std::nullopt);
    EXPECT_EQ(contentsOf(file), ResultsHeader() + kLine);
    EXPECT_TRUE(spreadsheet.endedWell());
}

// Many programs at once on one file, each line as long as a few disk blocks at most: no line
// lost, none mixed with another, and exactly one header although all start on a missing file.
TEST_F(ResultsFileTest, FortyWritersAtOnceLoseAndMixNothing) {
    constexpr int kWriters = 40;
    constexpr int kLinesEach = 250;
    const std::string file = path("gedeeld.csv");
    auto lineOf = [](int writer, int number) {
        const std::size_t padding = static_cast<std::size_t>((writer * 7919 + number * 104729) % 9000);
        return std::to_string(writer) + ";" + std::to_string(number) + ";" +
               std::string(padding, static_cast<char>('a' + writer % 26)) + "\r\n";
    };
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(gate[1]);
            char ignored;
            // Everyone starts when the gate closes.
            if (::read(gate[0], &ignored, 1) != 0) ::_exit(2);
            for (int number = 0; number < kLinesEach; ++number) {
                // A wait long enough for any machine: this is about lines, not time.
                if (AppendToResultsFile(file, ResultsHeader(), lineOf(writer, number), RealTimeWait(600))) ::_exit(1);
            }
            ::_exit(0);
        }
        writers.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (pid_t pid : writers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const std::string text = contentsOf(file);
    ASSERT_EQ(text.rfind(ResultsHeader(), 0), 0u);
    std::set<std::pair<int, int>> seen;
    std::size_t at = ResultsHeader().size();
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        const std::string line = text.substr(at, end + 2 - at);
        const int writer = std::atoi(line.c_str());
        const int number = std::atoi(line.c_str() + line.find(';') + 1);
        ASSERT_EQ(line, lineOf(writer, number));
        EXPECT_TRUE(seen.insert({writer, number}).second) << line.substr(0, 12);
        at = end + 2;
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kWriters * kLinesEach));
}

// In a class folder each account on each computer writes a file of its own, readable by
// whoever may read the folder whatever the writer's umask, so the teacher reads them all.
TEST_F(ResultsFileTest, AClassFolderGetsAFileOfThisAccountAndComputerThatTheFolderMayRead) {
    fs::create_directory(path("klas"));
    fs::permissions(path("klas"), fs::perms::all | fs::perms::sticky_bit);
    const mode_t before = ::umask(077);
    std::ostringstream errors;
    ResultsFile file({path("klas"), false, true}, RealTimeWait(2), errors);
    const auto failure = file.append(kLine);
    ::umask(before);
    EXPECT_EQ(failure, std::nullopt);
    const std::string own = path("klas/" + ClassFileName(AccountName(), ComputerName()));
    EXPECT_EQ(file.path(), own);
    EXPECT_EQ(contentsOf(own), ResultsHeader() + kLine);
    EXPECT_EQ(fs::status(own).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST(ClassFileName, NamesAccountAndComputerAndNeverAPath) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"jan", "lokaal-12", "resultaten-jan@lokaal-12.csv"},
        {"p.de.vries", "pc3.school.nl", "resultaten-p.de.vries@pc3.school.nl.csv"},
        {"../x", "a/b", "resultaten-.._x@a_b.csv"},
        {"a@b", "c", "resultaten-a_b@c.csv"},
        {"", "", "resultaten-onbekend@onbekend.csv"},
    };
    for (const auto& [account, computer, name] : cases) EXPECT_EQ(ClassFileName(account, computer), name) << name;
}

// In a class folder another pupil may have put something at this account's name first: only
// the account's own regular file of one name, which nobody else may write, takes a line.
// Anything else is refused, and the line goes to the account's own file instead.
TEST_F(ResultsFileTest, AClassFolderFileThatIsNotThisAccountsAloneIsRefusedAndTheLineKeptApart) {
    const std::string name = ClassFileName(AccountName(), ComputerName());
    struct Case {
        std::string what;
        std::function<void(const std::string& at)> make;
        std::string reason;
    };
    const Case cases[] = {
        {"open to all",
         [&](const std::string& at) {
             write(at, "");
             fs::permissions(at, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_write);
         },
         "anderen kunnen erin schrijven"},
        {"a hard link",
         [&](const std::string& at) {
             write(at + ".ander", ResultsHeader());
             fs::create_hard_link(at + ".ander", at);
         },
         "het bestand heeft meer namen"},
        {"a symlink", [&](const std::string& at) { fs::create_symlink(path("elders.csv"), at); },
         "het is een symbolische koppeling"},
        {"a folder", [&](const std::string& at) { fs::create_directory(at); }, "het is een map"},
        {"a FIFO", [&](const std::string& at) { ::mkfifo(at.c_str(), 0666); }, "het is geen gewoon bestand"},
    };
    for (const Case& c : cases) {
        const std::string folder = path(c.what);
        fs::create_directory(folder);
        c.make(folder + "/" + name);
        std::ostringstream errors;
        const std::string own = path(c.what + " eigen/schroefmaat/resultaten.csv");
        ResultsFile file({folder, false, true}, RealTimeWait(2), errors, {own, true, false});
        const auto notKept = file.append(kLine);
        ASSERT_TRUE(notKept) << c.what;
        EXPECT_EQ(notKept->reason, c.reason) << c.what;
        EXPECT_TRUE(notKept->keptInOwnFile) << c.what;
        EXPECT_EQ(contentsOf(own), ResultsHeader() + kLine) << c.what;
        EXPECT_EQ(errors.str(), "schroefmaat: Resultaat NIET bewaard in " + folder + "/" + name + ": " + c.reason +
                                    "; wel in " + own + ".\n");
        EXPECT_FALSE(fs::exists(path("elders.csv")));
    }
    EXPECT_EQ(contentsOf(path("a hard link/" + name + ".ander")), ResultsHeader());

    // With nowhere of its own, the line is lost and the note says so.
    fs::create_directory(path("zonder"));
    fs::create_directory(path("zonder/" + name));
    std::ostringstream errors;
    const auto notKept = ResultsFile({path("zonder"), false, true}, RealTimeWait(2), errors).append(kLine);
    ASSERT_TRUE(notKept);
    EXPECT_FALSE(notKept->keptInOwnFile);
}

// --check sees beforehand what the first line would find at this account's name.
TEST_F(ResultsFileTest, TheCheckSeesWhatStandsAtThisAccountsNameInAClassFolder) {
    fs::create_directory(path("klas"));
    const ResultsPlace place{path("klas"), false, true};
    EXPECT_EQ(ResultsFileProblem(place), std::nullopt);
    const std::string own = path("klas/" + ClassFileName(AccountName(), ComputerName()));
    write(own, "");
    fs::permissions(own, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write);
    EXPECT_EQ(ResultsFileProblem(place), "anderen kunnen erin schrijven");
    fs::remove(own);
    fs::create_directory(own);
    EXPECT_EQ(ResultsFileProblem(place), "het is een map");
}
