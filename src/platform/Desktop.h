#pragma once

// The desktop's installed applications, and its ways of opening things. Nothing here goes through a shell.

#include "platform/Result.h"

#include <QStringList>
#include <QUrl>

namespace fenlock {

/// An application as its .desktop file describes it.
struct DesktopEntry {
    QString path;
    QString name;
    QString icon;        ///< A name in the icon theme, or the path of a picture.
    QStringList command; ///< The program and its arguments, with field codes such as "%f" still in place.

    /// The path of the program that the entry starts; empty when that is not installed.
    QString executablePath() const;
};

/// Fails for a file that describes no application, or a deleted ("Hidden") one.
Result<DesktopEntry> readDesktopEntry(const QString& path);

/// The installed application with this name or this file name (without ".desktop"), in either case.
std::optional<DesktopEntry> findApplication(const QString& name);

/// The application that the desktop opens a file with.
std::optional<DesktopEntry> applicationForFile(const QString& path);

/// Starts an application, which then runs apart from this process.
Result<> launchApplication(const DesktopEntry& application, const QStringList& files = {});

/// Hands a URL to the application that the desktop chooses for it.
Result<> openUrl(const QUrl& url);

/// Opens a file with its application, a folder in the file manager.
Result<> openFile(const QString& path);

/// Opens the folder that holds `path`.
Result<> revealFile(const QString& path);

} // namespace fenlock
