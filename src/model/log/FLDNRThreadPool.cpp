/*
 * Resolves addresses either on the thread of a free slot or on the calling thread, with all
 * answers in one table under one lock. An address goes from New, through Resolving when a thread
 * takes it, to Resolved or Failed. The slow look-up itself runs without the lock, so both ways can
 * work on one address at once, and storeAnswer settles which result stays.
 */
#include "model/log/FLDNRThreadPool.h"

#include "platform/NameLookup.h"

#include <algorithm>

namespace fenlock {
namespace {

using enum FLDNRHashRecord::State;

/// Of two look-ups of one address, the first to answer counts.
void storeAnswer(FLDNRHashRecord& record, const std::optional<QString>& name)
{
    if (record.isPending())
        record = {name ? Resolved : Failed, name.value_or(QString())};
}

} // namespace

FLDNRHashRecord FLDNRThreadPool::addRecordThreaded(quint32 address)
{
    const std::scoped_lock guard(lock_);
    FLDNRHashRecord& record = records_[address];
    const auto slot = std::ranges::find(table_, false, &Slot::busy);
    if (record.state == New && slot != table_.end()) {
        record.state = Resolving;
        // Marked before the lock is released, so that no later call picks this slot while its
        // look-up still runs.
        slot->busy = true;
        // This joins the slot's previous thread, which has nothing left to do and needs the lock no more.
        slot->thread = std::jthread([this, address, slot] { DBRThreadedAction(address, *slot); });
    }
    return record;
}

void FLDNRThreadPool::DBRThreadedAction(quint32 address, Slot& slot)
{
    const std::optional<QString> name = lookUpName(address);

    const std::scoped_lock guard(lock_);
    storeAnswer(records_[address], name);
    slot.busy = false;
    for (std::atomic<bool>& flag : refreshFlags_)
        flag = true;
}

std::optional<QString> FLDNRThreadPool::addRecordWithIP(quint32 address)
{
    // The guard's scope ends with this if statement: resolvedName takes the same lock, and still
    // holding it there would deadlock.
    if (std::unique_lock guard(lock_); records_[address].isPending()) {
        guard.unlock();
        const std::optional<QString> name = lookUpName(address);
        guard.lock();
        storeAnswer(records_[address], name);
    }
    return resolvedName(address);
}

std::optional<QString> FLDNRThreadPool::resolvedName(quint32 address) const
{
    const std::scoped_lock guard(lock_);
    const auto found = records_.find(address);
    if (found == records_.end() || found->second.state != Resolved)
        return {};
    return found->second.name;
}

} // namespace fenlock
