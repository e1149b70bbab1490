#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace fenlock::test {

/// A real polkitd on a system bus of its own. Both live below a scratch root folder that has the machine's programs,
/// but only the actions, rules and other files that the test puts there. Nothing of the machine is changed.
class PrivatePolkit {
public:
    /// Takes root, and the right to mount.
    static bool isPossible();

    PrivatePolkit();
    ~PrivatePolkit();

    /// Where a path of the scratch root lies for the test.
    QString pathOf(const QString& path) const { return root_.path() + path; }

    /// Installs one of the policies in packaging/, or, by its full path, another. Call it before `start`.
    void installPolicy(const QString& policy);

    /// Starts polkitd with a rule that allows one action to everybody. There is no agent that could ask for a
    /// password, so whatever needs one is refused.
    void start(const QString& allowedAction = {});

    struct Outcome {
        int status = -1;
        QString output; ///< Standard output and standard error.
    };

    /// Runs a copy of `program` below the scratch root as the user nobody, with these supplementary groups.
    Outcome runAsNobody(const QString& program, const QStringList& arguments = {}, const QString& groups = "65534");

private:
    void startBus();
    void startInside(QProcess& process, const QStringList& command);

    QTemporaryDir root_;
    QProcess bus_;
    QProcess polkit_;
};

} // namespace fenlock::test
