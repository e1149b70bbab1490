#pragma once

#include "app/configurations/ConfigurationForms.h"
#include "model/daemon/RecordCache.h"

namespace fenlock {

/// The configurations of the daemon, by name: which is active, and copies, new names and removals.
class FLConfigurationController : public QObject {
public:
    /// `initEveryTab` shows the records of a configuration that was made active here.
    FLConfigurationController(RecordCache& records, std::function<void()> initEveryTab, QObject* parent = nullptr);
    ~FLConfigurationController() override;

    /// Runs the dialog modally over `over`'s window.
    void showConfigurationEditorPanelWithParent(QWidget* over);

    /// Shows the list anew, after it or the active configuration changed elsewhere.
    void configurationDidChange();

    ConfigurationForm& window() { return form_; }

private:
    class Model;

    /// None when no row is selected.
    std::optional<ConfigurationName> selectedName() const;
    void tableViewSelectionDidChange();
    void showActiveName();

    void duplicateConfiguration();
    void renameConfiguration();
    void removeConfiguration();
    void finishDuplicateConfigurationPanel(const ConfigurationName& name, const QString& typed);
    void finishRenameConfigurationPanel(const ConfigurationName& name, const QString& typed);
    void openNameSheet(ConfigurationNameForm& sheet, const char* question, const ConfigurationName& name,
                       const QString& proposal, std::function<void(const QString&)> finish);
    void endDialog(bool select);
    void refetchList();

    RecordCache& records_;
    std::function<void()> initEveryTab_;
    ConfigurationForm form_;
    std::unique_ptr<Model> model_;
    ConfigurationNameForm duplicateSheet_{text("Duplicate Configuration", "Configuration")};
    ConfigurationNameForm renameSheet_{text("Rename Configuration", "Configuration")};
    bool observing_ = false;
};

} // namespace fenlock
