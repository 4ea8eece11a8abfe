#pragma once
// An invoice by its key (nfempparcod, nfparcod, nfnum, nfserie): what the prints hand each other instead of a
// statement's text.

#include <QString>

#include <tuple>

namespace tavoren {

struct TChaveNota {
    int Empresa = 0;
    int Parceiro = 0;
    int Numero = 0;
    QString Serie;
    bool operator==(const TChaveNota& o) const
    {
        return Empresa == o.Empresa && Parceiro == o.Parceiro && Numero == o.Numero && Serie == o.Serie;
    }
    bool operator<(const TChaveNota& o) const
    {
        return std::tie(Empresa, Parceiro, Numero) != std::tie(o.Empresa, o.Parceiro, o.Numero)
                   ? std::tie(Empresa, Parceiro, Numero) < std::tie(o.Empresa, o.Parceiro, o.Numero)
                   : Serie < o.Serie;
    }
};

} // namespace tavoren
