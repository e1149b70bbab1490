#include "protection/cookies/formats/TACookiesFactory.h"

#include "model/daemon/Envelope.h"
#include "protection/cookies/formats/ExplorerCookies.h"
#include "protection/cookies/formats/ICabCookies.h"
#include "protection/cookies/formats/MozillaCookies.h"
#include "protection/cookies/formats/OmniWebCookies.h"
#include "protection/cookies/formats/OperaCookies.h"
#include "protection/cookies/formats/SherlockCookies.h"
#include "protection/cookies/formats/StoredText.h"

#include <algorithm>

namespace fenlock::TACookiesFactory {

std::span<const CookieFormat> formats()
{
    static const CookieFormat all[] = {
        {.nickname = "Sherlock",
         .read = readSherlockCookies,
         .write = writeSherlockCookies,
         .canHold = isXmlText,
         .existsWhenEmpty = true},
        {.nickname = "ICab",
         .read = readICabCookies,
         .write = writeICabCookies,
         .canHold = isLatin1,
         .fileCodes = FileCodes{fourCharacterCode("MCPR"), fourCharacterCode("ICAB")}},
        {.nickname = "OmniWeb", .read = readOmniWebCookies, .write = writeOmniWebCookies, .canHold = isXmlText},
        {.nickname = "Mozilla",
         .read = readMozillaCookies,
         .write = writeMozillaCookies,
         .canHold = fitsMozillaField,
         .storesSecure = true},
        {.nickname = "Explorer",
         .read = readExplorerCookies,
         .write = writeExplorerCookies,
         .canHold = fitsExplorerField,
         .storesSecure = true,
         .internetConfigKey = "HTTP Cookies2"},
        {.nickname = "Opera",
         .read = readOperaCookies,
         .write = writeOperaCookies,
         .canHold = isLatin1,
         .existsWhenEmpty = true,
         .fileCodes = FileCodes{fourCharacterCode("Cook"), fourCharacterCode("OPRA")}},
    };
    return all;
}

const CookieFormat* format(const QString& nickname)
{
    const auto all = formats();
    const auto found = std::ranges::find_if(all, [&](const CookieFormat& entry) { return nickname == entry.nickname; });
    return found == all.end() ? nullptr : &*found;
}

} // namespace fenlock::TACookiesFactory
