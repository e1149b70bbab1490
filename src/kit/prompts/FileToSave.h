#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace fenlock {

struct SaveCheck {
    /// Without the dot; given to a name that lacks it.
    QString suffix;
    /// The title of the refusal of a file that the writer would not replace.
    QString refusal;
    bool asksBeforeReplacing = true;
};

/// Checks a path named for saving, before whatever named it closes, and gives `proceed` the file to write once it may
/// be written: with the suffix, a folder, a name that is not valid text, a missing folder and a file that the writer
/// would not replace refused in sheets on `parent`, and an existing file replaced only when the user says so. Nothing
/// is opened, made or removed. Not called when `parent` has been destroyed by then.
void checkFileToSave(QWidget* parent, const QString& path, const SaveCheck& check,
                     std::function<void(const QString& file)> proceed);

} // namespace fenlock
