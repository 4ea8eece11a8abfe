#pragma once
// The release of entry invoices into stock. Goods entry saves an invoice in "NA" with its quantities raised and
// blocked; releasing it (the entry update screen, goods entry right after its save, the entry side of a transfer)
// checks that lot-controlled lines have their lots and that transfers from another company carry their NF-e
// authorisation, then, in one transaction (the caller's when it owns one):
//   - takes each invoice "NA" -> "SA" first; an invoice another workstation released meanwhile is left alone, so its
//     stock is never unblocked twice;
//   - locks the stock rows of its products in product order and, per line of a stock operation ('G'/'GC'), lowers
//     the blocked stock through the stock function (a movement each, all of the invoice's in one call) and records
//     the last purchase / last entry (one UPDATE per invoice, each product's row as its last line left it);
//   - with costs on and an operation that moves cost (opnfcv), writes the purchase and accounting costs per base
//     unit and their averages (TPoliticaCustoMedio) from the cost and quantity read under that lock; an accounting
//     operation ('C') moves only the averages;
//   - with the model's future-price switch, recomputes the future price of the products' books.
// Everything is done in the invoice's company; with conf_atualiza_custo_empresas the costs reach the product's row in
// every company, the blocked stock and the last entry only the invoice's.
//
//     TServicoAtualizacaoEntrada s;
//     s.AdicionarNota(nfcod, nfnum, "CO", opnfcod, nfparcod, nfserie);
//     s.Atualizar(true, true); // throws with the first refusal's text; nothing written then

#include <QList>
#include <QString>

#include <functional>

namespace tavoren {

// The authorisation of the sending company's NF-e (transfers between companies).
struct TNFEInfo {
    QString Chave, Protocolo, DataRecebimento, Mensagem, Ambiente, VersaoAplicativo, Digest, Status;
    bool Autorizada() const { return !Chave.trimmed().isEmpty() && !Protocolo.trimmed().isEmpty(); }
};

struct TNota {
    int Codigo = 0;
    int Numero = 0;
    QString Serie;
    int Parceiro = 0;
    int Operacao = 0;
    QString TipoOperacao; // opnftopnfcod: "TF" transfer, "BO" bonus ...
    TNFEInfo NFe;
};

class TServicoAtualizacaoEntrada {
public:
    // The movements' routine text (the heading of the screen that releases).
    explicit TServicoAtualizacaoEntrada(QString Rotina = QStringLiteral("ATUALIZACAO DE ENTRADAS"));

    void AdicionarNota(int Codigo, int Numero, const QString& TipoOperacao, int Operacao, int Parceiro,
                       const QString& Serie);
    const QList<TNota>& Notas() const { return m_notas; }
    // Before each invoice's stock moves: the invoice, its place (1-based) and the count (a screen's progress).
    std::function<void(const TNota& Nota, int Posicao, int Total)> AoAtualizarNota;

    // Releases every listed invoice (any number of them). Refusals (lots, transfers not sent) before anything is
    // written; a database error rolls the whole call back. The invoices this call took from "NA" to "SA".
    int Atualizar(bool AtualizarCustos, bool ExigirNFeTransferencia);
    // The listed invoices the last Atualizar found already "SA" (another workstation released them first) and left
    // alone, in list order.
    const QList<TNota>& LiberadasPorOutra() const { return m_liberadasPorOutra; }
    // Those it found no longer pending in any other way - deleted at another workstation meanwhile - and left alone.
    const QList<TNota>& ExcluidasPorOutra() const { return m_excluidasPorOutra; }

private:
    void ValidarLotes() const;
    void CarregarDadosNFeTransferencia();
    void ValidarEnvioNFeTransferencia() const;
    void GravarDadosNFeTransferencia() const;
    bool AtualizarEstoque(const TNota& nota, bool atualizarCustos) const;
    QList<TNota> m_liberadasPorOutra, m_excluidasPorOutra;
    void AtualizarPrecoFuturo(const TNota& nota) const;
    bool EmiteNFe(const TNota& nota) const;

    QString m_rotina;
    QList<TNota> m_notas;
};

// The invoices (column nfcod) among those `Notas` chooses (a condition on the alias x of nf: "x.nfcod = any(...)",
// "x.nfempparcod = :empresa and x.nfsta = :situacao", its markers named) that have a lot-controlled line, in their
// company, whose quantity differs from the sum of its lots (lines of one product and packaging together): the
// release's check and the entry update list's grey rows.
QString SQLNotasLotesFaltando(const QString& Notas);
// The entry update screen's list: the company's (:empresa) entry invoices of a status (:situacao, "NA" pending or
// "SA" released) but adjustments, by supplier and newest first, with the columns the screen shows and whether a
// lot-controlled line lacks its lots (tempendencialote 'S'); then the supplier and the entry period (two dates) when
// asked for, the values bound in that order.
QString SQLListaEntradas(bool PorFornecedor, bool PorPeriodo);

// Before goods entry writes an invoice's price suggestions: the earlier ones removed.
class TServicoLancarSugestaoPreco {
public:
    explicit TServicoLancarSugestaoPreco(int NfCod);
};

} // namespace tavoren
