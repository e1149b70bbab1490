#pragma once

#include "panes/FLTabViewController.h"
#include "protection/filters/FilterEntryEditor.h"
#include "protection/filters/SurfForm.h"

namespace fenlock {

class CookieServerModel final : public TableModel {
public:
    CookieServerModel(const Cached<FLCookiesServerList>& servers, std::function<void(int, bool)> switched);

    int numberOfRows() const override { return servers_->items.count(); }
    Cell cell(int row, const TableColumn& column) const override;

protected:
    void setChecked(int row, const TableColumn& column, bool checked) override;

private:
    const Cached<FLCookiesServerList>& servers_;
    std::function<void(int, bool)> switched_;
};

/// Cookies and the information that browsers send: four switches, the cookie servers and the cookie counter.
class FLSurfFilterController : public FLTabViewController {
    Q_OBJECT

public:
    explicit FLSurfFilterController(PaneContext& context);

    QWidget& view() override { return form_; }
    void initTabViewValues() override;
    bool validateMenuAction(StandardAction action) const override;

private:
    enum class Mode : quint8 { None, Adding, Editing };

    FLCookiesServerList& servers() const { return *records().gCookiesServerList; }
    bool isRead() const { return records().gCookiesServerList.isLoaded(); }
    /// Enables the switches and Add as far as the lock and the records allow, and says what was never read.
    void updateReadState();
    void push() const { records().MPSetCookiesServerList(); }

    void lockTabView() override;
    void unlockTabView() override;
    void selectAll() override;

    void animate();
    /// Shows the count, and the first time that the traffic block has been read, the date since which it counts.
    void showCounter();
    void showCountStart(quint32 time);
    void resetCookiesCounter();
    void switchParameter(QCheckBox* box, SurfSwitch flag);
    void tableViewSelectionDidChange();
    void addEntry();
    void editEntry();
    void removeEntry();
    void removeSelectedEntries();
    void switchEntry(int row, bool on);

    CookieServerModel model_;
    SurfForm form_;
    FilterEntryEditor serverEditor_{FilterEntryForm::Kind::CookieServer};
    QTimer timer_;
    QString dateFormat_;
    bool countStartShown_ = false;
    Mode currentMode_ = Mode::None;
};

} // namespace fenlock
