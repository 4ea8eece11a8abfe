#pragma once
// Food-basket proposals: their values in exact decimal arithmetic, their save and their deletion. Prices are cents,
// quantities whole, the discount a percentage in ten-thousandths; every rounding is to the nearest with halves to
// even on the exact decimal (never on a binary double). The items' unit sale values carry four places and, after
// the one item that takes the rounding difference, their sum times the quantities is the header's sale value.
//
// A save writes the row, the items, the changed observations and the distributed values in one transaction on the
// caller's connection; a deletion removes items and row in one. Both lock the stored row first and refuse a
// proposal approved elsewhere since it was loaded.

#include "framework/data/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <stdexcept>

namespace tavoren {

// A refusal with its message and the field to focus ('' none).
class ERecusaPropostaCesta : public std::runtime_error {
public:
    ERecusaPropostaCesta(const QString& Mensagem, const QString& Campo = {})
        : std::runtime_error(Mensagem.toStdString()), m_campo(Campo)
    {
    }
    QString Campo() const { return m_campo; }

private:
    QString m_campo;
};

struct TItemPropostaCesta {
    int Produto = 0;
    QString Descricao;
    qint64 Preco = 0;        // cents of one main packaging (cbpropivl)
    qint64 Quantidade = 0;   // main packagings per basket
    double Disponivel = 0;   // free stock in main packagings, as read
    qint64 ValorVenda = 0;   // unit sale value in ten-thousandths of the currency (cbpropivlven)
};

struct TPropostaCesta {
    int Codigo = 0;          // 0: not stored yet
    QString Status = QStringLiteral("P");
    QString Descricao;
    int LivroPreco = 0, Plano = 0, Cobranca = 0;
    QString ClienteCadastrado = QStringLiteral("N"); // 'N' portfolio client, 'S' typed
    int Cliente = 0;
    QString ClienteNome, ClienteCnpj, ClienteUf, ClienteEmail, ClienteFone, ClienteContato;
    int ClienteMunicipio = 0;
    QString ModoCadastro = QStringLiteral("A"); // 'C' creates a basket, 'A' updates the reference basket
    int CestaReferencia = 0;
    qint64 PercentualDesconto = 0; // ten-thousandths of a percent (2,5 % = 25000)
    QDate Programada;
    QString Observacao, ObservacaoSeparacao, ObservacaoNota;
    // The observations as loaded (written only when changed).
    QString ObservacaoCarregada, ObservacaoSeparacaoCarregada, ObservacaoNotaCarregada;
    QList<TItemPropostaCesta> Itens;
};

// ---- values ---------------------------------------------------------------------------------------------------

// n / d to the nearest whole, halves to even (d > 0).
qint64 DividirMeioPar(qint64 n, qint64 d);
// Σ quantity × price in cents (each line exact in cents already).
qint64 ValorPropostaCesta(const QList<TItemPropostaCesta>& Itens);
// The header's sale value in cents: the factor 1 - discount rounded to four places times the value.
qint64 ValorVendaPropostaCesta(qint64 Valor, qint64 PercentualDesconto);
// The discount a sale value gives on a value, in ten-thousandths of a percent (0 for a value of 0).
qint64 PercentualDescontoPropostaCesta(qint64 Valor, qint64 ValorVenda);
// Each item's unit sale value (ten-thousandths): the price times the factor 1 - discount rounded to two places;
// then the item of the highest value whose quantity divides the difference takes it (the first of the highest
// when none does), so that Σ value × quantity meets the header's sale value.
void DistribuirValorVendaCesta(QList<TItemPropostaCesta>& Itens, qint64 ValorVenda, qint64 PercentualDesconto);
// The proposal's value, sale value and items' sale values recomputed.
void CalcularPropostaCesta(TPropostaCesta& Proposta);

// The price scenarios of a sale value (cents), from +3 % down to -3 %: the value of each, and the commission of its
// column (2,75 % .. 0,50 %, in hundredths of a percent) taken on the sale value itself; halves to even at the cent.
struct TCenarioPropostaCesta {
    qint64 Valor, PercentualComissao, Comissao;
};
QList<TCenarioPropostaCesta> CenariosPropostaCesta(qint64 ValorVenda);

// A reference basket's components taken into the items: a product already among them takes the component's
// quantity and price, any other is added.
void MesclarComponentesCesta(QList<TItemPropostaCesta>& Itens, const QList<TItemPropostaCesta>& Componentes);

// ---- checks, save and deletion ------------------------------------------------------------------------------------

// The row's checks in their order; throws ERecusaPropostaCesta.
void VerificarPropostaCesta(const TPropostaCesta& Proposta);
// The stock and price critique of the save: lines of each kind ('' when none), each line ending with CRLF.
struct TCriticaPropostaCesta {
    QString Estoque, Preco;
};
TCriticaPropostaCesta CriticarPropostaCesta(const TPropostaCesta& Proposta);

// Saves the proposal (values recomputed) and gives its code; `Acao` is the action recorded ('' the screen's insert
// or update text). A stored proposal found approved is refused unless `Acao` approves it.
int GravarPropostaCesta(TDatabase& Banco, TPropostaCesta& Proposta, const QString& Acao = {});
// Deletes a pending proposal with its items; refused when it is approved (or gone).
void ExcluirPropostaCesta(TDatabase& Banco, int Codigo);

// True while a production order not deleted comes from the proposal.
bool EnviadaProducaoPropostaCesta(int Codigo);

inline constexpr const char* kPropostaAprovadaAlterar = "Proposta não pode ser alterada depois de aprovada.";
inline constexpr const char* kPropostaAprovadaExcluir = "Proposta já foi aprovada e não pode ser excluída.";

// ---- the accumulated sales ----------------------------------------------------------------------------------------

// The presentations of the accumulated sales and the grouping each gives (title, code, description).
QStringList ApresentacoesVendasAcumuladas();
// The accumulated-sales statement over sd.vw_fat: one row per value of the presentation ('D') and the total ('T'),
// by company (0: all) and period, bound as :emp, :ini, :fim; ordered alphabetically or by participation.
QString SQLVendasAcumuladas(const QString& Apresentacao, bool PorParticipacao);

} // namespace tavoren
