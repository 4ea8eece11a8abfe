#pragma once
// The basket order's header: the client accepted for the order (its automatic block, its own block, what the
// header shows of it and the operation filter its document gives), the header checks before the totals are typed,
// and the line's re-pricing after a change of plan. Every client and company code is a bound value. Nothing here
// writes the database.

#include "UnRegistroPedidoCesta.h"

#include "framework/search/ConsultaBusca.h"

#include <QString>
#include <functional>

namespace tavoren {

class TDatabase;

// What accepting a client gives the header.
struct TClientePedidoCesta {
    // '' accepted; otherwise the reason it was refused ("Cliente Bloqueado." or the automatic block's reason), and
    // the header is cleared of the client.
    QString Recusa;
    bool AbrirAnalise = false; // the refusal of an automatic block opens the client analysis
    QString Documento, Fantasia;
    int Plano = 0;             // the client's own plan (0 none: the order's plan stays)
    QString DescricaoPlano;
    int Cobranca = 0;          // the client's first collection type
    QString DescricaoCobranca;
    qint64 Limite = 0;         // cents
    qint64 LimiteDisponivel = 0;
    int Livro = 0;             // f_livro_do_cliente
    QString FiltroOperacao;    // '' for a company (more than 11 digits), " and eol_vende_cpf = 'S' " otherwise
};

// The automatic block of a client whose clibloqauto is "S": an open receivable (CRC) overdue for confdiasatraso days
// or more, or a returned cheque (which wins); '' when none.
QString MotivoBloqueioClienteCesta(TDatabase& Banco, int Cliente, int Empresa);

// The client checks in their order. `Negociar` is asked the question of a client with pendencies that takes orders
// all the same (clinegociacao "S"); Yes goes on as for a client without them.
TClientePedidoCesta ValidarClientePedidoCesta(TDatabase& Banco, int Cliente, int Empresa,
                                              const std::function<bool(const QString&)>& Negociar);

// The header as typed when Enter is pressed in a totals amount.
struct TCabecalhoPedidoCesta {
    int Representante = 0, Cliente = 0, Plano = 0, Operacao = 0;
    bool DataProgramada = false;
    QString RotuloRepresentante = QStringLiteral("R.C.A.");
};
// The first failing check: its message and the field to focus ('' when all pass). `PrazoAceito` answers whether
// the plan's term is allowed for the client.
struct TFalhaCabecalhoCesta {
    QString Mensagem, Campo;
};
TFalhaCabecalhoCesta ValidarCabecalhoPedidoCesta(const TCabecalhoPedidoCesta& Cabecalho,
                                                  const std::function<bool(int Plano, int Cliente)>& PrazoAceito);

// The line re-priced in the new plan: each row takes the price function's rounded table and sale prices of the
// plan (a row without a price keeps its own), its total is quantity x the new sale price, and the totals are
// rebuilt with no order discount, so that pvvltotal = Σ sale price x quantity and Σ pvivltotal is the subtotal.
// `Precos` gives, per row, the new (table, sale) prices in millionths or nothing.
void RecalcularPrecosPlanoCesta(TPedidoCesta& Pedido,
                                const std::function<std::optional<std::pair<qint64, qint64>>(const TLinhaCesta&)>& Precos);
// The price function's row for a row of the order in a plan, every argument bound.
std::optional<std::pair<qint64, qint64>> PrecoPlanoLinhaCesta(TDatabase& Banco, const TLinhaCesta& Linha, int Livro,
                                                              int Representante, int Cliente, int Plano, int Cobranca);

// ---- the header's code edits and their lists ----------------------------------------------------------------------

// The edits whose codes are accepted and listed, and the produced orders a sales order is imported from.
enum class TCampoPesquisaCesta { Representante, Cliente, Plano, Cobranca, Operacao, OrdemProducao };

// What the statements depend on: the logged-in company, the order's rep and client, the operation filter
// ('' or " and eol_vende_cpf = 'S' ") and the status and line of the operation loaded for the order.
struct TContextoPesquisaCesta {
    int Empresa = 0, Representante = 0, Cliente = 0;
    QString FiltroOperacao;
    QString StatusOperacao;
    bool TemLinha = false;
};

// Kind 1 (Chave): the code as :0, `Valores` as :1, :2 ...; its first column is the description. Kind 2 (Lista):
// the typed pattern as :0. The production orders have no kind 1 (Chave empty). Every code is bound; the only text
// put in is the operation filter and status list, both of fixed sets.
struct TSQLPesquisaCesta {
    QString Chave;
    QVariantList Valores;
    TConsultaBusca Lista;
};
TSQLPesquisaCesta MontarSQLPesquisa(TCampoPesquisaCesta Campo, const TContextoPesquisaCesta& Contexto);

// The rep's product restriction: a rep with rows in rcapro sells only those products. The condition on `procod`
// (the rep bound under `Marcador`), '' for a rep without rows.
QString FiltroProdutosRCA(TDatabase& Banco, int Representante, const QString& Marcador);

} // namespace tavoren
