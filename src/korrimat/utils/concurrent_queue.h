#pragma once

#include <mutex>
#include <optional>
#include <queue>

// A first-in, first-out queue that any thread may fill and empty.
template <class T>
class ConcurrentQueue {
public:
    void Enqueue(T item) {
        const std::scoped_lock lock(mutex);
        items.push(std::move(item));
    }

    // The oldest item, or none when the queue is empty.
    std::optional<T> TryDequeue() {
        const std::scoped_lock lock(mutex);
        if (items.empty())
            return std::nullopt;
        std::optional<T> oldest(std::move(items.front()));
        items.pop();
        return oldest;
    }

private:
    std::mutex mutex;
    std::queue<T> items;
};
