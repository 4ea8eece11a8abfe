#pragma once
// The import invoice's service: the only door through which the import invoice screen starts, alters, saves and
// deletes an invoice of its data module (TDMImportacao).
//   - Gravar checks the typed invoice, then in one transaction numbers it (the layout's sequence, given back by a
//     rollback), writes its rows, price suggestions and NF-e row, posts its goods into blocked stock with their
//     last-entry data (the stock functions), and lays down its payable with one title per installment and the
//     payables of its expense documents (the finance services). A save that fails anywhere leaves nothing written
//     and no number taken; the caches keep what was typed, so it can be saved again.
//   - Excluir refuses an own-issue invoice (every invoice the import saves is one: a numbered invoice is cancelled,
//     not deleted); any other is reversed in one transaction through the same owners.
//   - The declaration (DI) read by TNotaFiscal becomes the header's totals and one item per good, without product.

#include <QString>

namespace tavoren {

class TDMImportacao;
struct TEntradaEstoqueNota;
class TNotaFiscal;

class TServicoNFImportacao {
public:
    TServicoNFImportacao(const QString& Titulo, TDMImportacao* DM);

    void Novo();
    void Alterar();
    // Throws the refusal; nothing written then.
    void Gravar(int Conta, int CentroCusto);
    // Throws the refusal; nothing changed then.
    void Excluir();

    // The latest unnumbered own-issue entry invoice of the company (any operation type) that no live login session
    // types (its edit mark gone), 0 when none.
    static int NotaPendente(int Empresa);
    // A pending invoice given up: its header, items, expense documents and installments, in one transaction.
    static void DescartarNota(int Nota);

    // Refuses a declaration file whose name (without its folder) a live invoice already took; otherwise the name
    // goes into nfarquivoxml.
    void ValidarArquivoXML(const QString& Arquivo);
    // The declaration into the invoice being inserted: header totals and one item per good of every addition, in
    // file order, numbered from 1; `CSTPisCofins` the panel's code. Returns the items made.
    int CarregarItensDeclaracao(const TNotaFiscal& Declaracao, const QString& CSTPisCofins);

    const QString& Titulo() const { return m_titulo; }

private:
    void ValidarGravacao(const QDateTime& Agora);
    void ValidarTotaisCabecalho();
    void PrepararItens();
    TEntradaEstoqueNota LinhaEstoque(const QString& Direcao, const QString& Historico, const QString& TipoOrigem) const;
    void LancarEstoqueItens();
    void GravarUltimasEntradas();
    void GravarDespesas();
    void GerarParcelasPagar(int Conta, int CentroCusto);
    void RecomporUltimaEntrada(int Produto, int Empresa);

    QString m_titulo;
    TDMImportacao* m_dm;
};

} // namespace tavoren
