#pragma once
// Errors are exceptions carrying the message the user sees.

#include <QString>
#include <stdexcept>

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), Message(message) {}
    QString Message;
};

// Not a picture question file.
class EBadFile : public Exception { using Exception::Exception; };
// Streams: short reads ("Stream read error"), failed writes ("Stream write error").
class EReadError : public Exception { using Exception::Exception; };
class EWriteError : public Exception { using Exception::Exception; };
// Files that cannot be opened or created.
class EFOpenError : public Exception { using Exception::Exception; };
class EFCreateError : public Exception { using Exception::Exception; };
// Picture data a graphic cannot decode, or a picture too large to hold.
class EInvalidGraphic : public Exception { using Exception::Exception; };
// A negative label index: "List index out of bounds (%d)".
class EListError : public Exception { using Exception::Exception; };
// The settings store: "Invalid data type for '%s'", "Failed to get data for '%s'".
class ERegistryException : public Exception { using Exception::Exception; };
