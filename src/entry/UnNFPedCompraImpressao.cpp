// "&Imprimir" of the goods entry against an order: the note shown handed to the entry print (ImpressaoNotaEntrada.h)
// from this screen's lists - its items, installments and other documents.

#include "UnNFPedCompra.h"

#include "FormatoNumero.h"

namespace tavoren {

void TFormNFPedCompra::tbImprimirClick()
{
    // NotaImpressao is handed over as a function, so the note is read from the lists when the
    // print calls it, not at this line.
    ImprimirNotaEntrada(*this, [this] { return NotaImpressao(); }, ChavesNotaEntrada(QueryNF));
}

std::optional<TNotaEntradaImpressao> TFormNFPedCompra::NotaImpressao()
{
    // Checked before a field is read: a closed or empty query gives no note at all, rather than
    // one with blank fields.
    if (!QueryNF.Active() || QueryNF.IsEmpty())
        return std::nullopt;
    TNotaEntradaImpressao n;
    n.Fornecedor = QueryNF[u"nfparcod"].AsInteger();
    n.Operacao = QueryNF[u"nfopnfcod"].AsInteger();
    n.Usuario = QueryNF[u"nffunparcod"].AsInteger();
    n.TipoFrete = QueryNF[u"nftf"].AsString();
    // One line of labelled parts set apart by four spaces: note 120 of series 1 starts "Nota: 120
    // Série: 1".
    n.Identificacao = QStringLiteral("Nota: ") + QueryNF[u"nfnum"].AsString() + QStringLiteral("    Série: ") +
                      QueryNF[u"nfserie"].AsString() + QStringLiteral("    Modelo: ") +
                      QueryNF[u"nfmodelo"].AsString() + QStringLiteral("    Emissão: ") + DiaImpressao(QueryNF[u"nfdemi"]) +
                      QStringLiteral("    Entrada: ") + DiaImpressao(QueryNF[u"nfdlan"]);
    n.Chave = QueryNF[u"nfnfechave"].AsString();
    // The totals are the note's own header fields, not sums of the items below, so they print what
    // the header holds even where the items add up differently.
    n.Totais = {{QStringLiteral("Base ICMS"), QueryNF[u"nfbcicms"].AsFloat()},
                {QStringLiteral("Valor ICMS"), QueryNF[u"nfvicms"].AsFloat()},
                {QStringLiteral("Base ICMS ST"), QueryNF[u"nfbcicmssub"].AsFloat()},
                {QStringLiteral("Valor ICMS ST"), QueryNF[u"nfvicmssub"].AsFloat()},
                {QStringLiteral("Produtos"), QueryNF[u"nfvp"].AsFloat()},
                {QStringLiteral("Frete"), QueryNF[u"nfvf"].AsFloat()},
                {QStringLiteral("Seguro"), QueryNF[u"nfvs"].AsFloat()},
                {QStringLiteral("Outras Desp."), QueryNF[u"nfvodesp"].AsFloat()},
                {QStringLiteral("IPI"), QueryNF[u"nfvipi"].AsFloat()},
                {QStringLiteral("Desconto"), QueryNF[u"nfvodesc"].AsFloat()},
                {QStringLiteral("Total da Nota"), QueryNF[u"nfvc"].AsFloat()}};
    // The project's four connections: the note, its items, installments and other documents as the screen holds them.
    n.Itens = LinhasImpressao(QueryNFI, [&] {
        // Reads whichever record QueryNFI stands on, so it depends on LinhasImpressao to move
        // through the items. The quantity has up to three decimals without trailing zeros: 2 stays
        // without decimals, 2.125 shows three.
        return QStringList{QueryNFI[u"nfipprocod"].AsString(), QueryNFI[u"prodes"].AsString(),
                           QueryNFI[u"nfipuveun"].AsString(),
                           FormatFloat(QStringLiteral("#,##0.###"), QueryNFI[u"nfiqtde"].AsFloat()),
                           ValorImpressao(QueryNFI[u"nfivlunit"].AsFloat()), ValorImpressao(QueryNFI[u"nfivt"].AsFloat())};
    });
    // Three cells for an installment: number, due date and value. The order here is the order the
    // print receives.
    n.Parcelas = LinhasImpressao(QueryNFPg, [&] {
        return QStringList{QString::number(QueryNFPg[u"nfpgcod"].AsInteger()), DiaImpressao(QueryNFPg[u"nfpgdvenc"]),
                           ValorImpressao(QueryNFPg[u"nfpgv"].AsFloat())};
    });
    // Five cells for another document: operation, number, series, issue date and value.
    n.Outros = LinhasImpressao(QueryNFOD, [&] {
        return QStringList{QString::number(QueryNFOD[u"nfodopnfcod"].AsInteger()),
                           QString::number(QueryNFOD[u"nfodnum"].AsInteger()), QueryNFOD[u"nfodserie"].AsString(),
                           DiaImpressao(QueryNFOD[u"nfoddemi"]), ValorImpressao(QueryNFOD[u"nfodvc"].AsFloat())};
    });
    return n;
}

} // namespace tavoren
