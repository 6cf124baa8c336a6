/*
 * Keeps finished texts in a list ordered by use, with a hash index pointing into it, so that a
 * lookup, a move to the front and the eviction of the last entry need no search through the list.
 */
#include "text_cache.h"

#include <cstring>

namespace d3dx8 {

std::string TextCache::key(std::string_view text, DWORD format, LONG width, LONG height)
{
    // The three numbers come first at a fixed size, so their bytes cannot run into the text.
    std::string key(sizeof format + sizeof width + sizeof height, '\0');
    std::memcpy(key.data(), &format, sizeof format);
    std::memcpy(key.data() + sizeof format, &width, sizeof width);
    std::memcpy(key.data() + sizeof format + sizeof width, &height, sizeof height);
    key.append(text);
    return key;
}

const CachedText* TextCache::find(const std::string& key)
{
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    // Splicing moves the node without copying it, so the iterator in the index stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->second;
}

const CachedText& TextCache::insert(std::string key, CachedText text)
{
    if (entries_.size() >= capacity_ && !entries_.empty()) {
        // The index key is a view of the string inside the list node, so it must go before the
        // node does.
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
    entries_.emplace_front(std::move(key), std::move(text));
    index_.emplace(entries_.front().first, entries_.begin());
    return entries_.front().second;
}

}  // namespace d3dx8
