// The errors that the window library's file and picture operations raise.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

// The message is in the player's language, made when the error is raised; in the templates
// %1 is the file name and %2 the system's reason.
class LibraryError : public std::runtime_error {
public:
    explicit LibraryError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

class FileOpenError : public LibraryError {
public:
    explicit FileOpenError(const QString& file_name) : LibraryError(QCoreApplication::translate("LibraryError", "Cannot open file %1").arg(file_name)) {}
};

class InvalidBitmapError : public LibraryError {
public:
    InvalidBitmapError() : LibraryError(QCoreApplication::translate("LibraryError", "Bitmap image is not valid")) {}
};

class FileWriteError : public LibraryError {
public:
    FileWriteError(const QString& file_name, const QString& reason)
        : LibraryError(QCoreApplication::translate("LibraryError", "Cannot write file %1 (%2)").arg(file_name, reason)) {}
};
