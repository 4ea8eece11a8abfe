#pragma once
// The save of a retail order ("&Gravar" on TFormPVvarejo), all in one transaction on the connection given: the
// header and its lines written, the order's and client's rows locked and the lines attended under the stock lock by
// the order rules' TGravacaoPedido (the credit read there too), the status decided by what was attended (a budget
// "AP", an approved order "AA", or "RE" when nothing could be attended), the reservation moved through src/stock, and
// the retail order's own steps: its status history, the client's marks, the commission rates of every line, a line
// reserved beyond free stock noted in aux_info_est, the observation. A refusal is an EGravacaoPedido; any failure
// rolls everything back, so nothing of the save is left. The screen's checks run before; the cuts it reports after
// the commit. See docs/retail.md.

#include "framework/data/Database.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnReservaEstoque.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace tavoren {

struct TOpcoesGravacaoVarejo {
    // "AP" (the radio's budget) or "AA" (approved).
    QString StatusEscolhido;
    // The order's status when its edit began ('' for a new order): one holding stock keeps the status chosen.
    QString StatusAntes;
    bool Novo = false;
    int Operacao = 0;
    // The lines as they were when the edit began: those no longer in the order are logged (pvix).
    TListaItensPedido ItensCapturados;
    // The invoice's observation when it changed since it was shown (nothing: left as stored).
    std::optional<QString> Observacao;
    // Each line takes what free stock covers whatever the company's stock lock (the coupon sale serves what there
    // is and cuts the rest).
    bool AtenderDisponivel = false;
};

struct TResultadoGravacaoVarejo {
    QString Status;  // "AP", "AA" or "RE" as stored
    int Atendidos = 0; // lines attended above 0
};

// The columns of pvi the retail order writes for each line (its update object's); a line is a map of them.
const QStringList& ColunasItemVarejo();

class TGravacaoPVvarejo {
public:
    TGravacaoPVvarejo(int Pedido, int Empresa, const TOpcoesGravacaoVarejo& Opcoes, TDatabase& Banco = dbkuo());

    // `AplicarCabecalho` writes the header as the screen holds it (its cached row); for a new order it runs first,
    // so the row exists to be locked, for an edit right after the locks. `Linhas` replace the order's lines.
    TResultadoGravacaoVarejo Gravar(const std::function<void()>& AplicarCabecalho, const QList<QVariantMap>& Linhas);

private:
    void gravarLinhas(const QList<QVariantMap>& Linhas);
    void gravarHistorico(const QString& Status);
    void gravarComissoes();
    // An order paid by bank slip: its installments and what was attended within the client's slip minimums.
    void verificarBoleto();

    int m_pedido, m_empresa;
    TOpcoesGravacaoVarejo m_opcoes;
    TDatabase& m_banco;
};

} // namespace tavoren
