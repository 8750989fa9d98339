// Reading regular files only: never blocking on what is not one, never reading without bound.
#pragma once

#include <QByteArray>
#include <QString>

// What a file operation gave, in either direction: done, or why not. A read carries the
// bytes. `error` is the system's errno where the system gave the reason.
struct FileResult {
    enum class Failure { none, cannot_open, not_regular, too_large, cannot_write, busy, owner };
    Failure failure = Failure::none;
    int error = 0;
    QByteArray bytes;
    // A failed save after which the file may nevertheless hold the new content (the
    // system reported an error only once the content was written).
    bool may_have_landed = false;
    // A failure to take back an unfinished rewrite, beside the failure itself.
    int restore_error = 0;

    bool ok() const { return failure == Failure::none; }
    static FileResult failed(Failure failure, int error = 0);
    // Why, in the player's language (for the error box) or in English (for standard error).
    QString reason() const;
    QString english_reason() const;
};

// The system's reason for `error`, from the C library's catalogue.
QString system_reason(int error);

// The path is taken as the bytes QFile::encodeName gives, so a folder whose name is not
// valid in the locale's encoding still works; a symlink to a regular file is followed.
// A FIFO, a device, a socket or a directory is refused before a byte is read, and opening
// it never waits for a writer. More than `limit` bytes is refused as too_large, whatever
// size the file system claims.
FileResult read_regular_file(const QString& path, qint64 limit);

// Reads an open regular file from its start, by the same bound.
FileResult read_open_file(int fd, qint64 limit);

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other) {
            reset();
            fd_ = other.release();
        }
        return *this;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now, so the caller sees what close reports: 0 or the errno. Linux releases the
    // descriptor whatever close says, and EINTR only means that the close was interrupted
    // after that.
    int close();
    void reset();

private:
    int fd_;
};
