#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <random>

class QWidget;

namespace fenlock::test {

/// Clicks and keys at random over the windows that are shown, as a user who tries everything would: a modal dialog or
/// an open menu takes the next action when there is one. The same seed on the same windows takes the same steps.
class Walker {
public:
    explicit Walker(unsigned seed) : random_(seed) {}

    /// One action; says what it did.
    QString step();

    /// A whole number below `bound`.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

private:
    QString actInMenu(QWidget& menu);
    QString actOn(QWidget& widget);
    QString pressKeys(QWidget& window);
    QString typeInto(QWidget& field);

    std::mt19937 random_;
};

} // namespace fenlock::test
