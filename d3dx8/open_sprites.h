// The sprites that are between Begin and End, by device, so that whatever else the
// layer draws on a device first draws what they have queued: draw order is call order.
#pragma once

#include <d3d8.h>

namespace d3dx8 {

class QueuedDrawing {
public:
    virtual IDirect3DDevice8* queueDevice() const = 0;
    // Draws what is queued now and keeps the batch open.
    virtual void drawQueued() = 0;

protected:
    ~QueuedDrawing() = default;
};

void registerOpenSprite(QueuedDrawing& sprite);
void unregisterOpenSprite(QueuedDrawing& sprite);
// Draws the queued quads of every open sprite of the device except `except`.
void drawQueuedSprites(IDirect3DDevice8* device, const QueuedDrawing* except = nullptr);

}  // namespace d3dx8
