#pragma once

#include <QString>

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace fenlock {

/// What is known of an address's name. Resolved and Failed are final.
struct FLDNRHashRecord {
    enum class State { New, Resolved, Failed, Resolving };

    State state = State::New;
    QString name;

    bool isPending() const { return state == State::New || state == State::Resolving; }
};

/// Turns addresses into host names without making a table wait, and remembers every answer.
/// To be used from one thread. Destruction waits for the look-ups that are under way.
class FLDNRThreadPool {
public:
    static constexpr size_t maxThreads = 10;

    /// The views that show names. Each learns of new answers by a flag of its own.
    enum class View { Tab, Window };

    /// What is known now; a new address is handed to a thread. Nothing is queued: while all threads are busy the
    /// address stays new, and the view asks again when it redraws.
    FLDNRHashRecord addRecordThreaded(quint32 address);

    /// The name, looked up on the calling thread unless the answer is known.
    std::optional<QString> addRecordWithIP(quint32 address);

    /// The name if it is known already. Starts no look-up.
    std::optional<QString> resolvedName(quint32 address) const;

    /// Whether a thread has answered since `view` last asked. Ask before reloading, so that no answer is missed.
    bool takeRefreshFlag(View view) { return refreshFlags_[size_t(view)].exchange(false); }

private:
    struct Slot {
        bool busy = false;
        std::jthread thread;
    };

    void DBRThreadedAction(quint32 address, Slot& slot);

    mutable std::mutex lock_; ///< Guards the records and the slots' busy marks.
    std::unordered_map<quint32, FLDNRHashRecord> records_;
    std::array<std::atomic<bool>, 2> refreshFlags_{};
    std::array<Slot, maxThreads> table_; ///< Last, so that the threads end before anything that they use.
};

} // namespace fenlock
