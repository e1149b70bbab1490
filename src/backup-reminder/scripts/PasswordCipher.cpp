/*
 * Turns a password into bytes that can be stored, and back. Both directions check the key's form
 * first and then run transform, which derives the cipher key and nonce from the key text and the
 * salt. The stored bytes are the text, the salt and the tag in that order, so reading finds the
 * parts by counting from the end.
 */
#include "backup-reminder/scripts/PasswordCipher.h"

#include "platform/UserDefaults.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <memory>

namespace fenlock {
namespace {

constexpr int keyTextLength = 8;
constexpr int saltSize = 16;
constexpr int tagSize = 16;
constexpr int cipherKeySize = 32;
constexpr int nonceSize = 12;
constexpr int derivationRounds = 200'000; // The key is short and the file is public, so each guess must cost.

enum Direction { Decipher = 0, Encipher = 1 };

unsigned char* bytesOf(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

bool allBelow(const QString& text, char16_t limit)
{
    return std::ranges::all_of(text, [&](QChar character) { return character.unicode() < limit; });
}

bool isUsableKey(const QString& key)
{
    // Eight ASCII characters become exactly eight Latin-1 bytes, the length that the derivation is
    // told to read.
    return key.size() == keyTextLength && allBelow(key, 0x80);
}

/// Transforms `text` in place. Enciphering fills `tag`; deciphering checks it.
bool transform(Direction direction, const QString& key, QByteArray salt, QByteArray& text, QByteArray& tag)
{
    // One derivation fills all 44 bytes: 32 for the key, then 12 for the nonce. A new salt
    // therefore changes both.
    std::array<unsigned char, cipherKeySize + nonceSize> secret{};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    int written = 0;
    // The chain stops at the first failure, and its order matters. Deciphering must set the
    // expected tag before EVP_CipherFinal, which checks it; enciphering can fetch the tag only
    // afterwards. GCM adds no padding, so the text keeps its length and can be overwritten in
    // place.
    return context &&
           PKCS5_PBKDF2_HMAC(key.toLatin1(), keyTextLength, bytesOf(salt), saltSize, derivationRounds, EVP_sha256(),
                             secret.size(), secret.data()) == 1 &&
           EVP_CipherInit(context, EVP_aes_256_gcm(), secret.data(), secret.data() + cipherKeySize, direction) == 1 &&
           EVP_CipherUpdate(context, bytesOf(text), &written, bytesOf(text), int(text.size())) == 1 &&
           (direction == Encipher || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, tagSize, tag.data()) == 1) &&
           EVP_CipherFinal(context, bytesOf(text) + written, &written) == 1 &&
           (direction == Decipher || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, tagSize, tag.data()) == 1);
}

} // namespace

QString passwordKeySetting()
{
    return UserDefaults(backupIdentifier).value("Password Key").toString();
}

Result<QByteArray> PasswordCipher::encryptedDataWithFooter(const QString& password) const
{
    // Comes before the key check, so an empty password can be stored under any key.
    if (password.isEmpty())
        return QByteArray();
    if (!isUsableKey(key_))
        return Error{"The setting \"Password Key\" must be a text of 8 ASCII characters"};
    // toLatin1 would replace other characters, and a different password would be stored without
    // notice.
    if (!allBelow(password, 0x100))
        return Error{"A password can hold only characters of ISO Latin 1"};

    QByteArray text = password.toLatin1();
    QByteArray salt(saltSize, '\0');
    QByteArray tag(tagSize, '\0');
    if (RAND_bytes(bytesOf(salt), saltSize) != 1 || !transform(Encipher, key_, salt, text, tag))
        return Error{"The password could not be enciphered"};
    return QByteArray(text + salt + tag);
}

QString PasswordCipher::decryptedDataWithFooter(const QByteArray& stored) const
{
    // 40 stored bytes leave 40 - 16 - 16 = 8 for the text. With 32 or fewer nothing is left, and
    // the result is empty.
    const qsizetype length = stored.size() - saltSize - tagSize;
    if (length <= 0 || !isUsableKey(key_))
        return {};

    QByteArray text = stored.first(length);
    QByteArray tag = stored.last(tagSize);
    // The text is already overwritten when the tag is checked, so it must be dropped on failure.
    if (!transform(Decipher, key_, stored.sliced(length, saltSize), text, tag))
        return {};
    return QString::fromLatin1(text);
}

} // namespace fenlock
