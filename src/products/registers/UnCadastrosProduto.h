#pragma once
// The registers that classify products: brands, groupings, families, units and the hierarchy department > section >
// category > sub-category. Each is its model (UnModelosProduto.h), the declaration of its components over the
// register screen base TFormBaseCadastro and the uses that refuse a deletion; the screens are made by class name
// (InstalarCadastrosProduto). See docs/registers.md, "Registers over a model".

#include "framework/crud/UnBaseCadastro.h"

#include <vector>

namespace tavoren {

// A use that refuses a deletion (TFormBaseCadastro::ProtegerExclusao): its statement ('' : only the foreign key of
// the referring table finds it), its refusal and the referring table.
struct TUsoCadastro {
    const char* SQL;
    const char* Mensagem;
    const char* Tabela;
};

struct TCadastroProduto {
    const char* Classe;                               // "TFormMarcas"
    const char* Titulo;                               // the heading
    const TDeclaracaoTela& (*Declaracao)();
    std::unique_ptr<ModeloBase> (*Modelo)(TDataSource*);
    std::vector<TUsoCadastro> Usos;
    bool RecusaAposPergunta = false;                  // the question first, the refusal a warning after it
    bool Duplicar = false;                            // tbCopiar shown
    // A screen of rules of its own ('' : the base itself).
    TFormBaseCadastro* (*Tela)(const TDeclaracaoTela&, const QString&) = nullptr;
    int Ajuda = 38;                                   // what "Ajuda" opens (kSemAjuda: nothing)
};

// Every register of this unit, in menu order.
const std::vector<TCadastroProduto>& CadastrosProduto();
// A new screen of the register of that class (nullptr for a class that is none of them).
TFormBaseCadastro* CriarCadastroProduto(const QString& Classe);
// Registers each class with the screen opener.
void InstalarCadastrosProduto();

} // namespace tavoren
