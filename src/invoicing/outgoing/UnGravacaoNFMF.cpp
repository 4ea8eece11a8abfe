/*
 * Reads the manifest settings, works out the ICMS of a line, and writes or deletes an invoice with
 * its rows in nf, nfs and nfi. A save goes over the items twice: the first pass reads tax group
 * and packaging, has CalcularImpostoManifesto compute each line and adds up the totals; the second
 * inserts the lines once the header exists. Refusals leave as exceptions, which is how they break
 * off the transaction they are raised in. Amounts are doubles, so they are rounded again wherever
 * they are summed or stored.
 */
#include "UnGravacaoNFMF.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/UnControleTransacao.h"

#include <QVariantList>

namespace tavoren {

namespace {

// Being noreturn, it lets a caller go on after a failed check without a return of its own. The
// text is carried as UTF-8.
[[noreturn]] void Recusar(const QString& Mensagem)
{
    throw std::runtime_error(Mensagem.toStdString());
}

double Centavos(double v)
{
    return ArredondarValor(v, 2);
}

} // namespace

// Checks the operation first, then the in-state and the interstate buyer, and raises on the first
// that fails, so one call reports one problem. Both buyers must exist, whichever kind of sale is
// about to be typed.
TConfiguracaoManifesto LerConfiguracaoManifesto(TDatabase& Banco, int Empresa)
{
    const QVariantList c = AbrirConsultaValor(Banco,
                                              QStringLiteral("select coalesce(conf_nfmf_opnfcod, 0), "
                                                             "coalesce(conf_nfmf_parcod_estadual, 0), "
                                                             "coalesce(conf_nfmf_parcod_interestadual, 0) from conf "
                                                             "where confempparcod = :0"),
                                              Empresa)
                               .toList();
    // A company without a conf row gives an empty list, hence three zeros, and is refused below
    // just like one whose settings are null.
    TConfiguracaoManifesto r{c.value(0).toInt(), c.value(1).toInt(), c.value(2).toInt()};
    // Existing is not enough for the operation: it must also be of nature 'S'.
    if (r.Operacao <= 0
        || !ExisteRegistro(Banco, QStringLiteral("select opnfcod from opnf where opnfcod = :0 and opnfnat = 'S'"),
                           r.Operacao))
        Recusar(QStringLiteral("A operação %1 das notas fiscais manifesto não está cadastrada como operação de saída. "
                               "Cadastre-a ou informe outra na configuração da empresa (conf_nfmf_opnfcod).")
                    .arg(r.Operacao));
    const struct {
        int parceiro;
        const char* venda;
        const char* coluna;
    } compradores[] = {{r.Estadual, "estaduais", "conf_nfmf_parcod_estadual"},
                       {r.Interestadual, "interestaduais", "conf_nfmf_parcod_interestadual"}};
    for (const auto& p : compradores)
        if (p.parceiro <= 0 || !ExisteRegistro(Banco, QStringLiteral("select parcod from par where parcod = :0"), p.parceiro))
            Recusar(QStringLiteral("O comprador %1 das vendas %2 das notas fiscais manifesto não está cadastrado. "
                                   "Cadastre-o ou informe outro na configuração da empresa (%3).")
                        .arg(p.parceiro)
                        .arg(QString::fromLatin1(p.venda), QString::fromLatin1(p.coluna)));
    return r;
}

// The branches exclude each other and their order decides: exemption wins over any rate, a missing
// rate over reduction and fixed base, and a reduction over a fixed base. The CST is copied in
// every case, and fields a branch does not set stay zero.
TImpostoManifesto CalcularImpostoManifesto(const TGrupoManifesto& g, double Quantidade, double ValorTotal)
{
    TImpostoManifesto r;
    r.CST = g.CST;
    const double vt = Centavos(ValorTotal);
    if (g.Isento) {
        r.Isento = vt;
    } else if (g.Aliquota <= 0) {
        r.Outros = vt;
    } else {
        r.Aliquota = g.Aliquota;
        if (g.Reducao > 0) {
            // Reducao is the percentage of the value that remains as base, not the part taken off.
            // With 60 on a line of 200.00 the base is 120.00 and Outros 80.00; at 18% the ICMS is
            // 21.60. Outros is the difference from the rounded base, so the two add up to the
            // line's value.
            r.Base = Centavos(g.Reducao / 100 * vt);
            r.Outros = Centavos(vt - r.Base);
        } else if (g.Pauta > 0) {
            // The fixed base depends on the quantity alone: 5.00 per unit for 10 units gives
            // 50.00, whatever the line was sold for.
            r.Base = Centavos(g.Pauta * Quantidade);
        } else {
            r.Base = vt;
        }
        r.ICMS = Centavos(g.Aliquota / 100 * r.Base);
    }
    return r;
}

// Operacao, Parceiro and Interestadual are taken as handed in and are not compared with the
// company's settings here, so the caller must pass values that belong together.
int GravarNotaManifesto(TDatabase& Banco, const TNotaManifesto& n)
{
    return TControleTransacao::Executar(Banco, [&]() -> int {
        // The buyer's row is the lock of its numbers: a second station typing the same form waits here and then
        // finds the first one's invoice.
        AbrirConsultaValor(Banco, QStringLiteral("select parcod from par where parcod = :0 for update"), n.Parceiro);
        // The test does not look at nfmanifesto: any invoice of the same company, buyer, number
        // and series takes the number.
        if (ExisteRegistro(Banco,
                           QStringLiteral("Select nfnum from nf where nfnum=:0 and nfserie=:1 and nfparcod=:2 and "
                                          "nfempparcod=:3 limit 1"),
                           QVariantList{n.Numero, n.Serie, n.Parceiro, n.Empresa}))
            throw ENotaManifestoCadastrada();

        const QString cfop = n.Interestadual ? QStringLiteral("6104") : QStringLiteral("5104");
        // A column name cannot be a bound parameter, so it is joined to the statement as text; it
        // is one of these two literals and never typed input.
        const QString grupo = n.Interestadual ? QStringLiteral("estgtcodi") : QStringLiteral("estgtcode");
        struct TLinha {
            TImpostoManifesto imposto;
            int embalagem = 0;
            QString descricao;
        };
        // linhas runs parallel to n.Itens: the first pass must append exactly one entry per item,
        // in order, because the second reads linhas[k] for n.Itens[k].
        QList<TLinha> linhas;
        double bc = 0, icms = 0, isento = 0, outros = 0, produtos = 0, pesob = 0, pesol = 0, volume = 0;
        for (const TItemManifesto& i : n.Itens) {
            TQuery g(QStringLiteral("select coalesce(gtisento, 'N') as gtisento, coalesce(gtpercrbcicms, 0) as reducao, "
                                    "coalesce(gtpauta, 0) as pauta, coalesce(gtaliqicms, 0) as aliquota, "
                                    "coalesce(gtcst, '') as gtcst from est join gt on gtcod = ")
                     + grupo + QStringLiteral(" where estprocod = :0 and estempparcod = :1"));
            g.SetDatabase(&Banco);
            g.Open(QVariantList{i.Produto, n.Empresa});
            // The inner join comes back empty when the product has no est row in the company as
            // well as when its group is unset or not in gt; all of these raise the same message.
            if (g.IsEmpty())
                Recusar(QStringLiteral("O produto %1 não tem grupo de tributação %2 na empresa.")
                            .arg(i.Produto)
                            .arg(n.Interestadual ? QStringLiteral("interestadual") : QStringLiteral("estadual")));
            const TGrupoManifesto grp{g[u"gtisento"].AsString().trimmed() == QLatin1String("S"),
                                      g[u"reducao"].AsFloat(), g[u"pauta"].AsFloat(), g[u"aliquota"].AsFloat(),
                                      g[u"gtcst"].AsString().trimmed()};
            TLinha l;
            l.imposto = CalcularImpostoManifesto(grp, i.Quantidade, i.ValorTotal);
            const QVariantList uve =
                AbrirConsultaValor(Banco,
                                   QStringLiteral("select uvecod, coalesce(uvedes, ''), coalesce(uvepesobruto, 0), "
                                                  "coalesce(uvepesoliq, 0), coalesce(uvevolume, 0) from uve where "
                                                  "uveestprocod=:0 and uvessegcod=:1 and uveestempparcod=:2 limit 1"),
                                   QVariantList{i.Produto, i.SubSegmento, n.Empresa})
                    .toList();
            // A packaging that is not found does not refuse the line: its code becomes 0, its
            // description empty, and it adds nothing to weights and volume.
            l.embalagem = uve.value(0).toInt();
            l.descricao = uve.value(1).toString();
            // The packaging's weights are per package: a line weighs them times its quantity.
            pesob += uve.value(2).toDouble() * i.Quantidade;
            pesol += uve.value(3).toDouble() * i.Quantidade;
            volume += uve.value(4).toDouble() * i.Quantidade;
            bc += l.imposto.Base;
            icms += l.imposto.ICMS;
            isento += l.imposto.Isento;
            outros += l.imposto.Outros;
            // Rounded before adding, as nfivt is when the line is stored, so nfvp equals the sum
            // of the stored lines.
            produtos += Centavos(i.ValorTotal);
            linhas << l;
        }
        // The discount lowers only the invoice total. Lines of 100.00 and 50.00 with a discount of
        // 10.00 give nfvp 150.00 and nfvc 140.00, and the ICMS bases stay those of the lines.
        const double total = Centavos(produtos - n.Desconto);
        // Taken after the items have passed, so a refused product uses up no code. A sequence is
        // not rolled back, though: a failure from here on leaves a gap in nfcod.
        const int codigo = AbrirConsultaValor(Banco, QStringLiteral("select nextval('nf_nfcod_seq')")).toInt();
        // The header goes in before the status row and the lines, which carry its key. The sums
        // are rounded once more because adding doubles drifts from whole cents, as 0.1 + 0.2 does.
        ExecutarComando(
            Banco,
            QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfdemi, nfdsai, nfdlan, "
                           "nfhlan, nfopnfcod, nftf, nffunparcod, nfvc, nfbcicms, nfvicms, nfbcicmssub, nfvicmssub, nfvp, "
                           "nfvf, nfvs, nfvodesp, nfvipi, nfvisento, nfvoutros, nfvodesc, nfpesob, nfpesol, nfvol, "
                           "nfmanifesto, nfcadhorario) values (:0, :1, :2, :3, :4, 'IM', :5, :6, :7, :8, :9, 'C', :10, :11, "
                           ":12, :13, 0, 0, :14, 0, 0, 0, 0, :15, :16, :17, :18, :19, :20, true, :21)"),
            QVariantList{codigo, n.Empresa, n.Parceiro, n.Numero, n.Serie, n.Emissao, n.Saida, n.Lancamento.date(),
                         n.Lancamento.time(), n.Operacao, n.Usuario, total, Centavos(bc), Centavos(icms),
                         Centavos(produtos), Centavos(isento), Centavos(outros), n.Desconto, pesob, pesol, volume,
                         n.Lancamento});
        RegistrarStatusNotaFiscal(Banco, n.Empresa, n.Usuario, n.Numero, n.Serie, n.Parceiro, n.Lancamento, QString(),
                                  QStringLiteral("IM"));
        for (int k = 0; k < n.Itens.size(); ++k) {
            const TItemManifesto& i = n.Itens[k];
            const TImpostoManifesto& t = linhas[k].imposto;
            // Line numbers start at 1. A packaging code of 0 is stored as null, not as a code that
            // does not exist. The unit value is derived from the total with four decimals, 10.00
            // for 3 units giving 3.3333, and is 0 for a quantity of zero, which would otherwise
            // divide by zero.
            ExecutarComando(
                Banco,
                QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, "
                               "nfippcod, nfipprocod, nfipuvessegcod, nfipuveun, nfipuvemult, nfiuvecod, nfiuvedes, "
                               "nfiuveun, nfiuvemult, nfiqtde, nfivt, nfigtcfopcod, nfigtcst, nfivbcicms, nfialiqicms, "
                               "nfivlicms, nfivisento, nfivoutros, nfivv) values (:0, :1, :2, :3, :4, :5, 0, :6, :7, :8, "
                               ":9, :10, :11, :12, :13, :14, :15, :16, :17, :18, :19, :20, :21, :22, :23)"),
                QVariantList{codigo, n.Empresa, n.Parceiro, n.Numero, n.Serie, k + 1, i.Produto, i.SubSegmento,
                             i.Unidade, i.Multiplicador, linhas[k].embalagem > 0 ? QVariant(linhas[k].embalagem) : QVariant(),
                             linhas[k].descricao, i.Unidade, i.Multiplicador, i.Quantidade, Centavos(i.ValorTotal),
                             cfop.toInt(), t.CST, t.Base, t.Aliquota, t.ICMS, t.Isento, t.Outros,
                             i.Quantidade > 0 ? ArredondarValor(i.ValorTotal / i.Quantidade, 4) : 0.0});
        }
        return codigo;
    });
}

// Lines and status rows go before the header they belong to. The four key values are the only
// condition and nfmanifesto is not tested, so the caller must make sure that they name a manifest.
void ExcluirNotaManifesto(TDatabase& Banco, int Numero, const QString& Serie, int Parceiro, int Empresa)
{
    const QVariantList chave{Numero, Serie, Parceiro, Empresa};
    TControleTransacao::Executar(Banco, [&] {
        ExecutarComando(Banco, QStringLiteral("delete from nfi where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = "
                                              ":2 and nfinfempparcod = :3"),
                        chave);
        ExecutarComando(Banco, QStringLiteral("delete from nfs where nfsnfnum = :0 and nfsnfserie = :1 and nfsnfparcod = "
                                              ":2 and nfsnfempparcod = :3"),
                        chave);
        ExecutarComando(Banco, QStringLiteral("delete from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and "
                                              "nfempparcod = :3"),
                        chave);
    });
}

} // namespace tavoren
