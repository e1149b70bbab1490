/*
 * Lets the user pick a settings file and passes its path to the daemon. Both file choosers go
 * through beginSheet, which keeps the flag that the menus read, and a file from the desktop goes
 * through a question instead. All paths meet in importFrom or exportTo, which check the lock once
 * more, and then in send, which checks that the path can be encoded.
 */
#include "app/SettingsFiles.h"

#include "kit/prompts/Alert.h"
#include "platform/FileCodes.h"
#include "platform/Files.h"
#include "platform/SystemLog.h"

#include <QFileInfo>

namespace fenlock {
namespace {

constexpr char settingsType[] = "fenl";

} // namespace

bool isSettingsFileOrFolder(const QString& path)
{
    const QFileInfo file(path);
    // A path that does not exist is accepted, and so is a folder. A file passes by its suffix,
    // compared with case, so "a.fenl" does and "a.FENL" does not, or else by its type code; a file
    // without codes gets an empty set, which is compared like any other.
    return !file.exists() || file.isDir() || file.suffix() == settingsType ||
           fileCodes(path).value_or(FileCodes{}).type == fourCharacterCode(settingsType);
}

SettingsFiles::SettingsFiles(QWidget& window, RecordCache& records, std::function<bool()> isLocked)
    : window_(window), records_(records), isLocked_(std::move(isLocked))
{
}

void SettingsFiles::exportSettings()
{
    chooseFileToSave(&window_, {.prompt = text("Export"), .fileName = text("Untitled"), .suffix = settingsType},
                     beginSheet([this](const QString& path) { exportTo(path); }));
}

void SettingsFiles::importSettings()
{
    chooseFileToOpen(&window_, {.prompt = text("Import"), .accepts = isSettingsFileOrFolder},
                     beginSheet([this](const QString& path) { importFrom(path); }));
}

void SettingsFiles::openFile(const QString& path)
{
    // Asked before the question, so that a locked interface does not offer an import it would
    // refuse. importFrom asks again, because the lock can close while the question is up.
    if (isLocked_())
        return refuseLockedImport(path);
    const Alert question{
        .title =
            formatText(text("Do you really want to import the setting named: \"%@\"?"), QFileInfo(path).fileName()),
        .message = text("This setting will replace the current setting Fenlock is using."),
        .buttons = {text("Import"), text("Cancel")},
    };
    confirm(&window_, question, [this, path] { importFrom(path); });
}

PathChosen SettingsFiles::beginSheet(std::function<void(const QString&)> chosen)
{
    // beginSheet is evaluated as an argument, so the flag is up before the chooser function runs.
    // The returned function must be called on cancelling too, with no path, or the flag would stay
    // up and keep the menu items off.
    sheetDisplayed_ = true;
    return [this, chosen = std::move(chosen)](const std::optional<QString>& path) {
        sheetDisplayed_ = false;
        if (path)
            chosen(*path);
    };
}

void SettingsFiles::importFrom(const QString& path)
{
    if (isLocked_())
        return refuseLockedImport(path);
    send(&DaemonClient::FLMPImportSettings, path);
}

// The daemon does not answer an export, so the file is checked here first, by the rules of the writer that the daemon
// writes it with.
void SettingsFiles::exportTo(const QString& path)
{
    // Unlike an import, an export that meets the lock ends without a message.
    if (isLocked_())
        return;
    if (const Result<> replaceable = checkReplaceable(path); !replaceable)
        return refuse(&window_, text("The settings cannot be exported to this file."), replaceable.error().message);
    send(&DaemonClient::FLMPExportSettings, path);
}

void SettingsFiles::refuseLockedImport(const QString& path)
{
    showSheet(&window_,
              {.title = formatText(text("“%@” was not imported."), QFileInfo(path).fileName()),
               .message = text(
                   "The interface is locked. Choose Unlock Interface in the File menu, then open the file again.")});
}

void SettingsFiles::send(Request request, const QString& path)
{
    // The path must survive the trip to the file system's encoding and back. One with a character
    // that the encoding cannot express comes back changed and would name another file, so it is
    // logged and not sent.
    if (QFile::decodeName(QFile::encodeName(path)) != path)
        systemLog("[Fenlock Q] The file system representation was not created");
    else
        records_.command(request, path);
}

} // namespace fenlock
