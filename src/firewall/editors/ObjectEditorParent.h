#pragma once

#include "model/records/Warehouse.h"

namespace fenlock {

/// What the rule editor has under way besides the rule itself.
enum class RuleEditorMode : quint8 {
    /// Nothing, or a predefined object is shown in its editor.
    Idle = 0,
    EditSource = 1,
    NewSource = 2,
    EditDestination = 3,
    NewDestination = 4,
    EditService = 5,
    NewService = 6,
    EditInterface = 7,
    NewInterface = 8,
    DateSheet = 9,
    InterfaceList = 10,
};

/// What an object editor asks of the rule editor that opened it.
class ObjectEditorParent {
public:
    virtual RuleEditorMode currentRuleEditorMode() const = 0;

    /// The warehouse's own object that the copy under edit will replace, as the warehouse holds it now; null when
    /// there is none.
    virtual const FLNetwork* savedNetwork() const = 0;
    virtual const FLService* savedService() const = 0;
    virtual const FLInterface* savedInterface() const = 0;

protected:
    ~ObjectEditorParent() = default;
};

} // namespace fenlock
