#include "kit/prompts/AlertDialog.h"

#include "kit/forms/BreakableText.h"
#include "kit/forms/PictureLabel.h"
#include "kit/look/Fonts.h"

#include <QGuiApplication>
#include <QLayout>

namespace fenlock {
namespace {

constexpr int usualWidth = 440;
constexpr int margin = 20;

Alert withButtons(Alert alert)
{
    if (alert.buttons.isEmpty())
        alert.buttons << text("OK");
    return alert;
}

int cancelButtonOf(const Alert& alert)
{
    const qsizetype titled = alert.buttons.indexOf(text("Cancel"));
    return alert.cancelButton.value_or(titled >= 0 ? titled : alert.buttons.size() - 1);
}

QString pictureOf(Alert::Style style)
{
    return style == Alert::Critical  ? "Alert Critical"
           : style == Alert::Warning ? "Alert Warning"
                                     : "Alert Informational";
}

} // namespace

AlertDialog::AlertDialog(Alert alert, QWidget* owner)
    : Dialog(programName(), owner), alert_(withButtons(std::move(alert))), answer_(cancelButtonOf(alert_))
{
    setAccessibleName(alert_.title);
    setAccessibleDescription(alert_.message);
    IBtitle_->setFont(emphasized(scaled(font(), 1.1)));
    Column{
        Row{Column{new PictureLabel(pictureOf(alert_.style)), Stretch{}},
            Grow{Column{Stretch{}, Paragraph{IBtitle_}, Paragraph{IBmessage_}, Stretch{}}}}
            .spacing(metrics::sectionSpacing),
        buttonRow(),
    }
        .spacing(margin)
        .attachTo(this);
    layout()->setContentsMargins(margin, margin, margin, metrics::windowMargin);

    IBtitle_->setText(breakable(alert_.title));
    IBmessage_->setText(breakable(alert_.message));
    IBmessage_->setHidden(alert_.message.isEmpty());
    const int wide = std::max(usualWidth, minimumSizeHint().width());
    setFixedSize(wide, layout()->totalHeightForWidth(wide));
}

void AlertDialog::done(int code)
{
    answered_ = true;
    Dialog::done(code);
}

LayoutItem AlertDialog::buttonRow()
{
    std::vector<LayoutItem> items{Stretch{}};
    for (int index = int(alert_.buttons.size()) - 1; index >= 0; --index) {
        auto* button = new QPushButton(QString(alert_.buttons[index]).replace('&', "&&"));
        items.emplace_back(button);
        connect(button, &QPushButton::clicked, this, [this, index] {
            answer_ = index;
            done(index == Alert::defaultButton ? Accepted : Rejected);
        });
        if (index == Alert::defaultButton) {
            button->setDefault(true);
            button->setFocus();
        }
    }
    return Row(items);
}

} // namespace fenlock
