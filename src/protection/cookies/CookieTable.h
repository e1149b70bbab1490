#pragma once

#include "kit/tables/TableModel.h"
#include "protection/cookies/formats/CookieModel.h"

namespace fenlock {

/// The cookies of one domain.
class CookieTable : public TableModel {
public:
    explicit CookieTable(QString dateFormat);

    /// Null for none. The domain must stay where it is for as long as it is shown.
    void setDomain(const CookieDomain* domain);

    /// Empty for a cookie without an expiry.
    QString expirationText(const Cookie& cookie) const;

    int numberOfRows() const override;
    Cell cell(int row, const TableColumn& column) const override;

private:
    QString dateFormat_;
    const CookieDomain* domain_ = nullptr;
};

} // namespace fenlock
