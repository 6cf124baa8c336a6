// The host's effect records as the stand-in makes them for tests and the sample host.
#include <string>
#include <vector>

#include "host/standin/standin_state.h"

namespace {

// Backs the effect interface with strings and vectors that own everything the raw public fields
// point to. Creation copies the source text, each Add appends to parallel containers and publishes
// their addresses again, and the overridden operations answer from those containers. The exported
// functions at the end are the way in from other programs and work only on records created here.
// The base versions of the operations do nothing or return 0 or null, except the deleting one,
// which returns the object untouched.
class HostEffectRecord final : public EffectRecord {
public:
    explicit HostEffectRecord(const char* text)
    {
        if (text != nullptr) {
            sourceText_ = text;
            source = sourceText_.c_str();
        }
    }
    ~HostEffectRecord() = default;

    void Add(const char* name, int type, std::uint32_t value, SurfaceImpl* image)
    {
        packedNames_.append(name);
        // append copies the name without its terminator, so the zero that separates packed names
        // is added by hand.
        packedNames_.push_back('\0');
        parameterStorage_.push_back({type, value});
        images_.push_back(image);
        parameterCount = static_cast<std::int16_t>(parameterStorage_.size());
        // Appending can move the buffers, so both pointers are taken again each time; a copy of
        // either pointer kept from before an Add may dangle.
        parameterNames = packedNames_.data();
        parameters = parameterStorage_.data();
    }

    void* DeletingDestructor(unsigned flags) override
    {
        // The destructor runs in any case; bit 0 of flags decides whether the memory is freed too.
        // After a call with 1 the returned pointer is only an address.
        this->~HostEffectRecord();
        if (flags & 1) ::operator delete(this);
        return this;
    }

    int GetParameterType(int index) override
    {
        // An index out of range gives 0, which is none of the three named parameter types.
        return InRange(index) ? parameterStorage_[index].type : 0;
    }
    std::uint32_t GetFlags() override { return flags_; }
    int GetParameterCount() override { return parameterCount; }
    SurfaceImpl* GetParameterImage(int index) override
    {
        return InRange(index) ? images_[index] : nullptr;
    }
    void SetFlags(std::uint32_t flags) override { flags_ = flags; }
    int GetBackgroundStage() override { return backgroundStage_; }

    std::uint32_t flags_ = 0;
    int backgroundStage_ = 0;

private:
    bool InRange(int index) const
    {
        return index >= 0 && index < static_cast<int>(parameterStorage_.size());
    }

    std::string sourceText_;
    std::string packedNames_;
    std::vector<EffectParameter> parameterStorage_;
    std::vector<SurfaceImpl*> images_;
};

}  // namespace

void* EffectRecord::DeletingDestructor(unsigned) { return this; }
void EffectRecord::HostOperation1() {}
void EffectRecord::HostOperation2() {}
void EffectRecord::HostOperation3() {}
void EffectRecord::HostOperation4() {}
void EffectRecord::HostOperation5() {}
int EffectRecord::GetParameterType(int) { return 0; }
void EffectRecord::HostOperation7() {}
void EffectRecord::HostOperation8() {}
std::uint32_t EffectRecord::GetFlags() { return 0; }
int EffectRecord::GetParameterCount() { return 0; }
void EffectRecord::HostOperation11() {}
void EffectRecord::HostOperation12() {}
SurfaceImpl* EffectRecord::GetParameterImage(int) { return nullptr; }
void EffectRecord::HostOperation14() {}
void EffectRecord::SetFlags(std::uint32_t) {}
void EffectRecord::HostOperation16() {}
void EffectRecord::HostOperation17() {}
void EffectRecord::HostOperation18() {}
void EffectRecord::HostOperation19() {}
int EffectRecord::GetBackgroundStage() { return 0; }

ZOVS2_API EffectRecord* ZovsCreateEffectRecord(const char* source)
{
    return new HostEffectRecord(source);
}

ZOVS2_API void ZovsAddEffectParameter(EffectRecord* record, const char* name, int type,
                                      std::uint32_t value, SurfaceImpl* image)
{
    // The cast is unchecked, so the record must come from ZovsCreateEffectRecord.
    static_cast<HostEffectRecord*>(record)->Add(name, type, value, image);
}

ZOVS2_API void ZovsSetBackgroundStage(EffectRecord* record, int stage)
{
    static_cast<HostEffectRecord*>(record)->backgroundStage_ = stage;
}

ZOVS2_API void ZovsDestroyEffectRecord(EffectRecord* record)
{
    if (record != nullptr) record->DeletingDestructor(1);
}
