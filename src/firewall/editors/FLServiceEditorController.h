/*
 * Ties a service to its form: ObjectEditor is the common base, and the overrides here show a part,
 * read it back and enable its controls. The handlers answer the menus, buttons and fields of the
 * form.
 */
#pragma once

#include "firewall/editors/ObjectEditor.h"
#include "firewall/editors/ServiceEditorForm.h"
#include "panes/PaneContext.h"

namespace fenlock {

/// Edits a service: its name and its parts, each a protocol with its ports or its message type.
class FLServiceEditorController : public ObjectEditor<FLService> {
    Q_OBJECT

public:
    explicit FLServiceEditorController(PaneContext& context);

    bool showServiceEditorPanelForService(FLService& service, const ObjectEditorParent& parent, QWidget* over)
    {
        return showEditorPanel(service, parent, over);
    }

    ServiceEditorForm& form() { return form_; }

private:
    using Mode = FLServicePart::Mode;

    void setPartControlsEnabled(bool enabled) override;
    void showPart() override;
    bool readPart() override;

    void switchPanelInterfaceForProtocol(Protocol protocol, Mode mode);
    void switchProtocol(Protocol protocol, Mode mode);
    void initValueForCurrentSubService();
    // The limit is 65535 when the second field ends a port interval, and 255 when it is a code.
    void setSecondMaximum(quint32 maximum);
    void followFirstField();

    void protocolChosen(int tag);
    void switchType(int tag);
    void switchPort(int tag);
    void switchCode();

    // The protocol in the menu, which can differ from part().protocol until readPart() has run.
    Protocol shownProtocol() const { return Protocol(form_.IBprotocol_->selectedTag()); }

    FLMenuServer& menus_;
    ServiceEditorForm form_;
};

} // namespace fenlock
