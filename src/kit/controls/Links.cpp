#include "kit/controls/Links.h"

#include "platform/Desktop.h"
#include "platform/SystemLog.h"

namespace fenlock {

void openLink(const QUrl& link)
{
    if (const Result<> opened = openUrl(link); !opened)
        systemLog(opened.error().message);
}

} // namespace fenlock
