// The host's effect object: effect source text, parameter values and the slot for the
// effect the plug-in compiled from it. The plug-in calls six of its operations.
#pragma once

#include <cstdint>

// Lays out the object that carries one effect between host and plug-in: public data fields read in
// place, followed through a table of virtual operations. The number beside each operation is its
// place in that table, so reordering, inserting or removing one shifts the places of those after
// it. Parameters are addressed by one index throughout, in the array, in the packed names and in
// the operations that take an index.
class ScreenSurface;
class SurfaceImpl;

// Eight bytes, type first; entries lie back to back in the array behind EffectRecord::parameters.
struct EffectParameter {
    std::int32_t type;  // 1 float, 2 colour, 3 image, anything else integer
    std::uint32_t value;
};

inline constexpr std::int32_t kEffectParameterFloat = 1;
inline constexpr std::int32_t kEffectParameterColour = 2;
inline constexpr std::int32_t kEffectParameterImage = 3;

inline constexpr std::uint32_t kEffectFlagPixelSize = 0x1;
inline constexpr std::uint32_t kEffectFlagImages = 0x10000000;

class EffectRecord {
public:
    // Disposal goes through this operation because the destructor is protected and not virtual, so
    // a delete through an EffectRecord pointer does not compile.
    virtual void* DeletingDestructor(unsigned flags);          // 0
    virtual void HostOperation1();                             // 1
    virtual void HostOperation2();                             // 2
    virtual void HostOperation3();                             // 3
    virtual void HostOperation4();                             // 4
    virtual void HostOperation5();                             // 5
    virtual int GetParameterType(int index);                   // 6
    virtual void HostOperation7();                             // 7
    virtual void HostOperation8();                             // 8
    virtual std::uint32_t GetFlags();                          // 9
    virtual int GetParameterCount();                           // 10
    virtual void HostOperation11();                            // 11
    virtual void HostOperation12();                            // 12
    virtual SurfaceImpl* GetParameterImage(int index);         // 13
    virtual void HostOperation14();                            // 14
    virtual void SetFlags(std::uint32_t flags);                // 15
    virtual void HostOperation16();                            // 16
    virtual void HostOperation17();                            // 17
    virtual void HostOperation18();                            // 18
    virtual void HostOperation19();                            // 19
    virtual int GetBackgroundStage();                          // 20

    std::uint32_t colour = 0;  // 0xAARRGGBB
    std::uint32_t hostField1 = 0;
    const char* source = nullptr;
    void* compiled = nullptr;  // the plug-in's effect object, owned by the plug-in
    std::int16_t hostField2 = 0;
    std::int16_t parameterCount = 0;
    // To reach name i, skip i terminators: in "ab\0c\0" name 1 starts at offset 3.
    const char* parameterNames = nullptr;  // zero-terminated names, one after another
    EffectParameter* parameters = nullptr;
    ScreenSurface* owner = nullptr;

protected:
    EffectRecord() = default;
    ~EffectRecord() = default;
    EffectRecord(const EffectRecord&) = delete;
    EffectRecord& operator=(const EffectRecord&) = delete;
};

// Must stay one more than the last operation number, here 20.
inline constexpr int kEffectRecordOperationCount = 21;
