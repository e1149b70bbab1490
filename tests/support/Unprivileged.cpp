/*
 * Clears the thread's effective capabilities and later writes back the saved sets, which the
 * kernel allows because the permitted ones were kept.
 */
#include "support/Unprivileged.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace fenlock::test {

Unprivileged::Unprivileged()
{
    syscall(SYS_capget, &header_, saved_.data());
    auto reduced = saved_;
    for (auto& capabilities : reduced)
        capabilities.effective = 0;
    if (syscall(SYS_capset, &header_, reduced.data()) != 0)
        qFatal("Cannot give up the privileges");
}

Unprivileged::~Unprivileged()
{
    syscall(SYS_capset, &header_, saved_.data());
}

} // namespace fenlock::test
