#pragma once

#include "kit/forms/PictureLabel.h"
#include "kit/prompts/Dialog.h"

#include <QLabel>

namespace fenlock {

/// The two faces of the version button: the version, and the build.
struct VersionTitles {
    QString title;
    QString alternateTitle;
};

/// Without a build number both faces show the version.
VersionTitles versionTitles(const QString& version, const QString& build);

struct AboutForm : Dialog {
    FL_WIDGET(PictureLabel, IBlogo_, "Fenlock", 64);
    FL_WIDGET(QLabel, IBname_, "Fenlock Q3");
    FL_WIDGET(QPushButton, IBversion_);
    FL_WIDGET(QLabel, IBdescription_);
    FL_WIDGET(QPushButton, IBclose_, text("Close"));

    AboutForm();
};

/// The about box. A click on the version shows the build, and a second click the version again.
class FLAboutController {
public:
    FLAboutController(const QString& version, const QString& build);

    void showWindow(QWidget* over);
    AboutForm& window() { return form_; }

private:
    AboutForm form_;
    VersionTitles titles_;
};

} // namespace fenlock
