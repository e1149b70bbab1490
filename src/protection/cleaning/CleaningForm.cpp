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
    addCenteredPage(IBobjectView_, {
                                       centered(IBobjectIcon_),
                                       title(IBobjectName_),
                                       centered(Form{
                                           Field{Row{Stretch{}, IBobjectSizeOnDiskLabel_}, figure(IBobjectSizeOnDisk_)},
                                           Field{IBobjectLastDeleteLabel_, figure(IBobjectLastDelete_)},
                                       }),
                                       centered(IBobjectCleanButton_),
                                   });
    addCenteredPage(IBtaskView_, {title(IBtaskName_), explanation(IBtaskDescription_)});
}

} // namespace fenlock
