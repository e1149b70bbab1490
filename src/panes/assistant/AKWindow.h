/*
 * Holds the widgets of an assistant's window as public members, which `AKMainController` fills,
 * connects and switches; the struct itself adds only their layout.
 */
#pragma once

#include "kit/forms/Layout.h"
#include "kit/forms/PageStack.h"
#include "kit/forms/PictureLabel.h"
#include "kit/prompts/Dialog.h"
#include "panes/assistant/AKListView.h"
#include "platform/Text.h"

#include <QLabel>
#include <QPushButton>

namespace fenlock {

struct AKWindow : Dialog {
    FL_WIDGET(PictureLabel, IBlogo_, QString(), 64);
    FL_WIDGET(AKListView, IBlist_);
    FL_WIDGET(QLabel, IBpaneTitle_);
    FL_WIDGET(PageStack, IBbox_);
    FL_WIDGET(QPushButton, IBcancel_, text("Cancel"));
    FL_WIDGET(QPushButton, IBpreviousSlide_, text("Previous"));
    // Takes turns with Finish: the controller hides Next on the last pane and Finish on the
    // others.
    FL_WIDGET(QPushButton, IBnextSlide_, text("Next"));
    FL_WIDGET(QPushButton, IBfinish_, text("Finish"));

    AKWindow();
};

} // namespace fenlock
