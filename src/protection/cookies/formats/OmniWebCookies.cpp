/*
 * Converts between the XML text and a CookieModel with Qt's streaming reader and writer. Reading
 * descends from the root to domains to cookies, by depth and not by element name, and each level
 * must leave the stream at the end of its own element. Attributes without a field of their own go
 * to furtherAttributes and are written after the others.
 */
#include "protection/cookies/formats/OmniWebCookies.h"

#include "protection/cookies/formats/StoredText.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace fenlock {
namespace {

/// The file counts from 1 January 2001. Both conversions wrap at 32 bits.
constexpr quint32 epochOffset = 978'307'200;

Cookie readCookie(QXmlStreamReader& xml)
{
    Cookie cookie;
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        const QStringView key = attribute.qualifiedName();
        const QString value = attribute.value().toString();
        // An expiry of "100" becomes 978307300. A text that is no number counts as 0, the start of
        // 2001.
        if (key == u"name")
            cookie.name = value;
        else if (key == u"path")
            cookie.path = value;
        else if (key == u"value")
            cookie.value = value;
        else if (key == u"expires")
            cookie.expires = parseDecimal(value.toLatin1()).value_or(0) + epochOffset;
        else
            cookie.furtherAttributes.emplace_back(key.toString(), value);
    }
    // Moves on to the cookie's end tag. Otherwise readDomain would meet that tag next, take it for
    // the domain's end and stop after one cookie.
    xml.skipCurrentElement();
    return cookie;
}

CookieDomain readDomain(QXmlStreamReader& xml)
{
    CookieDomain domain;
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        if (attribute.qualifiedName() == u"name")
            domain.domain = attribute.value().toString();
        else
            domain.furtherAttributes.emplace_back(attribute.qualifiedName().toString(), attribute.value().toString());
    }
    while (xml.readNextStartElement())
        domain.cookies.push_back(readCookie(xml));
    return domain;
}

void writeAttributes(QXmlStreamWriter& xml, const XmlAttributes& attributes)
{
    for (const auto& [key, value] : attributes)
        xml.writeAttribute(key, value);
}

void writeCookie(QXmlStreamWriter& xml, const Cookie& cookie)
{
    xml.writeEmptyElement("cookie");
    if (cookie.name)
        xml.writeAttribute("name", *cookie.name);
    // The default path is left out; read back it is none, which effectivePath again gives as "/".
    if (const QString path = cookie.effectivePath(); !path.isEmpty() && path != "/")
        xml.writeAttribute("path", path);
    if (cookie.value)
        xml.writeAttribute("value", *cookie.value);
    // Times before 2001 wrap: 0 is written as 3316660096, and adding the offset on reading gives 0
    // again.
    if (cookie.expires)
        xml.writeAttribute("expires", QString::number(*cookie.expires - epochOffset));
    writeAttributes(xml, cookie.furtherAttributes);
}

} // namespace

Result<CookieModel> readOmniWebCookies(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    // Without this, a name with an undeclared prefix would be an error.
    xml.setNamespaceProcessing(false);

    CookieModel model;
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement())
            model.domains.push_back(readDomain(xml));
    }
    // The loops above stop at the root's end, so the rest is read here for its errors: damage
    // after the root must count too.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        return Error{xml.errorString()};
    return model;
}

Result<QByteArray> writeOmniWebCookies(const CookieModel& model)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument("1.0", true);
    xml.writeStartElement("OmniWebCookies");
    for (const CookieDomain& domain : model.domains) {
        xml.writeStartElement("domain");
        if (!domain.domain.isEmpty())
            xml.writeAttribute("name", domain.domain);
        writeAttributes(xml, domain.furtherAttributes);
        for (const Cookie& cookie : domain.cookies)
            writeCookie(xml, cookie);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    if (xml.hasError())
        return Error{"A cookie holds a character that XML cannot"};
    return bytes;
}

} // namespace fenlock
