#pragma once

#include <QString>

namespace fenlock::test {

/// Gives an application a desktop entry, and returns the path of the program that the entry starts.
QString installApplication(const QString& name);

/// Copies one of the built cleaning plug-ins into the daemon bundle, and returns the path of the copy.
QString installCleaningPlugIn(const QString& name, const QString& asName = {});

} // namespace fenlock::test
