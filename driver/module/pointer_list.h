// A host pointer array whose elements are heap cells of T owned by the list. What a
// cell points to belongs to the list's owner.
#pragma once

#include <new>

#include "host/host_functions.h"
#include "host/pointer_array.h"

template <typename T>
class PointerList {
public:
    PointerList() = default;
    ~PointerList() { Clear(); }
    PointerList(const PointerList&) = delete;
    PointerList& operator=(const PointerList&) = delete;

    // False when the host cannot grow the array or the cell cannot be allocated;
    // the list is then unchanged.
    bool Append(const T& value)
    {
        if (!GrowPointerArray(&array_.items, &array_.count, &array_.capacity, array_.count + 1))
            return false;
        T* cell = new (std::nothrow) T(value);
        if (cell == nullptr) return false;
        array_.items[array_.count] = cell;
        ++array_.count;
        return true;
    }

    void RemoveAt(int index)
    {
        if (index < 0 || index >= array_.count) return;
        delete Cell(index);
        RemovePointerArrayItem(&array_.items, &array_.count, &array_.capacity, index);
    }

    void Clear()
    {
        if (array_.items != nullptr) {
            for (int i = 0; i < array_.count; ++i) delete Cell(i);
            FreePointerArray(&array_.items);
            array_.items = nullptr;
        }
        array_.count = 0;
        array_.capacity = 0;
    }

    // Releases the storage of a list that has become empty.
    void ReleaseIfEmpty()
    {
        if (array_.count == 0) Clear();
    }

    int Count() const { return array_.count; }
    T* Cell(int index) const { return static_cast<T*>(array_.items[index]); }
    const PointerArray& Array() const { return array_; }

private:
    PointerArray array_;
};
