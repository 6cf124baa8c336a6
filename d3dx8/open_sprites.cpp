/*
 * Keeps one process-wide list of open sprites behind a mutex and flushes those of a given device
 * on request. The list holds plain pointers and owns nothing, so a sprite must unregister before
 * it is destroyed.
 */
#include "open_sprites.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace d3dx8 {

namespace {

std::mutex& registryLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<QueuedDrawing*>& openSprites()
{
    static std::vector<QueuedDrawing*> sprites;
    return sprites;
}

}  // namespace

void registerOpenSprite(QueuedDrawing& sprite)
{
    std::lock_guard guard(registryLock());
    openSprites().push_back(&sprite);
}

void unregisterOpenSprite(QueuedDrawing& sprite)
{
    std::lock_guard guard(registryLock());
    std::erase(openSprites(), &sprite);
}

void drawQueuedSprites(IDirect3DDevice8* device, const QueuedDrawing* except)
{
    std::vector<QueuedDrawing*> sameDevice;
    {
        std::lock_guard guard(registryLock());
        for (QueuedDrawing* sprite : openSprites())
            if (sprite != except && sprite->queueDevice() == device) sameDevice.push_back(sprite);
    }
    // Runs after the lock is released, because std::mutex is not recursive: a drawQueued that came
    // back to the registry would otherwise deadlock.
    for (QueuedDrawing* sprite : sameDevice) sprite->drawQueued();
}

}  // namespace d3dx8
