// "&Imprimir" of the goods entry: the entry shown handed to the entry print (ImpressaoNotaEntrada.h) from this
// screen's lists - its items, installments and other documents - with the date line of the company's city; and the
// two "+" buttons that open the supplier and product registers.

#include "UnFormNF.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/FormatoNumero.h"
#include "framework/dispatch/UnTelas.h"
#include "products/wholesale/UnFormPro.h"
#include "reports/UnDMImpressao.h"

#include <QPointer>

namespace tavoren {

void TFormNF::tbImprimirClick()
{
    ImprimirNotaEntrada(*this, [this] { return NotaImpressao(); }, ChavesNotaEntrada(QueryNF));
}

std::optional<TNotaEntradaImpressao> TFormNF::NotaImpressao()
{
    if (!QueryNF.Active() || QueryNF.IsEmpty())
        return std::nullopt;
    TNotaEntradaImpressao n;
    n.Fornecedor = QueryNF[u"nfparcod"].AsInteger();
    n.Operacao = QueryNF[u"nfopnfcod"].AsInteger();
    n.Usuario = QueryNF[u"nfcadusuparcod"].AsInteger();
    n.TipoFrete = QueryNF[u"nftipofrete"].AsString();
    n.Data = LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"));
    n.Identificacao = IdentificacaoNotaEntrada(QueryNF, u"nfdtemi", u"nfcadhorario");
    n.Chave = QueryNFE.Active() && !QueryNFE.IsEmpty() ? QueryNFE[u"nfechave"].AsString() : QString();
    n.Totais = TotaisNotaEntrada(QueryNF, {u"nfbcicms", u"nfvlicms", u"nfbcicmsst", u"nfvlicmsst", u"nfvlpro",
                                           u"nfvlfrete", u"nfvlseguro", u"nfvloutrasdesp", u"nfvlipi", u"nfvldesc",
                                           u"nfvl"});
    n.Itens = LinhasImpressao(QueryNFI, [&] {
        return QStringList{QueryNFI[u"nfiprocod"].AsString(), QueryNFI[u"prodes"].AsString(),
                           QueryNFI[u"nfiuveun"].AsString(),
                           FormatFloat(QStringLiteral("#,##0.###"), QueryNFI[u"nfiqtde"].AsFloat()),
                           ValorImpressao(QueryNFI[u"nfivlunit"].AsFloat()),
                           ValorImpressao(QueryNFI[u"nfivl"].AsFloat())};
    });
    // The installments of the entry's payable as the screen lists them.
    n.Parcelas = LinhasImpressao(QueryCPRPg, [&] {
        return QStringList{QString::number(QueryCPRPg[u"cprpgcod"].AsInteger()), DiaImpressao(QueryCPRPg[u"cprpgdvenc"]),
                           ValorImpressao(QueryCPRPg[u"cprpgv"].AsFloat())};
    });
    n.Outros = OutrosDocumentosImpressao(QueryNFOD);
    return n;
}

void TFormNF::sbaddforClick()
{
    // The supplier register belongs to the party registers: created by its class name, shown modally and freed.
    QPointer<QWidget> tela = CriarTelaClasse(QStringLiteral("TFormForn"));
    if (!tela)
        return;
    if (auto* base = qobject_cast<TFormBase*>(tela.data()))
        base->ShowModal();
    delete tela.data();
}

void TFormNF::sbaddproClick()
{
    // The product register reads the rights of its own menu entry.
    DefinirMenuAtual(QStringLiteral("copropro"));
    TFormPro::Abrir();
}

} // namespace tavoren
