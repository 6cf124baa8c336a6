// Textures of texts already drawn, so that drawing the same text again rasterises
// nothing and makes no texture. The least recently drawn text goes first when full.
#pragma once

#include <windows.h>

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "com_ref.h"
#include "d3dx8.h"

namespace d3dx8 {

struct CachedText {
    ComRef<IDirect3DTexture8> texture;  // null when nothing is lit
    int left = 0, top = 0;              // relative to the rectangle's top-left corner
    unsigned width = 0, height = 0;
    unsigned textureWidth = 0, textureHeight = 0;
    int answer = 0;
};

class TextCache {
public:
    explicit TextCache(std::size_t capacity) : capacity_(capacity) {}

    static std::string key(std::string_view text, DWORD format, LONG width, LONG height);
    // The entry, now the most recently used, or null.
    const CachedText* find(const std::string& key);
    const CachedText& insert(std::string key, CachedText text);

private:
    using Entries = std::list<std::pair<std::string, CachedText>>;
    std::size_t capacity_;
    Entries entries_;  // most recently used first
    std::unordered_map<std::string_view, Entries::iterator> index_;
};

}  // namespace d3dx8
