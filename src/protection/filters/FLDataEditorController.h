#pragma once

#include "model/records/DataVault.h"
#include "panes/PaneContext.h"
#include "protection/filters/DataEditorForm.h"

namespace fenlock {

/// The ports of the entry under edit.
class PortModel final : public TableModel {
public:
    PortModel(const RecordList<quint16>& ports, QStandardItemModel& services);

    int numberOfRows() const override { return ports_.count(); }
    Cell cell(int row, const TableColumn& column) const override;

private:
    const RecordList<quint16>& ports_;
    QStandardItemModel& services_;
};

/// Edits one entry of the vault: the only place where its text is in the clear. The entry is given and handed back
/// scrambled; the vault itself is the pane's.
class FLDataEditorController : public QObject {
    Q_OBJECT

public:
    explicit FLDataEditorController(PaneContext& context);

    /// Blocks until the editor closes; none for Cancel, or when the vault's keys cannot be read.
    std::optional<FLDataVaultListItem> run(QWidget* over, const FLDataVaultListItem& entry);

    DataEditorForm& form() { return form_; }
    PortEditorForm& portForm() { return portForm_; }

private:
    enum class PortMode : quint8 { None, Adding, Editing };

    bool endDialog();
    void updateButtons();
    void addPort();
    void editPort();
    void openPortEditor(quint16 port);
    void finishEditingPortEditorPanel();
    void removePorts();
    void switchPort(int tag);
    void portTextDidChange();

    PaneContext& context_;
    FLDataVaultListItem entry_;
    VaultKeys keys_;
    DataEditorForm form_;
    PortEditorForm portForm_;
    PortModel ports_;
    PortMode portMode_ = PortMode::None;
    int editedPort_ = -1;
};

} // namespace fenlock
