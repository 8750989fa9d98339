// The errors that the window library's file and picture operations raise.
#pragma once

#include <QString>
#include <stdexcept>

class LibraryError : public std::runtime_error {
public:
    explicit LibraryError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

class FileOpenError : public LibraryError {
public:
    explicit FileOpenError(const QString& file_name) : LibraryError(QStringLiteral("Cannot open file %1").arg(file_name)) {}
};

class InvalidBitmapError : public LibraryError {
public:
    InvalidBitmapError() : LibraryError(QStringLiteral("Bitmap image is not valid")) {}
};

class FileWriteError : public LibraryError {
public:
    FileWriteError(const QString& file_name, const QString& reason)
        : LibraryError(QStringLiteral("Cannot write file %1 (%2)").arg(file_name, reason)) {}
};
