#pragma once

#include "kit/forms/Layout.h"

#include <QStackedWidget>

namespace fenlock {

/// Shows one of several pages, and is as large as the largest.
class PageStack : public QStackedWidget {
public:
    /// Returns the index of the page.
    int addPage(const LayoutItem& page) { return addWidget(page.toWidget()); }

    /// Never smaller than `size`. Unlike a minimum size, this lets a page that needs more room have it.
    void setLeastSize(QSize size)
    {
        leastSize_ = size;
        updateGeometry();
    }
    QSize minimumSizeHint() const override { return QStackedWidget::minimumSizeHint().expandedTo(leastSize_); }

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
