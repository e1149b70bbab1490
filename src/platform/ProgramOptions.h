#pragma once

#include <QString>

namespace fenlock {

/// For a program whose only options are --help and --version: answers them and exits, or returns when neither was
/// given. Called before the program opens a display, so that both work without one.
void answerHelpAndVersion(int argc, char** argv, const QString& description);

} // namespace fenlock
