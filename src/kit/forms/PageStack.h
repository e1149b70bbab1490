#pragma once

#include "kit/forms/Layout.h"

#include <QStackedWidget>

#include <algorithm>

namespace fenlock {

/// Shows one of several pages, and is as large as the largest.
class PageStack : public QStackedWidget {
public:
    /// Returns the index of the page.
    int addPage(const LayoutItem& page) { return addWidget(page.toWidget()); }

    /// Never smaller than `size`. Unlike a minimum size, this lets a page that needs more room have it, and a page
    /// whose text wraps has the height that it needs at the least width.
    void setLeastSize(QSize size)
    {
        leastSize_ = size;
        updateGeometry();
    }
    QSize minimumSizeHint() const override
    {
        QSize least = QStackedWidget::minimumSizeHint().expandedTo(leastSize_);
        if (leastSize_.isEmpty())
            return least;
        for (int index = 0; index < count(); ++index)
            if (const QWidget* page = widget(index); page->hasHeightForWidth())
                least.setHeight(std::max(least.height(), page->heightForWidth(least.width())));
        return least;
    }

private:
    QSize leastSize_;
};

/// Fills a stack where it is placed: `Pages{IBpages_, {Form{...}, Column{...}}}`.
struct Pages : LayoutItem {
    Pages(PageStack* stack, const std::vector<LayoutItem>& pages) : LayoutItem(stack)
    {
        for (const LayoutItem& page : pages)
            stack->addPage(page);
    }
};

} // namespace fenlock
