/*
 * Shows the about box, whose version button switches between two titles worked out once at
 * construction. The form lays out the widgets, and the controller then fills in the titles and
 * connects the buttons.
 */
#include "app/about/FLAboutController.h"

#include "kit/look/Fonts.h"
#include "kit/menus/Command.h"

namespace fenlock {

VersionTitles versionTitles(const QString& version, const QString& build)
{
    const QString title = text("Version ") + version;
    // Version "3.1" with build "42" gives "Version 3.1" and "Build 42"; with an empty build both
    // are "Version 3.1", so a click changes nothing visible.
    return {title, build.isEmpty() ? title : text("Build ") + build};
}

AboutForm::AboutForm() : Dialog(text("About Fenlock Q3"))
{
    IBname_->setFont(emphasized(scaled(font(), 1.4)));
    IBdescription_->setText(text("The desktop side of the Fenlock personal firewall."));
    IBdescription_->setWordWrap(true);
    IBdescription_->setAlignment(Qt::AlignHCenter);
    // Checkable, so that each click flips the state that the clicked signal carries; the
    // controller picks the title by it and keeps no state itself.
    IBversion_->setCheckable(true);
    IBversion_->setFlat(true);
    // Otherwise the button would become the default when focused, and Enter would press it instead
    // of Close.
    IBversion_->setAutoDefault(false);
    IBversion_->setToolTip(text("Click to see the build number"));
    IBclose_->setDefault(true);
    Column{
        Row{Stretch{}, IBlogo_, Stretch{}},
        Row{Stretch{}, IBname_, Stretch{}},
        Row{Stretch{}, IBversion_, Stretch{}},
        IBdescription_,
        Row{Stretch{}, IBclose_},
    }
        .attachTo(this);
    // Taken after the layout is attached, because the size hint comes from it.
    setFixedWidth(sizeHint().width() + 80);
}

FLAboutController::FLAboutController(const QString& version, const QString& build)
    : titles_(versionTitles(version, build))
{
    form_.IBversion_->setText(titles_.title);
    QObject::connect(form_.IBversion_, &QPushButton::clicked, &form_, [this](bool alternate) {
        form_.IBversion_->setText(alternate ? titles_.alternateTitle : titles_.title);
    });
    QObject::connect(form_.IBclose_, &QPushButton::clicked, &form_, &QDialog::accept);
    newCloseWindowCommand(form_);
}

void FLAboutController::showWindow(QWidget* over)
{
    form_.runModal(over);
}

} // namespace fenlock
