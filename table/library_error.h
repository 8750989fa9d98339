// The errors that the window library's file and picture operations raise.
#pragma once

#include "table/regular_file.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <stdexcept>

// Made from an English template whose %1, %2 the arguments fill (the file name, the system's
// reason): message() is in the player's language, for the error box; what() stays English,
// for standard error and bug reports.
class LibraryError : public std::runtime_error {
public:
    LibraryError(const char* text, const QStringList& arguments) : LibraryError(text, arguments, text, arguments) {}
    // The English line may say more than the box, and in other words.
    LibraryError(const char* text, const QStringList& arguments, const char* english,
                 const QStringList& english_arguments)
        : std::runtime_error(fill(QString::fromLatin1(english), english_arguments).toStdString()),
          message_(fill(QCoreApplication::translate("LibraryError", text), arguments))
    {
    }
    QString message() const { return message_; }

private:
    // All at once, so that a file name holding "%2" stays as it is.
    static QString fill(const QString& text, const QStringList& arguments)
    {
        switch (arguments.size()) {
        case 0: return text;
        case 1: return text.arg(arguments[0]);
        default: return text.arg(arguments[0], arguments[1]);
        }
    }

    QString message_;
};

class FileOpenError : public LibraryError {
public:
    explicit FileOpenError(const QString& file_name)
        : LibraryError(QT_TRANSLATE_NOOP("LibraryError", "Cannot open file %1"), {file_name})
    {
    }
    // The box names the file; the line on standard error says why as well.
    FileOpenError(const QString& file_name, const FileResult& why)
        : LibraryError(QT_TRANSLATE_NOOP("LibraryError", "Cannot open file %1"), {file_name},
                       "Cannot open file %1 (%2)", {file_name, why.english_reason()})
    {
    }
};

class InvalidBitmapError : public LibraryError {
public:
    InvalidBitmapError() : LibraryError(QT_TRANSLATE_NOOP("LibraryError", "Bitmap image is not valid"), {}) {}
};

class FileWriteError : public LibraryError {
public:
    FileWriteError(const QString& file_name, const FileResult& why)
        : LibraryError(QT_TRANSLATE_NOOP("LibraryError", "Cannot write file %1 (%2)"), {file_name, why.reason()},
                       "Cannot write file %1 (%2)", {file_name, why.english_reason()})
    {
    }
};
