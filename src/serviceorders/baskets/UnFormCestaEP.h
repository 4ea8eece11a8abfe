#pragma once
// "Entrada de Produção" (TFormCestaEP, routine "formcestaep"): the baskets of an open production order entered
// into stock, and the cancellation of an entry no basket order has taken. "&Novo" chooses the company's open order
// in "Busca Ordem de Produção" (TFormCestaEPBusca); the produced quantities are typed into the grid; "&Gravar"
// records them through LancarEntradaProducaoCesta and "Excluir" reverses a produced order found with "&Buscar"
// through EstornarEntradaProducaoCesta (src/stock/production/UnEntradaProducaoCesta.h), which lock the order and
// its stock rows and recompute the reservations. Layout: UnFormCestaEPTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tavoren {

class TBuscaIncrementalGrade;
class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormCestaEP();
const TDeclaracaoTela& DeclaracaoFormCestaEPBusca();

// The screen's banner, every movement's routine text.
QString RotinaEntradaProducaoCesta();

class TFormCestaEP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCestaEP(QWidget* parent = nullptr);

    // The loaded order's baskets: opiprocod, prodes, uvedes, opiqtde, opiqtdeate (typed), custo.
    TDataSet QueryOPI;
    TDataSource DsOPI;
    TConstrutorTela Construtor{this};
    TDBGrid* DBGrid3 = nullptr;
    QWidget* GroupProdutos = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbImprimir = nullptr,
                    *tbBuscar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QLineEdit *EditCodigo = nullptr, *EditData = nullptr, *EditFuncionario = nullptr;
    QPlainTextEdit* Mobs = nullptr;

    bool Lancando() const { return m_lancando; }
    int Ordem() const { return m_ordem; }

    void tbNovoClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    // The company's order by its code, with its baskets; 0 or an unknown one leaves the screen empty.
    void CarregarOrdem(int Ordem);

protected:
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void atualizarBarra();
    void postarItem();
    bool m_lancando = false;
    bool m_carregando = false;
    bool m_podeExcluir = false;
    bool m_impresso = false;
    int m_ordem = 0;
};

// "Busca Ordem de Produção": the logged-in company's open ("AA") orders, newest proposal first (at most 50),
// searched as typed in any column; "Possui proposta", "Minhas propostas", a basket and a client narrow it, every
// value bound. The caller reads the chosen order.
class TFormCestaEPBusca : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCestaEPBusca(QWidget* parent = nullptr);

    TQuery QueryLoc;
    TDataSource DsLoc;
    TConstrutorTela Componentes{this};
    class QCheckBox *cbProposta = nullptr, *cbMinhas = nullptr;
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *EditCliCod = nullptr, *EditCliDes = nullptr;
    TDBGrid* DBGridB = nullptr;
    TBuscaIncrementalGrade* Busca = nullptr;

    void Selecionar();
    void cbPropostaClick();
    void EditProCodExit();
    void DBGridBDblClick();
    int OrdemEscolhida() const { return m_escolhida; }

private:
    int m_escolhida = 0;
};

} // namespace tavoren
