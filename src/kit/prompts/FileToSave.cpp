/*
 * Puts a path named for saving through checks in a fixed order, where the first that fails refuses
 * it and ends the matter. What passes goes to `proceed` with its suffix, at once or from the
 * confirmation.
 */
#include "kit/prompts/FileToSave.h"

#include "kit/prompts/Alert.h"
#include "kit/prompts/FileSuffix.h"
#include "kit/prompts/FolderReading.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileInfo>

namespace fenlock {

void checkFileToSave(QWidget* parent, const QString& path, const SaveCheck& check,
                     std::function<void(const QString& file)> proceed)
{
    const QString file = withSuffix(path, check.suffix);
    // A folder named keeps its name: the suffix would make a new file of it, or a hidden one inside it.
    for (const QString& named : {path, file})
        if (QFileInfo(named).isDir())
            return refuse(parent, check.refusal, formatText(text("%@ is a folder"), QDir::cleanPath(named)));
    if (isIllegible(file))
        return refuse(parent, text("This name can not be used, because it is not valid text."), file);
    const QFileInfo info(file);
    if (!info.dir().exists())
        return refuse(parent, text("The folder does not exist."), info.path());
    if (const Result<> replaceable = checkReplaceable(file); !replaceable)
        return refuse(parent, check.refusal, replaceable.error().message);
    // With the asking off, an existing file gets here too, but only after the check that it is
    // replaceable.
    if (!info.exists() || !check.asksBeforeReplacing)
        return proceed(file);
    const QString question = formatText(text("“%@” already exists. Do you want to replace it?"), info.fileName());
    // The callback and the path are held by value, because the answer may come after this function
    // has returned.
    confirm(parent, irreversible(question, text("Replace")), [proceed = std::move(proceed), file] { proceed(file); });
}

} // namespace fenlock
