#pragma once

#include "Http.h"

#include <QString>

/// An address of the web service, apart from the name and password that may precede its host:
/// "https://till:secret@records.example/records/". Some requests percent-escape their whole address
/// and others a part of it, so the two are sent in a header instead.
class WebService
{
public:
    /// Percent-escapes in name and password are decoded; a "%" that begins none is itself.
    explicit WebService(const QString &address);

    /// Without name and password, so that it may be shown; otherwise byte for byte.
    const QString &place() const { return m_place; }
    /// A request to this address, with the headers and the name and password. It keeps its
    /// connection and follows no redirect that would turn a write into a read.
    HttpRequest request(const QByteArray &address, const QList<QByteArray> &headers = {}) const;
    /// For the service's health: 200 if it works.
    HttpRequest healthRequest() const;

private:
    QString m_place;
    QByteArray m_authorization; ///< The header's line; empty without a name.
};
