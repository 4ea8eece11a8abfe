#pragma once
// The repeated groups of the document models: owning lists of the platform (New, Items/[], Count, Clear, Delete,
// range-for); the lists their callers fill most also offer Add, which is New.

#include "platform/VUVuObjectList.h"

namespace tavoren::dfe {

template <typename T>
class TColecaoComAdd : public TVUVuObjectList<T> {
public:
    T* Add() { return this->New(); }
};

} // namespace tavoren::dfe
