#include "kit/prompts/Alert.h"

#include "kit/prompts/AlertDialog.h"

#include <QGuiApplication>

namespace fenlock {
namespace {

AlertDialog* lastUnanswered(const QWidget* window)
{
    if (!window)
        return nullptr;
    AlertDialog* last = nullptr;
    for (AlertDialog* dialog : window->findChildren<AlertDialog*>(Qt::FindDirectChildrenOnly))
        if (!dialog->isAnswered())
            last = dialog;
    return last;
}

QString& givenProgramName()
{
    static QString name;
    return name;
}

} // namespace

void setProgramName(const QString& name)
{
    givenProgramName() = name;
}

QString programName()
{
    return givenProgramName().isEmpty() ? QGuiApplication::applicationDisplayName() : givenProgramName();
}

int runAlert(QWidget* parent, const Alert& alert)
{
    AlertDialog dialog(alert);
    dialog.runModal(parent);
    return dialog.answer();
}

void showSheet(QWidget* parent, const Alert& alert, std::function<void(int)> done)
{
    QWidget* window = parent ? parent->window() : nullptr;
    const AlertDialog* earlier = lastUnanswered(window);

    auto* dialog = new AlertDialog(alert, window);
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    if (done)
        QObject::connect(dialog, &QDialog::finished, parent ? parent : dialog,
                         [dialog, done = std::move(done)] { done(dialog->answer()); });

    const auto begin = [dialog, window] { dialog->beginSheet(window); };
    if (earlier)
        QObject::connect(earlier, &QDialog::finished, dialog, begin);
    else
        begin();
}

void confirm(QWidget* parent, const Alert& alert, std::function<void()> onDefaultButton)
{
    showSheet(parent, alert, [act = std::move(onDefaultButton)](int button) {
        if (button == Alert::defaultButton)
            act();
    });
}

void refuse(QWidget* parent, const QString& title, const QString& message, std::function<void()> answered)
{
    beep();
    showSheet(parent, {.title = title, .message = message, .style = Alert::Warning},
              answered ? [answered = std::move(answered)](int) { answered(); } : std::function<void(int)>());
}

Alert irreversible(const QString& title, const QString& action)
{
    return {title, text("This cannot be undone."), {action, text("Cancel")}, Alert::Warning};
}

} // namespace fenlock
