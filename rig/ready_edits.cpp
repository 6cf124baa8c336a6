// Edits of out-parameters the screen tests ask for again and again.
#include "rig/d3d_version.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

void InjectDisplayFormat(D3DFORMAT format)
{
    EditAfter(Api::Direct3D, "GetAdapterDisplayMode", [format](Invocation& call) {
        if (auto* mode = call.arg<D3DDISPLAYMODE*>(1)) mode->Format = format;
    });
}

void EditCaps(std::function<void(Caps& caps)> edit)
{
    EditAfter(Api::Direct3D, "GetDeviceCaps", [edit](Invocation& call) {
        if (auto* caps = call.arg<Caps*>(2)) edit(*caps);
    });
    EditAfter(Api::Device, "GetDeviceCaps", [edit](Invocation& call) {
        if (auto* caps = call.arg<Caps*>(0)) edit(*caps);
    });
}

}  // namespace rig
