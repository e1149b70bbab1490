#pragma once

#include "firewall/editors/NetworkEditorForm.h"
#include "firewall/editors/ObjectEditor.h"
#include "firewall/editors/OwnAddressTables.h"
#include "panes/PaneContext.h"

namespace fenlock {

/// Edits a network: its name and its parts, each one way of naming addresses.
class FLNetworkEditorController : public ObjectEditor<FLNetwork> {
    Q_OBJECT

public:
    explicit FLNetworkEditorController(PaneContext& context);

    bool showNetworkEditorPanelForNetwork(FLNetwork& network, const ObjectEditorParent& parent, QWidget* over)
    {
        return showEditorPanel(network, parent, over);
    }

    NetworkEditorForm& form() { return form_; }

private:
    using Type = FLNetworkPart::Type;

    void setPartControlsEnabled(bool enabled) override;
    void showPart() override;
    bool readPart() override;

    void keepRoomForEveryKind(bool tables);
    void switchPanelInterface(Type type);
    void initValueForCurrentSubNetwork();
    void switchType(int tag);
    void resolve(QLineEdit& field);
    void networkInterfaceChanged();

    const FLNetworkInterfaceManager& interfaces_;
    NetworkEditorForm form_;
    OwnAddressTable addresses_;
    OwnAddressTable networks_;
    std::optional<bool> roomWithTables_; ///< Whether the part area has room for the tables; none before it is set.
};

} // namespace fenlock
