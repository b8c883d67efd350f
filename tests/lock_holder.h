#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>

// Another program that holds a file's lock (a spreadsheet showing the results file), in a
// child process: held from construction until the test lets go.
class LockHolder {
public:
    // Returns once the lock is held; held() says whether it is.
    explicit LockHolder(const std::string& file) {
        if (::pipe(heldPipe_) != 0 || ::pipe(releasePipe_) != 0) return;
        holder_ = ::fork();
        if (holder_ == 0) {
            const int fd = ::open(file.c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            char byte = 'x';
            if (fd < 0 || ::fcntl(fd, F_SETLKW, &lock) != 0 || ::write(heldPipe_[1], &byte, 1) != 1) ::_exit(1);
            ::close(releasePipe_[1]);
            // Held until the last copy of the release pipe's writing end is closed.
            ::_exit(::read(releasePipe_[0], &byte, 1) == 0 ? 0 : 1);
        }
        ::close(releasePipe_[0]);
        char byte = 0;
        held_ = holder_ > 0 && ::read(heldPipe_[0], &byte, 1) == 1;
        ::close(heldPipe_[0]);
        ::close(heldPipe_[1]);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    ~LockHolder() { endedWell(); }

    // Lets go of the lock, after a delay if asked: a helper process keeps a copy of the
    // release end that long, so the lock goes while the test already waits for it.
    void letGo(long afterMilliseconds = 0) {
        if (releasePipe_[1] < 0) return;
        if (afterMilliseconds > 0) {
            helper_ = ::fork();
            if (helper_ == 0) {
                const timespec pause{afterMilliseconds / 1000, (afterMilliseconds % 1000) * 1'000'000};
                ::nanosleep(&pause, nullptr);
                ::_exit(0);
            }
        }
        ::close(releasePipe_[1]);
        releasePipe_[1] = -1;
    }

    // Lets go and waits for the holder: true when it held the lock until it was let go.
    bool endedWell() {
        letGo();
        if (helper_ > 0) ::waitpid(helper_, nullptr, 0);
        helper_ = -1;
        if (holder_ <= 0) return false;
        int status = 0;
        ::waitpid(holder_, &status, 0);
        holder_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    bool held() const { return held_; }

private:
    bool held_ = false;
    int heldPipe_[2]{-1, -1};
    int releasePipe_[2]{-1, -1};
    pid_t holder_ = -1;
    pid_t helper_ = -1;
};
