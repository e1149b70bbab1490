#include "Scratch.h"

#include "platform/Desktop.h"

#include <QFileInfo>

#include <cstdlib>

using namespace fenlock;

// A desktop entry: one that is taken names an application, and its program is found, if at all, as a file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Result<DesktopEntry> entry = readDesktopEntry(fuzz::scratchFile("fuzzed.desktop", fuzz::bytesOf(data, size)));
    if (!entry)
        return 0;
    if (entry->name.isEmpty())
        std::abort();
    if (const QString program = entry->executablePath(); !program.isEmpty() && !QFileInfo(program).isAbsolute())
        std::abort();
    return 0;
}
