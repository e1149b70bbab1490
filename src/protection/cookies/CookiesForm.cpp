#include "protection/cookies/CookiesForm.h"

#include <limits>

namespace fenlock {
namespace {

constexpr int boxHeightLeeway = 48;
constexpr int problemWidth = 440;

} // namespace

CookiesForm::CookiesForm()
    : OutlineForm({.outlineName = text("Browsers and domains", "Filters"),
                   .emptyOutline = text("No supported browser was found.", "Filters"),
                   .noSelection = text("Select a browser or one of its domains.", "Filters"),
                   .multipleTypes = text("Browsers and domains are selected together. Select only browsers, or only "
                                         "domains.",
                                         "Filters")})
{
    addBrowserView();
    addDomainView();
    addMultipleDomainView();
}

void CookiesForm::measureBox()
{
    IBcookieBox_->setMinimumHeight(boxHeight_);
    IBcookieBox_->setMaximumHeight(boxHeight_ + boxHeightLeeway);
}

void CookiesForm::addBrowserView()
{
    // The reasons name files, which are text from outside.
    IBbrowserProblemDetails_->setTextFormat(Qt::PlainText);
    IBbrowserProblem_->setFixedWidth(problemWidth);
    IBbrowserProblemDetails_->setFixedWidth(problemWidth);
    Row{Column{IBbrowserProblemIcon_, Stretch{}},
        Column{Paragraph{IBbrowserProblem_}, Note{IBbrowserProblemDetails_}, Stretch{}}}
        .spacing(metrics::spacing)
        .attachTo(IBbrowserProblemBox_, NoMargins);
    IBbrowserProblemBox_->hide();

    addCenteredPage(IBbrowserView_, {
                                        centered(IBbrowserIcon_),
                                        title(IBbrowserName_),
                                        centered(IBbrowserProblemBox_),
                                        centered(Form{
                                            Field{text("Domains", "Filters"), figure(IBdomainCount_)},
                                            Field{text("Cookies", "Filters"), figure(IBcookieCount_)},
                                            Field{IBbrowserLastDeleteLabel_, figure(IBbrowserLastDelete_)},
                                        }),
                                        centered(Row{IBbrowserRefreshButton_, IBbrowserDeleteButton_}),
                                    });
}

void CookiesForm::addDomainView()
{
    // A field cuts its text at its limit, and Apply would store the cut text.
    for (QLineEdit* field : {IBname_, IBvalue_, IBpath_})
        field->setMaxLength(std::numeric_limits<int>::max());
    IBarray_->setAccessibleName(text("Cookies", "Filters"));
    IBarray_->setDrawingRowsAlternated(true);
    IBexpiration_->setAccessibleName(IBexpirationLabel_->stringValue());
    IBexpirationLabel_->setRoundsAllBorders(true);

    Column{
        Form{
            Field{text("Name:", "Filters"), IBname_},
            Field{text("Value:", "Filters"), IBvalue_},
            Field{text("Path:", "Filters"), IBpath_},
            Field{IBexpirationLabel_, Row{Grow{IBexpiration_}, IBsecure_}},
        },
        Space{metrics::spacing},
        Stretch{},
        Row{IBdomainDeleteButton_, Stretch{}, IBcookieDeleteButton_, IBcookieApplyButton_},
    }
        .attachTo(IBcookieBox_, NoMargins);

    IBverticalSplitView_->addWidget(IBarray_);
    IBverticalSplitView_->addWidget(IBcookieBox_);
    IBverticalSplitView_->setCollapsible(0, false);
    IBverticalSplitView_->setStretchFactor(0, 1);
    Column{Grow{IBverticalSplitView_}}.attachTo(IBdomainView_, NoMargins);
    addPage(IBdomainView_);

    boxHeight_ = IBcookieBox_->sizeHint().height();
    connect(IBverticalSplitView_, &QSplitter::splitterMoved, this,
            [this] { boxHeight_ = std::max(IBcookieBox_->minimumHeight(), IBverticalSplitView_->sizes().last()); });
}

void CookiesForm::addMultipleDomainView()
{
    addCenteredPage(IBmultipleDomainView_,
                    {
                        title(IBdomainDomainCount_),
                        centered(Form{Field{text("Cookies", "Filters"), figure(IBdomainCookieCount_)}}),
                        centered(IBdomainsDeleteButton_),
                    });
}

} // namespace fenlock
