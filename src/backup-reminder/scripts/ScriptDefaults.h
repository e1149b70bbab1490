#pragma once

// What new scripts are made of, and what they are called.

#include <QVariantMap>

#include <functional>

namespace fenlock {

/// What the engine is told to do about a file that is gone from the source.
enum class RemovedFile { AsForBackup = 1, AsForCloning = 2 };

QVariantMap newScriptRecord(const QString& name);
QVariantMap newBackupOptions(RemovedFile removedFile);
QVariantMap newExceptionOptions();

/// The "LastExecution" of a script that has not run yet.
QVariantMap newLastExecution();

/// The names of the templates, in every language of the product, and the empty name.
bool isReservedName(const QString& name);

using NameCheck = std::function<bool(const QString& name)>;

/// The first of "Script 1", "Script 2" and so on that is free.
QString newScriptName(const NameCheck& isFree);

/// The first of "<name> Copy", "<name> Copy 1" and so on that is free, with `name` cut so that the whole fits.
QString duplicateScriptName(const QString& name, const NameCheck& isFree);

} // namespace fenlock
