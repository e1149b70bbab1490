#pragma once

#include "firewall/editors/ObjectEditorForm.h"

#include <QObject>

namespace fenlock {

/// The keys of what an object editor says, in the table "RulesEditor".
struct ObjectEditorTexts {
    const char* incorrectTitle;
    const char* incorrectMessage;
    const char* noNameTitle;
    const char* noNameMessage;
    const char* nameInUseTitle;
    const char* nameInUseMessage;
};

/// The behaviour that the three object editors share: part navigation, the lock of predefined objects and the checks
/// on OK. A subclass shows and reads the part on screen. A predefined object can be browsed; nothing of it is read
/// back or checked.
class ObjectEditorController : public QObject {
    Q_OBJECT

public:
    /// `form` is only kept until `attachForm`.
    ObjectEditorController(ObjectEditorForm& form, const ObjectEditorTexts& texts);

protected:
    /// Called by the subclass once the form exists: the form is its member, made after this base.
    void attachForm();

    /// Shows part 0 of the object that the subclass holds and returns once the window has closed: true for OK.
    bool runEditor(QWidget* over);

    int currentPart() const { return current_; }
    bool hasPart() const { return partCount() > 0; }

    virtual int partCount() const = 0;
    virtual bool isPredefined() const = 0;
    /// False when the object has no room for another part.
    virtual bool insertNewPart(int index) = 0;
    virtual void removePart(int index) = 0;
    virtual QString objectName() const = 0;
    /// Whether the name clashes with another object of the kind; `name` is cut as it will be stored.
    virtual bool isNameTaken(const QString& name) const = 0;
    virtual void storeName(const QString& name) = 0;

    /// Enables what changes a part; off for a predefined object, and while there is no part.
    virtual void setPartControlsEnabled(bool enabled) = 0;
    /// Lays the part area out for the current part and shows its values.
    virtual void showPart() = 0;
    /// Reads the fields into the current part. False when they hold no valid part.
    virtual bool readPart() = 0;

private:
    void showCurrentPart();
    void updatePartButtons();
    bool checkPart();
    void goToNext();
    void goToPrevious();
    void addPart();
    void askRemovePart();
    bool checkObject();

    ObjectEditorForm& form_;
    ObjectEditorTexts texts_;
    int current_ = 0;
};

} // namespace fenlock
