/*
 * Exports the log in two stages: a save panel asks for the place and the format, and createFile()
 * then writes the records. The panel does not block, so its callbacks run after
 * exportLogWithTarget() has returned, and share the chosen format through a pointer that they own
 * together. createFile() finds the plug-in, checks the path and builds the whole content in memory
 * before it touches the disk. Each of these steps ends the export with an alert if it fails.
 */
#include "firewall/log/LogExportPanel.h"

#include "kit/forms/Layout.h"
#include "kit/forms/PopUpButton.h"
#include "kit/prompts/Alert.h"
#include "kit/prompts/FileChooser.h"
#include "model/export/LogExport.h"
#include "platform/FileCodes.h"
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace fenlock {
namespace {

/// The reason, when there is one, follows the sentence that tells what failed.
void tellFailure(QWidget* parent, const char* message, const QString& reason = {})
{
    const QString told = text(message, "Firewall") + (reason.isEmpty() ? QString() : "\n\n" + reason);
    runAlert(parent, {.title = text("Impossible to export", "Firewall"), .message = told});
}

// Used both when the check beforehand fails and when the writing itself does; the reason added
// below it tells the two apart.
constexpr char cannotCreate[] =
    "Fenlock couldn't create the log file. Check that you have proper privileges to save a file at this location.";

/// Why the log file cannot be written at `path`, in the writer's words, as far as it can be known before the file is
/// made.
Result<> checkLogFile(const QString& path)
{
    // A missing folder is reported with the system's own words for ENOENT; if the folder is there,
    // checkReplaceable() judges the path itself.
    const QFileInfo file(path);
    if (!file.dir().exists())
        return Error{"Cannot write " + path + ": " + qt_error_string(ENOENT)};
    return checkReplaceable(path);
}

/// The plug-ins that the pop-up offers: those with a name.
std::vector<const FLExportPlugIn*> offeredPlugIns(const FLExportPlugInManager& manager)
{
    // The pointers lead into manager.plugIns, so they hold only as long as that list is not
    // changed.
    std::vector<const FLExportPlugIn*> offered;
    for (const FLExportPlugIn& plugIn : manager.plugIns) {
        if (!plugIn.displayName.isEmpty())
            offered.push_back(&plugIn);
    }
    return offered;
}

// Empty if no plug-in has the identifier.
QString extensionOf(const FLExportPlugInManager& manager, quint32 identifier)
{
    const FLExportPlugIn* plugIn = FLExportPlugInManagerFindPlugIn(manager, identifier);
    return plugIn ? plugIn->extension : QString();
}

} // namespace

// The window, the manager and the table are kept by pointer or reference in the panel's callbacks,
// so they must live until it is done.
void exportLogWithTarget(QWidget* window, const FLExportPlugInManager& manager, const LogTable& table)
{
    const std::vector<const FLExportPlugIn*> offered = offeredPlugIns(manager);
    if (offered.empty()) {
        showSheet(window, {.title = text("Impossible to export", "Firewall"),
                           .message = text("Fenlock is not able to export the log due to the lack of export Plug-ins.",
                                           "Firewall")});
        return;
    }

    auto* accessory = new QWidget;
    std::vector<TaggedItem> items;
    // The identifier travels as the signed tag of the item and is cast back when chosen. Nothing
    // is lost above 0x7FFFFFFF: 0x80000001 becomes -2147483647 and then 0x80000001 again.
    for (const FLExportPlugIn* plugIn : offered)
        items.push_back({plugIn->displayName, int(plugIn->identifier)});
    auto* formats = new PopUpButton(items);
    formats->setObjectName("IBsavePanelPopUpButton_");
    // Must agree with `first` below, which is the format used if the user never touches the
    // pop-up.
    formats->setCurrentIndex(0);
    Row{text("Format:", "Firewall"), formats, Stretch{}}.attachTo(accessory, NoMargins);

    const quint32 first = offered.front()->identifier;
    auto chosen = std::make_shared<quint32>(first);
    FileChooser* chooser = chooseFileToSave(window,
                                            {.prompt = text("Export"),
                                             .fileName = text("Fenlock_Log", "Firewall"),
                                             .suffix = extensionOf(manager, first),
                                             .accessory = accessory},
                                            [window, &manager, &table, chosen](std::optional<QString> path) {
                                                // There is no path when the user cancels. The rows,
                                                // the wish for host names and the source are read
                                                // from the table now, not when the panel opened, so
                                                // records that came in meanwhile are exported too.
                                                if (path)
                                                    createFile(window, manager, *chosen, *path, table.sortedArray(),
                                                               table.showsHostNames(), table.source());
                                            });
    // The chooser is the context object, so the connection ends with it. A new format changes both
    // the plug-in used on saving and the suffix of the file name.
    QObject::connect(formats, &PopUpButton::chosen, chooser, [chooser, chosen, &manager](int tag) {
        *chosen = quint32(tag);
        chooser->setSuffix(extensionOf(manager, *chosen));
    });
}

void createFile(QWidget* parent, const FLExportPlugInManager& manager, quint32 identifier, const QString& path,
                std::span<const FLLogRecord* const> records, bool withHostNames, const LogCellSource& source)
{
    // What could fail is checked before anything is written: an existing file stays until the new one is whole.
    const FLExportPlugIn* plugIn = FLExportPlugInManagerFindPlugIn(manager, identifier);
    // Looked up anew by identifier, so a plug-in that is gone or cannot be used is told here,
    // before the path is examined.
    if (!plugIn || !plugIn->isUsable())
        return tellFailure(parent, "Fenlock couldn't find the selected Plug-in.");
    if (const Result<> writable = checkLogFile(path); !writable)
        return tellFailure(parent, cannotCreate, writable.error().message);

    // A null name pool tells the exporter to write no host names. The result is the complete file
    // content, so an error in the plug-in leaves the disk untouched.
    const Result<QByteArray> content =
        exportLogRecords(*plugIn, records, source.converter, withHostNames ? &source.names : nullptr);
    if (!content)
        return tellFailure(parent, "Fenlock couldn't open the log file.", content.error().message);
    if (const Result<> written = writeFile(path, *content); !written)
        return tellFailure(parent, cannotCreate, written.error().message);
    // The type and creator codes belong to the file at the path, so they can be set only after it
    // has been written.
    setFileCodes(path, {.type = plugIn->type, .creator = plugIn->creator});
}

} // namespace fenlock
