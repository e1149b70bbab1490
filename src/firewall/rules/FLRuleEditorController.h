#pragma once

#include "firewall/editors/FLInterfaceEditorController.h"
#include "firewall/editors/FLNetworkEditorController.h"
#include "firewall/editors/FLServiceEditorController.h"
#include "firewall/editors/TAInterfacePanelController.h"
#include "firewall/rules/RuleEditorForm.h"
#include "kit/calendar/TACalendarPanel.h"
#include "kit/prompts/Alert.h"
#include "panes/PaneContext.h"

namespace fenlock {

/// What the rule list has under way.
enum class GeneralMode : quint8 {
    Idle,
    /// A rule that OK inserts, also an edited rule that the daemon removed meanwhile.
    NewRule,
    /// A rule that OK puts in place of the one it was copied from.
    EditedRule,
    /// The rule-set panel is open.
    RuleSets,
    /// The rule assistant is open.
    Assistant,
};

/// What the rule editor asks of the list that opened it.
class RuleEditorParent {
public:
    virtual GeneralMode currentGeneralMode() const = 0;

protected:
    ~RuleEditorParent() = default;
};

/// The modal window in which one rule is edited. It works on a copy that its parent owns, and never sends it.
///
/// Its pop-ups and object editors change the cached warehouse at once, and push it; a deletion goes to the daemon at
/// once too. An object editor works on a copy. The warehouse can be fetched anew meanwhile: the editor then rebuilds
/// its pop-ups, and finds the object of an edit again by its index and its old name.
class FLRuleEditorController : public QObject, private ObjectEditorParent {
    Q_OBJECT

public:
    explicit FLRuleEditorController(PaneContext& context);

    /// Returns once the editor has closed: true for OK, with `rule` checked. The rule holds the user's choices, after
    /// Cancel too.
    bool showRuleEditorPanelForRule(FLRule& rule, int number, RuleEditorParent& parent, QWidget* over);

    /// The daemon removed the rule on its expiry while it was being edited: OK will insert it again.
    void ruleDidExpire();
    /// The daemon disabled the rule on its expiry while it was being edited.
    void ruleDidDisable();
    /// The warehouse may have been fetched anew.
    void warehouseDidChange();

    RuleEditorForm& form() { return form_; }
    RuleEditorMode currentRuleEditorMode() const override { return currentMode_; }

private:
    enum class Side { Source, Destination };
    /// The warehouse object that an edit replaces, or the rule's object before a new one was made.
    struct SavedObject {
        int index = 0;
        FixedText<64> name;
    };

    const FLNetwork* savedNetwork() const override;
    const FLService* savedService() const override;
    const FLInterface* savedInterface() const override;

    void createMenus();
    void initValueForCurrentRule();
    bool getCurrentRuleValue();
    void clearExpiration();

    void switchStatus(int tag);
    void switchLog();
    void switchStopProcessing();
    void showNetwork();
    void updateObjectButtons();
    PopUpButton& popUp(Side side);

    // The pop-ups and their objects
    void selectNetwork(Side side);
    void selectService();
    void selectInterface();
    void createNewNetworkInEditor(Side side);
    void createNewService();
    void createNewInterface();
    void editNetwork(Side side);
    void editService();
    void editInterface();
    template <class Object>
    void createObject(const RecordList<Object>& objects, quint16 previous, RuleEditorMode mode,
                      std::optional<Object>& current, Object made, const std::function<bool(Object&)>& showEditor);
    template <class Object>
    void editObject(const RecordList<Object>& objects, const PopUpButton& shown, RuleEditorMode mode,
                    std::optional<Object>& current, const std::function<bool(Object&)>& showEditor);
    std::function<bool(FLNetwork&)> networkEditor();
    std::function<bool(FLService&)> serviceEditor();
    std::function<bool(FLInterface&)> interfaceEditor();
    void finishEditingSubPanel(bool accepted);
    void removeNetwork(Side side);
    void removeService();
    void removeInterface();
    template <class Object>
    void removeObject(RecordList<Object> FLNAndSWarehouse::*list, quint16 FLRule::*reference, PopUpButton& popUp,
                      QPushButton& button);
    void showAvailableInterfaces();

    // Expiration
    void switchExpirationMode(int tag);
    void addExpirationWidgets();
    void removeExpirationWidgets();
    void showExpirationDate();
    void setExpirationDate();
    bool isValidDate(const QDateTime& date);
    void expirationDateSheetDidEnd(bool accepted);
    void closeDateSheetAfter(const Alert& alert);
    bool isDateSheetOpen() const { return currentMode_ == RuleEditorMode::DateSheet && calendarPanel_.isVisible(); }

    PaneContext& context_;
    RecordCache& records_;
    RuleEditorParent* parent_ = nullptr;
    FLRule* rule_ = nullptr; ///< Only while the editor is open.
    RuleEditorMode currentMode_ = RuleEditorMode::Idle;
    quint64 shownWarehouse_ = 0; ///< The generation of the warehouse that the pop-ups show.
    std::optional<SavedObject> saved_;
    std::optional<FLNetwork> currentNetwork_;
    std::optional<FLService> currentService_;
    std::optional<FLInterface> currentInterface_;
    RuleEditorForm form_;
    FLNetworkEditorController networkEditorController_;
    FLServiceEditorController serviceEditorController_;
    FLInterfaceEditorController interfaceEditorController_;
    TAInterfacePanelController interfacePanelController_;
    TACalendarPanel calendarPanel_;
};

} // namespace fenlock
