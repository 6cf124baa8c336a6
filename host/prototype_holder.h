// The host object that keeps the prototype of one surface type.
#pragma once

class SurfaceImpl;

class PrototypeHolder {
public:
    PrototypeHolder();
    ~PrototypeHolder();
    PrototypeHolder(const PrototypeHolder&) = delete;
    PrototypeHolder& operator=(const PrototypeHolder&) = delete;

    SurfaceImpl* object;
};
