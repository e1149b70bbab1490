#pragma once

namespace fenlock {

/// Collects what an assistant's panes produce, and does the assistant's work when it is finished.
class AKProcessEngine {
public:
    virtual ~AKProcessEngine() = default;

    /// Before the first pane is processed, and after the last.
    virtual void startProcess() {}
    virtual void endProcess() {}
};

} // namespace fenlock
