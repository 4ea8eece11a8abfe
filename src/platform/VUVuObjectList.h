#pragma once
// A list that owns its objects: New() creates an item with its defaults, appends it and returns it; the list
// frees its items when it is cleared or destroyed. Copying a list copies its items (value semantics), so a
// document model holding such lists can be copied whole. Items keep their address while the list grows.

#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tavoren {

template <typename T>
class TVUVuObjectList {
public:
    TVUVuObjectList() = default;
    TVUVuObjectList(const TVUVuObjectList& outra) { CopiarDe(outra); }
    TVUVuObjectList& operator=(const TVUVuObjectList& outra)
    {
        if (this != &outra) {
            m_itens.clear();
            CopiarDe(outra);
        }
        return *this;
    }
    TVUVuObjectList(TVUVuObjectList&&) noexcept = default;
    TVUVuObjectList& operator=(TVUVuObjectList&&) noexcept = default;
    virtual ~TVUVuObjectList() = default;

    T* New()
    {
        m_itens.push_back(std::make_unique<T>());
        return m_itens.back().get();
    }

    // Item by item (the items' own equality).
    bool operator==(const TVUVuObjectList& outra) const
    {
        return m_itens.size() == outra.m_itens.size() &&
               std::equal(m_itens.begin(), m_itens.end(), outra.m_itens.begin(),
                          [](const auto& a, const auto& b) { return *a == *b; });
    }

    qsizetype Count() const { return qsizetype(m_itens.size()); }
    bool IsEmpty() const { return m_itens.empty(); }
    void Clear() { m_itens.clear(); }
    // Frees the item at `indice`; the later ones move up.
    void Delete(qsizetype indice) { m_itens.erase(m_itens.begin() + qsizetype(Verificado(indice))); }

    // An index outside the list throws std::out_of_range.
    T* GetItem(qsizetype indice) const { return m_itens[Verificado(indice)].get(); }
    T& Items(qsizetype indice) const { return *GetItem(indice); }
    T& operator[](qsizetype indice) const { return *GetItem(indice); }

    class Iterador {
    public:
        using Base = typename std::vector<std::unique_ptr<T>>::const_iterator;
        explicit Iterador(Base b) : m_b(b) {}
        T& operator*() const { return **m_b; }
        T* operator->() const { return m_b->get(); }
        Iterador& operator++()
        {
            ++m_b;
            return *this;
        }
        bool operator!=(const Iterador& o) const { return m_b != o.m_b; }
        bool operator==(const Iterador& o) const { return m_b == o.m_b; }

    private:
        Base m_b;
    };
    Iterador begin() const { return Iterador(m_itens.begin()); }
    Iterador end() const { return Iterador(m_itens.end()); }

private:
    std::size_t Verificado(qsizetype indice) const
    {
        if (indice < 0 || indice >= Count())
            throw std::out_of_range("TVUVuObjectList: index out of range");
        return static_cast<std::size_t>(indice);
    }
    void CopiarDe(const TVUVuObjectList& outra)
    {
        m_itens.reserve(outra.m_itens.size());
        for (const auto& item : outra.m_itens)
            m_itens.push_back(std::make_unique<T>(*item));
    }

    std::vector<std::unique_ptr<T>> m_itens;
};

} // namespace tavoren
