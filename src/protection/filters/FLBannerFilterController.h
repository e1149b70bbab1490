/*
 * Lists the forbidden ads in a table and declares the controller that edits them. The model holds
 * no ads of its own: it reads them through the cached record and hands check box clicks and
 * dropped text to two callbacks. The controller changes the record in memory and sends it to the
 * daemon with push().
 */
#pragma once

#include "protection/filters/BannerForm.h"
#include "protection/filters/FilterEntryEditor.h"

namespace fenlock {

/// The forbidden ads of the active configuration.
class BannerModel final : public TableModel {
public:
    BannerModel(const Cached<FLForbiddenAds>& ads, std::function<void(int, bool)> switched,
                std::function<bool(const QString&)> dropped);

    int numberOfRows() const override { return ads_->items.count(); }
    Cell cell(int row, const TableColumn& column) const override;

protected:
    void setChecked(int row, const TableColumn& column, bool checked) override;
    bool validateDrop(const QMimeData& data) const override;
    bool acceptDrop(const QMimeData& data) override;

private:
    // A reference to the cache and not to the list inside it, so each read goes through the record
    // that is current at that moment.
    const Cached<FLForbiddenAds>& ads_;
    std::function<void(int, bool)> switched_;
    std::function<bool(const QString&)> dropped_;
};

/// The ads that the daemon refuses, by host name or by path, and the switch of the ad filter.
class FLBannerFilterController : public FLTabViewFilterController {
    Q_OBJECT

public:
    explicit FLBannerFilterController(PaneContext& context);

    QWidget& view() override { return form_; }
    void initTabViewValues() override;
    bool validateMenuAction(StandardAction action) const override;

private:
    FLForbiddenAds& ads() const { return *records().gForbiddenAds; }
    bool isRead() const override { return records().gForbiddenAds.isLoaded(); }
    void push() const { records().MPSetForbiddenAds(); }

    void addEntry() override;
    void editEntry() override;
    void removeSelectedEntries() override;
    // Row numbers count only for the record they were taken from, so the generation is kept from
    // before the question is asked.
    void removalWillBegin() override { removedGeneration_ = records().gForbiddenAds.generation(); }
    void sheetRemoveFilterTabViewDidEnd(bool confirmed) override;
    void switchMode(int tag) override;
    void print() override;

    void switchEntry(int row, bool on);
    bool dropText(const QString& text);
    void appendAndSelect(const FLForbiddenItem& item);

    // Declared before the form, so that it is built first and destroyed after the list that
    // displays it.
    BannerModel model_;
    BannerForm form_;
    FilterEntryEditor bannerEditorController_{FilterEntryForm::Kind::Banner};
    quint64 removedGeneration_ = 0;
};

} // namespace fenlock
