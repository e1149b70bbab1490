#include "platform/Desktop.h"

#include "platform/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QMimeDatabase>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

namespace fenlock {
namespace {

constexpr qint64 entrySizeLimit = 1 << 20;
constexpr int queryTimeoutMs = 5000;

QString unescape(const QString& value)
{
    QString plain;
    for (qsizetype index = 0; index < value.size(); ++index) {
        const bool escapes = value[index] == '\\' && index + 1 < value.size();
        const qsizetype escape = escapes ? QStringView(u"sntr\\").indexOf(value[index + 1]) : -1;
        plain += escape < 0 ? value[index] : QChar(" \n\t\r\\"[escape]);
        if (escape >= 0)
            ++index;
    }
    return plain;
}

QHash<QString, QString> mainGroup(const QString& content)
{
    QHash<QString, QString> values;
    bool inside = false;
    for (const QString& line : content.split('\n')) {
        if (line.startsWith('['))
            inside = line.trimmed() == "[Desktop Entry]";
        else if (inside && line.contains('='))
            values.insert(line.section('=', 0, 0).trimmed(), unescape(line.section('=', 1).trimmed()));
    }
    return values;
}

QStringList splitCommand(const QString& line)
{
    QStringList words;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype index = 0; index < line.size(); ++index) {
        if (line[index].isSpace() && !quoted) {
            inWord = false;
            continue;
        }
        if (!std::exchange(inWord, true))
            words.emplaceBack();
        if (line[index] == '"')
            quoted = !quoted;
        else
            words.last() += line[index] == '\\' && index + 1 < line.size() ? line[++index] : line[index];
    }
    return words;
}

QStringList expandFieldCodes(const DesktopEntry& application, const QStringList& files)
{
    QStringList arguments;
    for (QString word : application.command.mid(1)) {
        if (word == "%F" || word == "%U")
            arguments += files;
        else if (word == "%f" || word == "%u")
            arguments += files.mid(0, 1);
        else if (word == "%c")
            arguments += application.name;
        else if (word == "%k")
            arguments += application.path;
        else if (word == "%%" || word.size() != 2 || word[0] != '%')
            arguments += word.replace("%%", "%");
    }
    return arguments;
}

Result<> startDetached(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        return Error{"Cannot start " + program};
    return {};
}

} // namespace

QString DesktopEntry::executablePath() const
{
    // "env NAME=value program" is the usual way of giving a program its environment.
    const auto program = std::ranges::find_if(command, [](const QString& word) {
        return QFileInfo(word).fileName() != "env" && (word.startsWith('/') || !word.contains('='));
    });
    return program == command.end() ? QString() : QStandardPaths::findExecutable(*program);
}

Result<DesktopEntry> readDesktopEntry(const QString& path)
{
    const auto content = readFile(path, entrySizeLimit);
    if (!content)
        return content.error();
    // No text holds one: a program named up to it would be another one when it is started.
    if (content->contains('\0'))
        return Error{path + " is no text file"};
    const auto values = mainGroup(QString::fromUtf8(*content));
    if (values.value("Type", "Application") != "Application" || values["Hidden"] == "true" || values["Name"].isEmpty())
        return Error{path + " does not describe an application"};
    return DesktopEntry{path, values["Name"], values["Icon"], splitCommand(values["Exec"])};
}

std::optional<DesktopEntry> findApplication(const QString& name)
{
    const auto matches = [&](const QString& other) { return name.compare(other, Qt::CaseInsensitive) == 0; };
    QSet<QString> seen; // The user's own entry takes the place of the system's of the same file name.
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QDirIterator files(folder, {"*.desktop"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file = files.nextFileInfo();
            const QString id = file.completeBaseName();
            if (seen.contains(id))
                continue;
            seen.insert(id);
            if (const auto entry = readDesktopEntry(file.filePath()); entry && (matches(entry->name) || matches(id)))
                return *entry;
        }
    }
    return {};
}

std::optional<DesktopEntry> applicationForFile(const QString& path)
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", QMimeDatabase().mimeTypeForFile(path).name()});
    query.waitForFinished(queryTimeoutMs);
    const QString id = QFileInfo(QFile::decodeName(query.readLine().trimmed())).completeBaseName();
    return id.isEmpty() ? std::nullopt : findApplication(id);
}

Result<> launchApplication(const DesktopEntry& application, const QStringList& files)
{
    if (application.command.isEmpty())
        return Error{application.path + " names no program"};
    return startDetached(application.command.first(), expandFieldCodes(application, files));
}

Result<> openUrl(const QUrl& url)
{
    // With a scheme in front, no URL can pass for an option.
    if (!url.isValid() || url.isRelative())
        return Error{"Not a valid URL: " + url.toDisplayString()};
    return startDetached("xdg-open", {url.toString(QUrl::FullyEncoded)});
}

Result<> openFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return Error{path + " does not exist"};
    return startDetached("xdg-open", {file.absoluteFilePath()});
}

Result<> revealFile(const QString& path)
{
    return openFile(QFileInfo(QDir::cleanPath(path)).path());
}

} // namespace fenlock
