#pragma once
#include <QString>

// The lock of one set of saved games, a file beside the settings file. It is held through the
// kernel's lock on the open file (flock), which ends with the process however the process
// ends, so only a game that is running on this machine, now, holds it. What the file says
// (the holder's process, program and host, written for people and for older versions of the
// game, which read it) is never what decides: a lock file that is empty, damaged, old, or
// names a process of another host is simply taken over. Anything at its name that is not a
// plain file of its own (a pipe, a device, a socket, a symbolic link, a hard link to another
// file, an empty folder) is removed and the lock made afresh; it is never opened in a way
// that could wait.
class GameLock {
  public:
    explicit GameLock(const QString& path);
    ~GameLock();
    GameLock(const GameLock&) = delete;
    GameLock& operator=(const GameLock&) = delete;

    enum class State {
        Taken,     // this process holds the lock now
        Held,      // a running process holds it
        Unguarded, // no lock can be had here (see problem())
    };
    State take();
    // Why the lock could not be had, for the player; empty unless take() said Unguarded.
    QString problem() const { return problem_; }
    QString path() const { return path_; }

  private:
    QString path_;
    int fd_ = -1;
    QString problem_;
};
