#pragma once

#include <QtGlobal>

#include <array>
#include <linux/capability.h>

namespace fenlock::test {

/// While it lives, file permissions bind this thread even when the tests run as root.
class Unprivileged {
public:
    Unprivileged();
    ~Unprivileged();
    Q_DISABLE_COPY_MOVE(Unprivileged)

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> saved_{};
};

} // namespace fenlock::test
