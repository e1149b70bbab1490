#pragma once

#include "kit/forms/Layout.h"
#include "kit/forms/PageStack.h"
#include "kit/tables/FLOutlineView.h"

#include <QSplitter>

namespace fenlock {

/// An outline and, beside it, one page about what is selected there. A subclass adds the pages of its pane.
struct OutlineForm : QWidget {
    FL_WIDGET(QSplitter, IBhorizontalSplitView_);
    FL_WIDGET(FLOutlineView, IBoutlineView_);
    FL_WIDGET(PageStack, IBrightView_);
    FL_WIDGET(QWidget, IBnoSelectionView_);
    FL_WIDGET(QWidget, IBmultipleTypeView_);

protected:
    struct Texts {
        QString outlineName;
        QString emptyOutline;
        QString noSelection;
        QString multipleTypes;
    };

    explicit OutlineForm(const Texts& texts);

    void addPage(QWidget* page);
    void addCenteredPage(QWidget* page, const std::vector<LayoutItem>& lines);

    static LayoutItem centered(const LayoutItem& item) { return Row{Stretch{}, item, Stretch{}}; }
    /// The large first line of a page.
    static LayoutItem title(QLabel* label);
    /// A value that stands out from its caption.
    static LayoutItem figure(QLabel* label);
    /// Centred secondary text, wrapped to a width that reads well.
    static LayoutItem explanation(QLabel* label);
};

} // namespace fenlock
