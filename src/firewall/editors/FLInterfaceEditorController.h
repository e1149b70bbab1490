#pragma once

#include "firewall/editors/InterfaceEditorForm.h"
#include "firewall/editors/ObjectEditor.h"
#include "panes/PaneContext.h"

namespace fenlock {

/// Edits an interface object: its name and its parts, each any interface or one named interface.
class FLInterfaceEditorController : public ObjectEditor<FLInterface> {
    Q_OBJECT

public:
    explicit FLInterfaceEditorController(PaneContext& context);

    bool showInterfaceEditorPanelForInterface(FLInterface& interface, const ObjectEditorParent& parent, QWidget* over)
    {
        return showEditorPanel(interface, parent, over);
    }

    InterfaceEditorForm& form() { return form_; }

    /// What Add makes: any interface, with a name ready for when it is made a named one.
    static FLInterfacePart newInterfacePart() { return {.kind = FLInterfacePart::Kind::Any, .name = "en", .unit = 0}; }

private:
    using Kind = FLInterfacePart::Kind;

    void setPartControlsEnabled(bool enabled) override;
    void showPart() override;
    bool readPart() override;
    FLInterfacePart newPart() const override { return newInterfacePart(); }

    void switchPanelInterface(Kind kind);
    void initValueForCurrentSubInterface();
    void switchType(int tag);

    InterfaceEditorForm form_;
};

} // namespace fenlock
