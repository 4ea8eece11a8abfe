#pragma once
// The base of the screens that correct, order by order, what goes on the load: `TFormDivPV` (divergences of an
// order, with its lots) and `TFormConfirmSepPV` (picking confirmation). "Buscar" chooses an order of the logged-in
// company in separation ("MP"); "Alterar" makes the load quantity of the items (and of the lots) editable; "Gravar"
// hands every shown line and lot to the save of the screen (UnServicoDivergencias.h), which locks the order and
// names a line changed elsewhere since it was read. Esc while altering asks to give up; closing asks to save.

#include "UnServicoDivergencias.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <functional>
#include <vector>

class QGroupBox;

namespace tavoren {

class TDBGrid;

// What the load-correction screens share: the load quantity columns ("pviqtdeatecar", "pviloteqtdeatecar") the only
// editable ones, on white while altering; Esc while altering asking to give up (true: given up); closing while
// altering asking to save (false: the screen stays open).
void LiberarColunasCarga(std::initializer_list<TDBGrid*> Grades, bool Alterando);
bool DesistirAlteracao();
bool FecharComAlteracao(bool Alterando, const std::function<bool()>& Gravar);

// The toolbar and the order's first rows (code, client and document, representative) of both load-correction
// screens of an order; UnFormPedidoCargaTela.cpp.
std::vector<TItem> BarraCabecalhoPedidoCarga();

class TFormPedidoCarga : public TFormBase {
    Q_OBJECT
public:
    // `SQLItens`: the order's lines (:0 order, :1 company) with pviprocod, pviuvecod, prodes, pviqtdeate and
    // pviqtdeatecar. `ComLotes`: the lines' lots are shown and written.
    TFormPedidoCarga(const TDeclaracaoTela& Declaracao, const QString& SQLPedido, const QString& SQLNomes,
                     const QString& SQLItens, bool ComLotes, QWidget* parent = nullptr);

    TQuery QueryPV, QueryNomes, QueryPVI, QPviLote;
    TDataSource DsPV, DsNomes, DsPVI, DsLote;
    TConstrutorTela Componentes{this};
    TDBGrid *DBGridItens = nullptr, *DBGridLotes = nullptr;
    QGroupBox* GroupBoxLotes = nullptr;

    // The order of the logged-in company shown (its items and lots read again).
    void AbrirPedido(int Pedido);
    int Pedido() const;
    bool Alterando() const { return m_alterando; }

    void tbAlterarClick();
    void tbGravarClick();
    void tbBuscarClick();
    void tbSairClick() { close(); }
    // Saves; false (the message shown, altering kept) when refused or failed.
    bool Gravar();

    // The lines and lots as shown: read and current load quantities.
    QList<TLinhaCarga> Linhas() const;
    QList<TLoteCarga> Lotes() const;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

protected:
    virtual QString SQLBusca() const = 0;
    virtual QString PerguntaGravar() const = 0;  // '' asks nothing
    virtual QString AvisoQuantidade() const = 0;
    virtual void Salvar(int Pedido) = 0;
    virtual void ItemPostado(TDataSet&) {}
    void mudarEstado(bool Alterando);

private:
    void lerNomes();
    bool m_alterando = false;
    bool m_comLotes = false;
};

} // namespace tavoren
