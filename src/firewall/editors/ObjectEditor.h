/*
 * Ties the shared editor controller to one concrete record type. ObjectKind supplies the warehouse
 * list, the saved object and the modes in which names are checked; ObjectEditor answers the
 * controller's virtual calls from a record that the caller lends for the length of
 * showEditorPanel. Part changes go straight into that record, so a caller that must be able to
 * drop them has to pass a copy.
 */
#pragma once

#include "firewall/editors/ObjectEditorController.h"
#include "firewall/editors/ObjectEditorParent.h"
#include "model/daemon/RecordCache.h"

#include <algorithm>
#include <initializer_list>

namespace fenlock {

/// Where the objects of a kind are, and in which of the rule editor's modes their names are checked.
template <class Object>
struct ObjectKind;

template <>
struct ObjectKind<FLNetwork> {
    static const RecordList<FLNetwork>& of(const FLNAndSWarehouse& warehouse) { return warehouse.networks; }
    static const FLNetwork* saved(const ObjectEditorParent& parent) { return parent.savedNetwork(); }
    // Sources and destinations are both networks, so this kind has two modes for new objects and
    // two for edited ones.
    static constexpr std::initializer_list<RuleEditorMode> newModes{RuleEditorMode::NewSource,
                                                                    RuleEditorMode::NewDestination};
    static constexpr std::initializer_list<RuleEditorMode> editModes{RuleEditorMode::EditSource,
                                                                     RuleEditorMode::EditDestination};
};

template <>
struct ObjectKind<FLService> {
    static const RecordList<FLService>& of(const FLNAndSWarehouse& warehouse) { return warehouse.services; }
    static const FLService* saved(const ObjectEditorParent& parent) { return parent.savedService(); }
    static constexpr std::initializer_list<RuleEditorMode> newModes{RuleEditorMode::NewService};
    static constexpr std::initializer_list<RuleEditorMode> editModes{RuleEditorMode::EditService};
};

template <>
struct ObjectKind<FLInterface> {
    static const RecordList<FLInterface>& of(const FLNAndSWarehouse& warehouse) { return warehouse.interfaces; }
    static const FLInterface* saved(const ObjectEditorParent& parent) { return parent.savedInterface(); }
    static constexpr std::initializer_list<RuleEditorMode> newModes{RuleEditorMode::NewInterface};
    static constexpr std::initializer_list<RuleEditorMode> editModes{RuleEditorMode::EditInterface};
};

/// An object editor over the record that it is handed, which it changes in place.
template <class Object>
class ObjectEditor : public ObjectEditorController {
public:
    using Part = typename Object::Part;
    using Kind = ObjectKind<Object>;

    ObjectEditor(const RecordCache& records, ObjectEditorForm& form, const ObjectEditorTexts& texts)
        : ObjectEditorController(form, texts), records_(records)
    {
    }

    /// Returns once the window has closed: true for OK. On Cancel the object may hold a part of the edit.
    bool showEditorPanel(Object& object, const ObjectEditorParent& parent, QWidget* over)
    {
        // Both pointers are valid only during this call. The overrides below dereference them
        // unchecked, which holds because runEditor returns only after the window has closed.
        object_ = &object;
        parent_ = &parent;
        const bool accepted = runEditor(over);
        object_ = nullptr;
        parent_ = nullptr;
        return accepted;
    }

protected:
    // Code that may run while the window is closed has to ask this first, because object() and
    // part() would dereference null then.
    bool isEditing() const { return object_ != nullptr; }

    /// Only while the window is open.
    Object& object() { return *object_; }
    const Object& object() const { return *object_; }
    // Needs at least one part: in an object without parts currentPart() is 0, which lies outside
    // the empty list.
    Part& part() { return object_->parts[currentPart()]; }
    const Part& part() const { return object_->parts[currentPart()]; }

    int partCount() const override { return object_->parts.count(); }
    bool isPredefined() const override { return object_->isPredefined(); }
    bool insertNewPart(int index) override { return object_->parts.insertAtIndex(newPart(), index); }
    void removePart(int index) override { object_->parts.removeAtIndex(index); }
    QString objectName() const override { return object_->name.toString(); }
    void storeName(const QString& name) override { object_->name = name; }

    bool isNameTaken(const QString& name) const override
    {
        // A mode in neither list, such as Idle, skips the check, and no name counts as taken.
        const RuleEditorMode mode = parent_->currentRuleEditorMode();
        const bool isNew = std::ranges::find(Kind::newModes, mode) != Kind::newModes.end();
        const bool isEdited = std::ranges::find(Kind::editModes, mode) != Kind::editModes.end();
        if (!isNew && !isEdited)
            return false;
        // An edited object's saved twin normally bears the same name, so it is left out, by
        // address and not by name. A new object has no twin, so each match counts.
        const Object* saved = isEdited ? Kind::saved(*parent_) : nullptr;
        // Comparing the stored form catches long names that differ only beyond the cut and would
        // end up equal in the warehouse.
        const FixedText<64> stored(name);
        return std::ranges::any_of(Kind::of(*records_.gWarehouse),
                                   [&](const Object& other) { return &other != saved && other.name == stored; });
    }

    /// What Add puts after the part on show.
    virtual Part newPart() const { return {}; }

private:
    // Kept by reference, so the cache has to outlive the editor; the name check reads the
    // warehouse through it at the time of the check.
    const RecordCache& records_;
    Object* object_ = nullptr;
    const ObjectEditorParent* parent_ = nullptr;
};

} // namespace fenlock
