#pragma once
// "Autorização Especial de Pedido" (dispatcher key "formautorizdescespecial"): the pending discount authorisation
// requests of every company's orders (orders neither in typing nor pending approval "AP" nor excluded), per order
// and per item, approved or denied by a supervisor (RegistrarParecer, UnParecerDesconto.h); and the report of the
// special discounts granted. The lists show the database as of the last refresh: opening, "&Selecionar" and every
// decision refresh both. The components are declared in UnFormAutorizDescEspecialTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QList>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTabWidget;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormAutorizDescEspecial : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAutorizDescEspecial(QWidget* parent = nullptr);

    TQuery QueryPedDescPV, QueryPedDescPVI, QueryItensDescPV, QueryItensDescPVIReq, QueryItensDescPVI;
    TDataSource DsPedDescPV, DsPedDescPVI, DsItensDescPV, DsItensDescPVIReq, DsItensDescPVI;
    TConstrutorTela Tela;

    QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr;
    TDBGrid *DBGridPed = nullptr, *DBGridItensReq = nullptr;
    QDateEdit *DtDe = nullptr, *DtAte = nullptr;
    QComboBox* ComboFormato = nullptr;

    void tbSelecionarClick();
    void SelecionarRequisicoesPedido();
    void SelecionarRequisicoesItem();
    void tbPedAprovarClick();
    void tbPedNegarClick();
    void tbItemAprovarClick();
    void tbItemNegarClick();
    void bbImprimirClick();
    void tbSairClick();

    // The keys of the current order's item requests marked "X": "0" followed by ",key" for each.
    QString ObterItensMarcados() const;

private:
    // One decision over a key list ("0,12,13" or "12"), then both lists refreshed; a refusal is told as a warning.
    void decidir(const QString& Chaves, QChar Parecer, const QString& Observacao);
    bool pedirParecer(QString& Observacao);
    TGridCustomizado* m_marcacao = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormAutorizDescEspecial();

} // namespace tavoren
