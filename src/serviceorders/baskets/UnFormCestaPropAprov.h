#pragma once
// "Aprovação de Proposta Cesta Básica" (TFormCestaPropAprov, routine "formcestapropaprov"): the pending proposals
// the logged-in user created or altered last, marked and approved in bulk with a number of baskets to produce each
// (UnAprovacaoPropostasCesta.h: one transaction a proposal, a failure named in the closing count). The marks and
// quantities live only on the screen. Layout: UnFormCestaPropAprovTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QLabel;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormCestaPropAprov();

class TFormCestaPropAprov : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCestaPropAprov(QWidget* parent = nullptr);

    // The proposals listed (check, cbpropcod, dtlan, cbpropdes, qtproduz, cbpropvl, percdesc, total, plpgdes,
    // clides, rcades) and the current one's items.
    TDataSet QueryCBProp;
    TQuery QueryCBPropI;
    TDataSource DsCBProp, DsCBPropI;
    TConstrutorTela Construtor{this};
    TDBGrid *DBGridNF = nullptr, *DBGridItens = nullptr;
    QAbstractButton *tbSelecionar = nullptr, *tbAplicar = nullptr, *tbSair = nullptr;
    QLabel* LabelProgresso = nullptr;

    // "Se&lecionar": the list read again (marks and quantities start over).
    void tbSelecionarClick();
    // "&Aplicar": the marked proposals approved, each on its own.
    void tbAplicarClick();
    // Double click: the current proposal's mark toggled.
    void DBGridNFDblClick();
    // The mark column's title: every proposal marked, or none when all were.
    void MarcarTodas();
    // Another column's title: the first proposal whose value there starts with the typed text (case aside).
    void BuscarColuna(const QString& Campo, const QString& Titulo);
    // A click on "Qt.Produz": the number of baskets asked; a whole number above zero is taken.
    void InformarQuantidade();

private:
    void lerItens();
    bool m_todasMarcadas = false;
};

} // namespace tavoren
