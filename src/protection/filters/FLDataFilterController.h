#pragma once

#include "kit/forms/ShownWatch.h"
#include "protection/filters/DataVaultForm.h"
#include "protection/filters/FLDataEditorController.h"

namespace fenlock {

/// The vault's entries. The list never shows a text, only a bullet for each of its bytes.
class DataVaultModel final : public TableModel {
public:
    DataVaultModel(const Cached<FLDataVault>& vault, QString dateFormat, std::function<void(int, bool)> switched);

    int numberOfRows() const override { return vault_->items.count(); }
    Cell cell(int row, const TableColumn& column) const override;

protected:
    void setChecked(int row, const TableColumn& column, bool checked) override;

private:
    const Cached<FLDataVault>& vault_;
    QString dateFormat_;
    std::function<void(int, bool)> switched_;
};

/// The texts that must not leave the computer, and the switch of the data filter. The vault belongs to no
/// configuration; the switch does.
class FLDataFilterController : public FLTabViewFilterController {
    Q_OBJECT

public:
    explicit FLDataFilterController(PaneContext& context);

    QWidget& view() override { return form_; }
    void initTabViewValues() override;
    bool validateMenuAction(StandardAction action) const override;

private:
    FLDataVault& vault() const { return *records().gDataVault; }
    bool isRead() const override { return records().gDataVault.isLoaded(); }
    void push() const { records().MPSetDataVault(); }

    void addEntry() override;
    void editEntry() override;
    void removeSelectedEntries() override;
    void removalWillBegin() override { removedGeneration_ = records().gDataVault.generation(); }
    void sheetRemoveFilterTabViewDidEnd(bool confirmed) override;
    void switchMode(int tag) override;
    void print() override;

    void updateInfoBox();
    void switchEntry(int row, bool on);

    DataVaultModel model_;
    DataVaultForm form_;
    FLDataEditorController dataEditorController_;
    quint64 removedGeneration_ = 0;
    ShownWatch shown_{form_, [this] { updateInfoBox(); }};
};

} // namespace fenlock
