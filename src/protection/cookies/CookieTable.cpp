#include "protection/cookies/CookieTable.h"

#include "platform/Text.h"

namespace fenlock {

CookieTable::CookieTable(QString dateFormat)
    : TableModel({
          {.identifier = "Name", .title = text("Name", "Filters"), .width = 130, .grows = true},
          {.identifier = "Value", .title = text("Value", "Filters"), .width = 150, .grows = true},
          {.identifier = "Path", .title = text("Path", "Filters"), .width = 100},
          {.identifier = "Expiration", .title = text("Expiration", "Filters"), .width = 180},
      }),
      dateFormat_(std::move(dateFormat))
{
}

void CookieTable::setDomain(const CookieDomain* domain)
{
    domain_ = domain;
    reloadData();
}

QString CookieTable::expirationText(const Cookie& cookie) const
{
    return cookie.expires ? formatDate(*cookie.expires, dateFormat_) : QString();
}

int CookieTable::numberOfRows() const
{
    return domain_ ? int(domain_->cookies.size()) : 0;
}

Cell CookieTable::cell(int row, const TableColumn& column) const
{
    const Cookie& cookie = domain_->cookies[size_t(row)];
    if (column.identifier == "Name")
        return {cookie.name.value_or(QString())};
    if (column.identifier == "Value")
        return {cookie.value.value_or(QString())};
    if (column.identifier == "Path")
        return {cookie.effectivePath()};
    return {expirationText(cookie)};
}

} // namespace fenlock
