#pragma once
// "Busca Produto": the products the company sells, one row per packaging for sale, priced for the proposal being
// typed (f_preco with its book, the user, its client, plan and collection type, every value bound), at most 50,
// searched as typed in any column. Promotions in green, a gift campaign in teal, a flexible discount in the window
// text colour, no stock in maroon. The caller reads the chosen product. Components in UnFormCestaPropBuscaProTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

class TBuscaIncrementalGrade;
class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormCestaPropBuscaPro();

struct TPrecoPropostaBusca {
    int Livro = 0, Cliente = 0, Plano = 0, Cobranca = 0;
};

class TFormCestaPropBuscaPro : public TFormBase {
    Q_OBJECT
public:
    TFormCestaPropBuscaPro(const TPrecoPropostaBusca& Preco, QWidget* parent = nullptr);

    TQuery QueryLoc;
    TDataSource DsLoc;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGridB = nullptr;
    TBuscaIncrementalGrade* Busca = nullptr;

    void DBGridBDblClick();
    int ProdutoEscolhido() const { return m_escolhido; }

private:
    int m_escolhido = 0;
};

} // namespace tavoren
