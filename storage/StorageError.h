#pragma once

#include <cerrno>
#include <stdexcept>
#include <string>

namespace vaylo {

// A read or write of the diary database or the settings store that did not succeed.
// The message names the operation and the cause, never diary content.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The database file exists but cannot be opened as a diary database (damaged, foreign, unreadable).
class NotADiaryDatabase : public StorageError {
public:
    using StorageError::StorageError;
};

// A file that could not be created or written where it was to go. error() is the errno, which tells
// a folder that cannot be written from a device that is full.
class FileNotWritten : public StorageError {
public:
    FileNotWritten(const std::string &what, int error) : StorageError(what), m_error(error) {}
    int error() const { return m_error; }
    bool folderNotWritable() const { return m_error == EACCES || m_error == EPERM || m_error == EROFS; }

private:
    int m_error;
};

} // namespace vaylo
