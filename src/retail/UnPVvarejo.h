#pragma once
// The retail order "Manutenção de Pedidos de Venda - Dirudaro": a seller keys an order of channel "BL" (pvca) for a
// customer at the counter, on the order screens' base. This unit is the screen as a whole: its pages and panels, the
// company's settings read once, the states and what they enable, new, alter, delete, search, help and exit, the edit
// mark (taken in one statement, MarcarRegistroSeLivre, so of two users only one alters an order), the keys and the
// closing. One instance at a time (the screen opener). See docs/retail.md.

#include "sales/orders/UnFormPedidoBase.h"

#include <QGroupBox>
#include <QLineEdit>

namespace tavoren {

class TFormPVvarejo : public TFormPedidoBase {
    Q_OBJECT
public:
    explicit TFormPVvarejo(QWidget* parent = nullptr);

    QToolButton *tbImprimir = nullptr, *tbGravarEf = nullptr;
    QGroupBox* GrupoSituacao = nullptr; // "RGSituacao": item 0 "Pedido(Aprovado)", 1 "Orçamento(Pendente)"
    // The rep (DBEdit1) and the client (DBEdit4) are the base's DBEditRcaCod and DBEditCliCod.
    TDBEdit *DBEdit6 = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr, *DBEdit3 = nullptr;
    QPlainTextEdit *MemoObs = nullptr, *MemoCortes = nullptr;

    // The channel of the orders this screen keys and lists ("BL", also the menu's mode).
    QString Canal() const;
    int Situacao() const;
    void DefinirSituacao(int Item);

    // "&Novo": refused while the cash drawer is open (when the company checks it); a header row with the retail
    // order's defaults, the focus on the first code missing.
    void tbNovoClick();
    // "&Buscar": the company's orders of the channel in the statuses the search lists; a rep who may not see other
    // reps' orders finds his own only.
    void tbBuscarClick();
    void tbExcluirClick();
    void tbAjudaClick();
    void tbGravarClick() override;

    void QueryPVNewRecord(TDataSet& DataSet);
    // A new header's code when it is first stored: the one source of every order's code (ProximoCodigoPedido).
    void QueryPVBeforePost(TDataSet& DataSet);
    void QueryPVAfterScroll(TDataSet& DataSet);
    void AtualizarEstadoControles() override;
    void MostrarPedido() override;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    // The header's and the items' handlers, none on this screen yet.
    void bbDetalhesBloqClick() override {}
    void bbCadCliClick() override {}
    void DBEditCliCodExit() override {}
    void DBEditPlpgCodExit() override {}
    void DBEditTcCodExit() override {}
    void DBEditOpnfCodExit() override {}
    void EditProCodExit() override {}
    void bbProClick() override {}
    void bbOrigemPrecoClick() override {}
    void EditVlVendaExit() override {}
    void EditQtdeChange() override {}
    void EditTotalPercDescEnter() override {}
    void EditTotalPercDescExit() override {}
    void DBEditVlDescEnter() override {}
    void DBEditVlDescExit() override {}

private:
    void gravarNovoPedido() override {}
    void aposNovoPedido() override {}
    // The search is the screen's own listing (tbBuscarClick): no dialog.
    std::unique_ptr<TFormPVBuscaBase> criarBuscaPedido() override;
    void desistirPedido(int Pedido, int Empresa) override;
    bool colocarEmAlteracao() override;
    void lerConfiguracao();
    // The sub-total of the order's lines (attended ones when its status holds stock) and the discount percentage.
    void mostrarSubTotal();
    static bool StatusReservaEstoque(const QString& Status);

    // The rep's commission discount limit (cr.crdesc of the user), kept for the items.
    double m_limiteDescontoUsuario = 0;
    // May the cash desk of the payment page be changed (no desk of the user's own, or the company allows it)?
    bool m_alterarCaixa = false;
    // Only the operations that may sell to individuals are offered (a client with a CPF, and every new order).
    bool m_somenteCPF = false;
    // The attended value of the order when its edit began.
    double m_atendidoAntesEdicao = 0;
};

const TDeclaracaoTela& DeclaracaoFormPVvarejo();

} // namespace tavoren
