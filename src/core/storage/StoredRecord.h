// The two record streams that the app keeps in files, in the published [MS-NRBF] layout: a lone text, and a product.
// Nothing else of the format is understood, so a stream cannot name a class to be made.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class ProductVO;

namespace StoredRecord {

/// Nothing when the stream's root is not a text. Throws when the stream is damaged.
std::optional<QString> readText(const QByteArray& stream);

} // namespace StoredRecord

namespace Utils {

/// The product's stream in Base64.
QByteArray Serialize(const ProductVO& product);
/// Null for a stream without a root. Throws for one that is damaged or holds anything but a product.
std::shared_ptr<ProductVO> Deserialize(const QByteArray& text);

} // namespace Utils
