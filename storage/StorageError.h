#pragma once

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

} // namespace vaylo
