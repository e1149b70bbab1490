#include "app/SettingsFiles.h"

#include "kit/prompts/Alert.h"
#include "platform/FileCodes.h"
#include "platform/SystemLog.h"

#include <QFileInfo>

namespace fenlock {
namespace {

constexpr char settingsType[] = "fenl";

} // namespace

bool isSettingsFileOrFolder(const QString& path)
{
    const QFileInfo file(path);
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
                     beginSheet(&DaemonClient::FLMPExportSettings));
}

void SettingsFiles::importSettings()
{
    chooseFileToOpen(&window_, {.prompt = text("Import"), .accepts = isSettingsFileOrFolder},
                     beginSheet(&DaemonClient::FLMPImportSettings));
}

void SettingsFiles::openFile(const QString& path)
{
    if (isLocked_())
        return;
    const Alert question{
        .title =
            formatText(text("Do you really want to import the setting named: \"%@\"?"), QFileInfo(path).fileName()),
        .message = text("This setting will replace the current setting Fenlock is using."),
        .buttons = {text("Import"), text("Cancel")},
    };
    confirm(&window_, question, [this, path] { send(&DaemonClient::FLMPImportSettings, path); });
}

PathChosen SettingsFiles::beginSheet(Request request)
{
    sheetDisplayed_ = true;
    return [this, request](const std::optional<QString>& path) {
        sheetDisplayed_ = false;
        if (path)
            send(request, *path);
    };
}

void SettingsFiles::send(Request request, const QString& path)
{
    if (QFile::decodeName(QFile::encodeName(path)) != path)
        systemLog("[Fenlock Q] The file system representation was not created");
    else if (!isLocked_())
        records_.command(request, path);
}

} // namespace fenlock
