#pragma once

#include "platform/Result.h"

#include <QByteArray>

namespace fenlock {

/// Names the user defaults of the backup programs.
inline constexpr char backupIdentifier[] = "com.tolvane.Stowline";

/// The setting "Password Key" in those defaults. There is no built-in value.
QString passwordKeySetting();

/// Enciphers stored passwords with AES-256-GCM. The stored form is the enciphered Latin-1 text with a footer: a random
/// salt of 16 bytes, from which PBKDF2 makes that password's key and nonce, and the authentication tag of 16 bytes.
class PasswordCipher {
public:
    /// The key is a text of 8 ASCII characters. With any other, no password can be stored or read.
    explicit PasswordCipher(const QString& key) : key_(key) {}

    /// The empty password is stored as no bytes.
    Result<QByteArray> encryptedDataWithFooter(const QString& password) const;

    /// Empty when the bytes were changed, or were made under another key.
    QString decryptedDataWithFooter(const QByteArray& stored) const;

private:
    QString key_;
};

} // namespace fenlock
