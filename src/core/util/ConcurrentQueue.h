/*
 * Guards a std::queue with one mutex, held throughout both methods; TryDequeue returns at once
 * instead of waiting for an item.
 */
#pragma once

#include <mutex>
#include <queue>

/// A first-in first-out queue that any thread may use.
template <class T> class ConcurrentQueue {
public:
    void Enqueue(T item)
    {
        const std::scoped_lock lock(queueLock);
        queue.push(std::move(item));
    }

    bool TryDequeue(T& result)
    {
        const std::scoped_lock lock(queueLock);
        if (queue.empty()) {
            // Clears what the caller's variable held before.
            result = T();
            return false;
        }
        result = std::move(queue.front());
        queue.pop();
        return true;
    }

private:
    std::queue<T> queue;
    std::mutex queueLock;
};
