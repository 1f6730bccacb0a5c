// SHA-256 by the C library of cryptography, whose code uses the processor's own instructions for it: several times
// as fast as Qt's, which counts when the bundles read at every start are checked.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

#include <openssl/evp.h>

#include <initializer_list>

/// The 32 bytes of the digest of the pieces, one after another.
inline QByteArray sha256(std::initializer_list<QByteArrayView> pieces)
{
    QByteArray digest(32, Qt::Uninitialized);
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    bool done = context && EVP_DigestInit_ex(context, EVP_sha256(), nullptr) == 1;
    for (const QByteArrayView piece : pieces)
        done = done && EVP_DigestUpdate(context, piece.data(), size_t(piece.size())) == 1;
    unsigned int length = 0;
    done = done && EVP_DigestFinal_ex(context, reinterpret_cast<unsigned char*>(digest.data()), &length) == 1;
    EVP_MD_CTX_free(context);
    if (done && length == 32)
        return digest;
    // Only a library built without the digest, or out of memory, fails; Qt's gives the same bytes, more slowly.
    QCryptographicHash slower(QCryptographicHash::Sha256);
    for (const QByteArrayView piece : pieces)
        slower.addData(piece);
    return slower.result();
}

inline QByteArray sha256(QByteArrayView bytes)
{
    return sha256({bytes});
}
