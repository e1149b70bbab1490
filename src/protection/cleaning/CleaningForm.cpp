#include "protection/cleaning/CleaningForm.h"

namespace fenlock {

CleaningForm::CleaningForm()
    : OutlineForm({.outlineName = text("Kinds of cleaning and browsers", "Filters"),
                   .emptyOutline = text("No cleaning plug-in is installed.", "Filters"),
                   .noSelection = text("Select a browser to see what can be cleaned.", "Filters"),
                   .multipleTypes =
                       text("To clean several browsers at once, select them under one kind of cleaning.", "Filters")})
{
    IBobjectSizeOnDiskLabel_->setRoundsAllBorders(true);
    addCenteredPage(IBobjectView_,
                    Column{
                        centered(IBobjectIcon_),
                        title(IBobjectName_),
                        centered(Form{
                            Field{IBobjectSizeOnDiskLabel_, IBobjectSizeOnDisk_},
                            Field{IBobjectLastDeleteLabel_, IBobjectLastDelete_},
                        }),
                        centered(IBobjectCleanButton_),
                    }
                        .spacing(metrics::sectionSpacing));
    addCenteredPage(IBtaskView_, Column{title(IBtaskName_), explanation(IBtaskDescription_)});
}

} // namespace fenlock
