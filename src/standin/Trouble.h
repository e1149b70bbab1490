#pragma once

#include "platform/Result.h"
#include "platform/SystemLog.h"

namespace fenlock::standin {

/// Reports the failures of a task that a timer repeats, without filling the system log with the same line.
class Trouble {
public:
    void report(const Result<>& outcome)
    {
        if (!outcome && outcome.error().message != lastMessage_)
            systemLog(lastMessage_ = outcome.error().message);
    }

private:
    QString lastMessage_;
};

} // namespace fenlock::standin
