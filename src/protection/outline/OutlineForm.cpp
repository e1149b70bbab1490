/*
 * Builds the split view of an outline and a stack of pages, with two ready-made pages for no
 * selection and for a mixed one. Subclasses add their own pages through addPage or
 * addCenteredPage, and style the lines with the static helpers.
 */
#include "protection/outline/OutlineForm.h"

#include "kit/controls/TACenteredBox.h"
#include "kit/look/Fonts.h"

#include <QScrollArea>

namespace fenlock {
namespace {

constexpr int minLeftViewWidth = 159;
constexpr int initialLeftViewWidth = 240;
constexpr int explanationWidth = 320;

} // namespace

OutlineForm::OutlineForm(const Texts& texts)
{
    IBoutlineView_->setAccessibleName(texts.outlineName);
    IBoutlineView_->setEmptyHint(texts.emptyOutline);
    IBoutlineView_->setMinimumWidth(minLeftViewWidth);
    addCenteredPage(IBnoSelectionView_, {explanation(new QLabel(texts.noSelection))});
    addCenteredPage(IBmultipleTypeView_, {explanation(new QLabel(texts.multipleTypes))});

    IBhorizontalSplitView_->addWidget(IBoutlineView_);
    IBhorizontalSplitView_->addWidget(IBrightView_);
    // Keeps a drag of the splitter from shrinking the outline to nothing, which its minimum width
    // alone doesn't prevent.
    IBhorizontalSplitView_->setCollapsible(0, false);
    // Extra width goes to the pages when the window grows, while the outline keeps its own.
    IBhorizontalSplitView_->setStretchFactor(1, 1);
    // The hint covers just the two pages added above, since a subclass adds its pages after this
    // constructor.
    IBhorizontalSplitView_->setSizes({initialLeftViewWidth, IBrightView_->sizeHint().width()});
    Column{Grow{IBhorizontalSplitView_}}.attachTo(this);
}

void OutlineForm::addPage(QWidget* page)
{
    IBrightView_->addWidget(page);
}

void OutlineForm::addCenteredPage(QWidget* page, const std::vector<LayoutItem>& lines)
{
    auto* box = new TACenteredBox;
    box->setCenteredHorizontally(true);
    box->setCenteredVertically(true);
    auto* content = new QWidget;
    Column{Panel{box, Column(lines).spacing(metrics::sectionSpacing)}}.attachTo(content, NoMargins);

    // A page that is taller than the pane scrolls, rather than losing its first and last lines.
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    // Lets the content grow to the viewport, which gives the box room to centre a short page.
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);
    // Its controls are stops of the Tab key; the page itself is none.
    scroller->setFocusPolicy(Qt::NoFocus);
    // Must follow setWidget, which turns the content's background filling on.
    content->setAutoFillBackground(false);
    scroller->viewport()->setAutoFillBackground(false);
    Column{Grow{scroller}}.attachTo(page, NoMargins);
    addPage(page);
}

LayoutItem OutlineForm::title(QLabel* label)
{
    // Scales the font the label already has, so a second call on the same label would enlarge it
    // again, to 1.96 times.
    label->setFont(emphasized(scaled(label->font(), 1.4)));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

LayoutItem OutlineForm::figure(QLabel* label)
{
    label->setFont(emphasized(label->font()));
    return label;
}

LayoutItem OutlineForm::explanation(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    label->setFixedWidth(explanationWidth);
    return Note{label};
}

} // namespace fenlock
