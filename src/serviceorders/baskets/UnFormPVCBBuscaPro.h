#pragma once
// "Busca Produto": the products the order's client may buy under the order's rep, plan and collection type, with
// their price from the client's price book and their free stock in sale packagings, searched as typed in any column
// (TBuscaIncrementalGrade), at most 100. Without a plan or a collection type the search is refused with a message
// instead of being sent. Rows without stock are drawn maroon (over a promotion's green), a promotion green, a
// campaign teal. The caller reads the chosen product and packaging. Components: UnFormPVCBBuscaProTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QTimer;

namespace tavoren {

class TBuscaIncrementalGrade;
class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormPVCBBuscaPro();

// The chosen row.
struct TProdutoEscolhidoCesta {
    int Produto = 0, Embalagem = 0;
    QString Descricao, DescricaoEmbalagem, Unidade, Master;
};

class TFormPVCBBuscaPro : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPVCBBuscaPro(QWidget* parent = nullptr);

    // The order the products are searched for.
    int Empresa = 0, Representante = 0, Cliente = 0, Plano = 0, Cobranca = 0;

    TQuery QueryPro;
    TDataSource DsPro;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGridPro = nullptr;
    TBuscaIncrementalGrade* Busca = nullptr;

    // The list built from the order's values; '' when it was read, else the refusal (shown by FormShow).
    QString Selecionar();
    void FormShow() override;
    void DBGridProDblClick();
    // The colour a row is drawn in: maroon without stock, else green for a promotion, teal for a campaign.
    static QColor CorLinha(double Estoque, int Promocao, int Campanha);

    const TProdutoEscolhidoCesta& Escolhido() const { return m_escolhido; }

private:
    TProdutoEscolhidoCesta m_escolhido;
};

} // namespace tavoren
