// "&Imprimir" of the goods entry against an order: the note shown handed to the entry print (ImpressaoNotaEntrada.h)
// from this screen's lists - its items, installments and other documents.

#include "UnNFPedCompra.h"

#include "framework/data/FormatoNumero.h"

namespace tavoren {

void TFormNFPedCompra::tbImprimirClick()
{
    ImprimirNotaEntrada(*this, [this] { return NotaImpressao(); }, ChavesNotaEntrada(QueryNF));
}

std::optional<TNotaEntradaImpressao> TFormNFPedCompra::NotaImpressao()
{
    if (!QueryNF.Active() || QueryNF.IsEmpty())
        return std::nullopt;
    TNotaEntradaImpressao n;
    n.Fornecedor = QueryNF[u"nfparcod"].AsInteger();
    n.Operacao = QueryNF[u"nfopnfcod"].AsInteger();
    n.Usuario = QueryNF[u"nffunparcod"].AsInteger();
    n.TipoFrete = QueryNF[u"nftf"].AsString();
    n.Identificacao = IdentificacaoNotaEntrada(QueryNF, u"nfdemi", u"nfdlan");
    n.Chave = QueryNF[u"nfnfechave"].AsString();
    n.Totais = TotaisNotaEntrada(QueryNF, {u"nfbcicms", u"nfvicms", u"nfbcicmssub", u"nfvicmssub", u"nfvp", u"nfvf",
                                           u"nfvs", u"nfvodesp", u"nfvipi", u"nfvodesc", u"nfvc"});
    // The project's four connections: the note, its items, installments and other documents as the screen holds them.
    n.Itens = LinhasImpressao(QueryNFI, [&] {
        return QStringList{QueryNFI[u"nfipprocod"].AsString(), QueryNFI[u"prodes"].AsString(),
                           QueryNFI[u"nfipuveun"].AsString(),
                           FormatFloat(QStringLiteral("#,##0.###"), QueryNFI[u"nfiqtde"].AsFloat()),
                           ValorImpressao(QueryNFI[u"nfivlunit"].AsFloat()), ValorImpressao(QueryNFI[u"nfivt"].AsFloat())};
    });
    n.Parcelas = LinhasImpressao(QueryNFPg, [&] {
        return QStringList{QString::number(QueryNFPg[u"nfpgcod"].AsInteger()), DiaImpressao(QueryNFPg[u"nfpgdvenc"]),
                           ValorImpressao(QueryNFPg[u"nfpgv"].AsFloat())};
    });
    n.Outros = OutrosDocumentosImpressao(QueryNFOD);
    return n;
}

} // namespace tavoren
