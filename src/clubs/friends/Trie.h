// A dictionary keyed by text that also answers, lazily, every key that begins with a prefix.
#pragma once

#include "engine/base/Error.h"
#include "engine/base/List.h"

#include <QChar>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Collections {

/// The key argument was not given (a null text).
class ArgumentNullError : public Error {
public:
    explicit ArgumentNullError(QString paramName)
        : Error("Value cannot be null. (Parameter '" + paramName + "')"), ParamName(std::move(paramName))
    {
    }
    QString ParamName;
};

class ArgumentError : public Error {
public:
    ArgumentError(const QString& message, QString paramName)
        : Error(message + " (Parameter '" + paramName + "')"), ParamName(std::move(paramName))
    {
    }
    QString ParamName;
};

class KeyNotFoundError : public Error {
public:
    KeyNotFoundError() : Error("The given charKey was not present in the trie.") {}
};

/// One key and its value, as the trie gives them out.
template <class TValue> struct TrieEntry {
    QString Key;
    TValue Value;

    QString toString() const { return QString("[%1, %2]").arg(Key, textOf(Value)); }

private:
    template <class T> static QString textOf(const T& value)
    {
        if constexpr (std::is_convertible_v<T, QString>)
            return value;
        else if constexpr (std::is_arithmetic_v<T>)
            return QString::number(value);
        else
            return QString();
    }
};

using CharComparer = std::function<bool(QChar, QChar)>;

/// Keys are stored one character to a node, so that a prefix leads straight to the subtree of its keys. Children are
/// kept in the order they were added, and walks visit them in that order: results are in the order their branches
/// were made, not alphabetical. Not for use from several threads; a walk must not overlap a change of the trie.
template <class TValue> class Trie {
public:
    class TrieNode {
    public:
        TrieNode(QChar keyChar, std::shared_ptr<const CharComparer> comparer, TrieNode* parent)
            : comparer(std::move(comparer)), keyChar(keyChar), Parent(parent)
        {
        }

        /// The child on the edge of that character, or null.
        TrieNode* child(QChar character) const
        {
            for (const auto& each : children) {
                if ((*comparer)(each->keyChar, character))
                    return each.get();
            }
            return nullptr;
        }
        TrieNode& addChild(QChar character)
        {
            children.push_back(std::make_unique<TrieNode>(character, comparer, this));
            return *children.back();
        }
        void removeChild(const TrieNode* node)
        {
            std::erase_if(children, [node](const auto& each) { return each.get() == node; });
        }

        /// Rebuilt from the characters on the path from the root's child down to this node.
        QString Key() const
        {
            QString key;
            for (const TrieNode* node = this; node->Parent; node = node->Parent)
                key.prepend(node->keyChar);
            return key;
        }

        List<std::unique_ptr<TrieNode>> children;
        std::shared_ptr<const CharComparer> comparer;
        QChar keyChar;
        bool IsTerminal = false;
        TValue Value{};
        TrieNode* Parent = nullptr;
    };

    /// A pre-order walk below one node, made as the caller advances.
    class Walk {
    public:
        class iterator {
        public:
            using value_type = TrieEntry<TValue>;
            using difference_type = std::ptrdiff_t;

            iterator() = default;
            explicit iterator(const TrieNode* from, bool includeFrom)
            {
                if (!from)
                    return;
                if (includeFrom)
                    m_pending = from;
                else
                    m_stack.push_back({from, 0});
                advance();
            }

            TrieEntry<TValue> operator*() const { return {m_current->Key(), m_current->Value}; }
            iterator& operator++()
            {
                advance();
                return *this;
            }
            void operator++(int) { advance(); }
            bool operator==(const iterator& other) const { return m_current == other.m_current; }

        private:
            /// Moves to the next terminal node: a node before its children, children in the order they were added.
            void advance()
            {
                m_current = nullptr;
                while (!m_current) {
                    if (const TrieNode* node = std::exchange(m_pending, nullptr)) {
                        m_stack.push_back({node, 0});
                        if (node->IsTerminal)
                            m_current = node;
                        continue;
                    }
                    if (m_stack.empty())
                        return;
                    auto& [node, next] = m_stack.back();
                    if (next < node->children.count())
                        m_pending = node->children[next++].get();
                    else
                        m_stack.pop_back();
                }
            }

            std::vector<std::pair<const TrieNode*, int>> m_stack;
            const TrieNode* m_pending = nullptr;
            const TrieNode* m_current = nullptr;
        };

        Walk(const TrieNode* from, bool includeFrom) : m_from(from), m_includeFrom(includeFrom) {}
        iterator begin() const { return iterator(m_from, m_includeFrom); }
        iterator end() const { return {}; }

    private:
        const TrieNode* m_from;
        bool m_includeFrom;
    };

    Trie() : Trie([](QChar a, QChar b) { return a == b; }) {}
    explicit Trie(CharComparer comparer)
        : m_comparer(std::make_shared<const CharComparer>(std::move(comparer))), root(QChar(0), m_comparer, nullptr)
    {
    }
    Trie(const Trie&) = delete;
    Trie& operator=(const Trie&) = delete;

    int Count() const { return count; }
    bool IsReadOnly() const { return false; }

    void Add(const QString& key, TValue value)
    {
        requireKey(key);
        TrieNode& node = pathTo(key);
        if (node.IsTerminal)
            throw ArgumentError(QString("An element with the same charKey already exists: '%1'").arg(key), "key");
        makeTerminal(node, std::move(value));
    }
    void AddRange(const List<TrieEntry<TValue>>& entries)
    {
        for (const auto& entry : entries)
            Add(entry.Key, entry.Value);
    }

    /// The value of a stored key; throws `KeyNotFoundError` for any other.
    const TValue& operator[](const QString& key) const
    {
        requireKey(key);
        const TrieNode* node = find(key);
        if (!node)
            throw KeyNotFoundError();
        return node->Value;
    }
    /// Stores or replaces.
    void set(const QString& key, TValue value)
    {
        requireKey(key);
        TrieNode& node = pathTo(key);
        if (node.IsTerminal)
            node.Value = std::move(value);
        else
            makeTerminal(node, std::move(value));
    }

    bool TryGetValue(const QString& key, TValue& value) const
    {
        requireKey(key);
        const TrieNode* node = find(key);
        value = node ? node->Value : TValue{};
        return node != nullptr;
    }
    /// The stored value itself, for changing it in place; null for a key not stored.
    TValue* valueOf(const QString& key)
    {
        requireKey(key);
        TrieNode* node = find(key);
        return node ? &node->Value : nullptr;
    }
    bool ContainsKey(const QString& key) const
    {
        requireKey(key);
        return find(key) != nullptr;
    }
    bool Contains(const TrieEntry<TValue>& entry) const
    {
        requireKey(entry.Key);
        const TrieNode* node = find(entry.Key);
        return node && node->Value == entry.Value;
    }

    bool Remove(const QString& key)
    {
        requireKey(key);
        TrieNode* node = find(key);
        if (!node)
            return false;
        unlink(*node);
        return true;
    }
    bool Remove(const TrieEntry<TValue>& entry) { return Contains(entry) && Remove(entry.Key); }

    void Clear()
    {
        root.children.clear();
        root.IsTerminal = false;
        count = 0;
    }

    /// Every key that begins with `prefix`, the prefix itself first, computed as the caller advances.
    Walk GetByPrefix(const QString& prefix) const
    {
        const TrieNode* node = &root;
        for (const QChar character : prefix) {
            node = node->child(character);
            if (!node)
                return {nullptr, false};
        }
        return {node, true};
    }

    /// Every key below the root; a value stored under the empty key is not among them.
    Walk entries() const { return {&root, false}; }
    auto begin() const { return entries().begin(); }
    auto end() const { return entries().end(); }
    List<QString> Keys() const
    {
        List<QString> keys;
        for (const auto& entry : entries())
            keys.push_back(entry.Key);
        return keys;
    }
    List<TValue> Values() const
    {
        List<TValue> values;
        for (const auto& entry : entries())
            values.push_back(entry.Value);
        return values;
    }
    void CopyTo(List<TrieEntry<TValue>>& array, int arrayIndex) const
    {
        for (const auto& entry : entries())
            array[arrayIndex++] = entry;
    }

private:
    static void requireKey(const QString& key)
    {
        if (key.isNull())
            throw ArgumentNullError("key");
    }

    TrieNode* find(const QString& key) const
    {
        const TrieNode* node = &root;
        for (const QChar character : key) {
            node = node->child(character);
            if (!node)
                return nullptr;
        }
        return node->IsTerminal ? const_cast<TrieNode*>(node) : nullptr;
    }
    TrieNode& pathTo(const QString& key)
    {
        TrieNode* node = &root;
        for (const QChar character : key) {
            TrieNode* next = node->child(character);
            node = next ? next : &node->addChild(character);
        }
        return *node;
    }
    void makeTerminal(TrieNode& node, TValue value)
    {
        node.IsTerminal = true;
        node.Value = std::move(value);
        ++count;
    }
    /// Drops the nodes that no longer lead to a key.
    void unlink(TrieNode& node)
    {
        node.IsTerminal = false;
        node.Value = TValue{};
        --count;
        TrieNode* current = &node;
        while (current->Parent && current->children.empty() && !current->IsTerminal) {
            TrieNode* parent = current->Parent;
            parent->removeChild(current);
            current = parent;
        }
    }

    std::shared_ptr<const CharComparer> m_comparer;

public:
    /// The node of the empty key.
    TrieNode root;

private:
    int count = 0;
};

namespace TrieExtensions {

/// For a trie whose values are lists: appends `item` to the key's list, which is made when the key is new.
template <class Item> void AddToTerminalNodeList(Trie<List<Item>>& trie, const QString& key, Item item)
{
    List<Item>* items = trie.valueOf(key);
    if (!items) {
        trie.set(key, {});
        items = trie.valueOf(key);
    }
    items->push_back(std::move(item));
}

} // namespace TrieExtensions
} // namespace Collections
