#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace fenlock {

/// One step of an assistant. It is given its assistant's engine when it is made. Nothing is applied while the user
/// moves between panes: at the end, those on the path that the user took are processed in order.
class AKPaneController : public QObject {
public:
    static constexpr int noPane = -1;

    virtual QWidget& relativeRootView() = 0;

    /// Each time the pane is entered forwards.
    virtual void initPaneWithEngine() {}
    /// Whether the user may go on. A pane that refuses says why, through `refuse`.
    virtual bool checkPaneValuesWithEngine() { return true; }
    /// The "List Title" of the pane that comes next; empty for the next in the list.
    virtual QString nextPaneName() const { return {}; }
    virtual void processWithEngine() {}

    /// The pane from which the user came to this one.
    int previousPaneIndex() const { return previousPaneIndex_; }
    void setPreviousPaneIndex(int index) { previousPaneIndex_ = index; }

protected:
    /// Says why `field` holds what cannot be taken, and gives it the focus again once that has been read, so that the
    /// next keys go to it rather than to Next. Returns false, for `checkPaneValuesWithEngine` to return.
    static bool refuse(QWidget& field, const QString& title, const QString& message);

private:
    int previousPaneIndex_ = noPane;
};

/// A pane whose view is its form, and which works on what its assistant collects.
template <class Form, class Engine>
class AKFormPane : public AKPaneController {
public:
    explicit AKFormPane(Engine& engine, auto&&... formArguments) : engine_(engine), form_(formArguments...) {}

    QWidget& relativeRootView() override { return form_; }
    Form& form() { return form_; }

protected:
    Engine& engine_;
    Form form_;
};

/// What makes a pane of that class, for `AssistantDescription::paneClasses`.
template <class Pane, class Engine>
std::function<std::unique_ptr<AKPaneController>()> paneMaker(Engine& engine)
{
    return [&engine] { return std::make_unique<Pane>(engine); };
}

} // namespace fenlock
