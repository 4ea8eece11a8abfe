#include "ImpressaoFormulario.h"

#include "LayoutsFormulario.h"

#include "reports/EventosRascunho.h"
#include "framework/data/AvisosSaida.h"
#include "framework/data/CaminhoMenu.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosMensagem.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

namespace tavoren {

namespace {

// The standard invoice list every layout routine reads.
const char* const kColunas =
    "Select distinct opnfnat,opnfdes,nfempparcod,nfnum,nfserie,nfparcod,nfopnfcod,nfdemi,nfdsai,nfbcicms,nfvicms,"
    "nfbcicmssub,nfvicmssub,nfvp,nfvf,nfvs,nfvodesp,nfvipi,nfvc,nfpesol,nfpesob,nfpvcarcod,nfsta,eollaycod,nfobs,"
    "nfvodesc,nfdevnum,nfdevserie,nf_qtde_cestas,opnftopnfcod,nfveicod,nfmotcod,nftranspcod,nf_tipo_venda,"
    "nfrcaparcod,nftf,nfhsai,nfppcod,nf_cnpjcpf_ecf, case when nfnumvol is null or nfnumvol=0 then case when nfvol "
    "is null or nfvol=0 then 1 else round(nfvol,0) end else round(nfnumvol,0) end  as nfvol ";

QString Lista(const QList<int>& v)
{
    QStringList t;
    for (int i : v)
        t << QString::number(i);
    return u'{' + t.join(u',') + u'}';
}

// A column within the ranges of a formula: "(col = any(:n) or col between :a and :b or col < :c or col > :d)".
QString Faixas(const char* Coluna, const TFaixasFormula& f, const std::function<QString(const QVariant&)>& marcador)
{
    const QString c = QString::fromLatin1(Coluna);
    QStringList partes;
    if (!f.Valores.isEmpty()) {
        QStringList v;
        for (qint64 i : f.Valores)
            v << QString::number(i);
        partes << c + QStringLiteral(" = any(cast(%1 as bigint[]))").arg(marcador(u'{' + v.join(u',') + u'}'));
    }
    for (const auto& [de, ate] : f.Entre) {
        // Markers bind in the order they stand: the first bound first.
        const QString inicio = marcador(de);
        partes << c + QStringLiteral(" between ") + inicio + QStringLiteral(" and ") + marcador(ate);
    }
    for (qint64 b : f.Abaixo)
        partes << c + QStringLiteral(" < ") + marcador(b);
    for (qint64 a : f.Acima)
        partes << c + QStringLiteral(" > ") + marcador(a);
    return u'(' + partes.join(QStringLiteral(" or ")) + u')';
}

// The FROM and WHERE part, every value a marker of `p`.
QString Filtro(const TSelecaoNotasFormulario& s, const TOpcoesImpressaoFormulario& o, QVariantList& p)
{
    const auto marcador = [&](const QVariant& v) {
        p << v;
        return QStringLiteral(":%1").arg(p.size() - 1);
    };
    // The company's operations of the nature, each with its layout, are a handful of rows joined to the invoices
    // as one: "offset 0" keeps the planner from flattening them into two joins, each then paid on every invoice
    // (a fifth of the statement's work over a hundred thousand invoices).
    QString f = QStringLiteral("From (select opnfcod, opnfnat, opnfdes, opnftopnfcod, eolempparcod, eolopnfcod, "
                               "eollaycod from opnf join eol on eolopnfcod = opnfcod where opnfnat=")
                + marcador(QString(s.Natureza));
    f += QStringLiteral(" and eolempparcod = ") + marcador(s.Empresa) + QStringLiteral(" offset 0) op join nf on "
                                                                          "opnfcod=nfopnfcod");
    if (!s.Numeros.isEmpty())
        f += QStringLiteral(" and nfnum = any(cast(%1 as integer[]))").arg(marcador(Lista(s.Numeros)));
    if (s.NumeroInicial > 0)
        f += QStringLiteral(" and nfnum >= ") + marcador(s.NumeroInicial);
    if (s.NumeroFinal > 0)
        f += QStringLiteral(" and nfnum <= ") + marcador(s.NumeroFinal);
    if (!s.FaixasNumeros.Vazia())
        f += QStringLiteral(" and ") + Faixas("nfnum", s.FaixasNumeros, marcador);
    if (!s.Serie.isEmpty())
        f += QStringLiteral(" and nfserie = ") + marcador(s.Serie);
    if (!s.Notas.isEmpty())
        f += QStringLiteral(" and nfcod = any(cast(%1 as integer[]))").arg(marcador(Lista(s.Notas)));
    if (!s.Cargas.isEmpty())
        f += QStringLiteral(" and nfpvcarcod = any(cast(%1 as integer[]))").arg(marcador(Lista(s.Cargas)));
    if (!s.FaixasCargas.Vazia())
        f += QStringLiteral(" and ") + Faixas("nfpvcarcod", s.FaixasCargas, marcador);
    if (s.Parceiro > 0)
        f += QStringLiteral(" and nfparcod = ") + marcador(s.Parceiro);
    f += QStringLiteral(" and (nfsta <> 'EX') and nfempparcod=") + marcador(s.Empresa);
    // The orders are their items': one join for the list and the ranges alike.
    QStringList pedidos;
    if (!s.Pedidos.isEmpty())
        pedidos << QStringLiteral("nfippcod = any(cast(%1 as integer[]))").arg(marcador(Lista(s.Pedidos)));
    if (!s.FaixasPedidos.Vazia())
        pedidos << Faixas("nfippcod", s.FaixasPedidos, marcador);
    if (!pedidos.isEmpty())
        f += QStringLiteral(" join nfi on ") + pedidos.join(QStringLiteral(" and "))
             + QStringLiteral(" and nfinfnum = nfnum and nfinfserie = nfserie and nfinfparcod = nfparcod and "
                              "nfinfempparcod = nfempparcod");
    QString ligacao = QStringLiteral(" where ");
    // "not exists" rather than a count compared with 0: the planner then joins the load histories once instead of
    // asking them invoice by invoice, matched on the company the invoices were chosen by, as a value, so that they
    // are hashed on the load alone. One marker a statement: the values bind in the order the markers stand.
    if (!o.StatusCarga.isEmpty()) {
        f += ligacao + QStringLiteral("not exists (Select 1 from cars where carscarcod = nfpvcarcod and carscarempparcod = ")
             + marcador(s.Empresa);
        f += QStringLiteral(" and (carscarsta = ") + marcador(o.StatusCarga) + QStringLiteral("))");
        ligacao = QStringLiteral(" and ");
    }
    if (!o.FiltroImpressas.isEmpty())
        f += ligacao + CondicaoNotaImpressa(o.FiltroImpressas != QLatin1String("N"));
    return f;
}

// The text layouts the program has, by code.
using TRotinaTexto = void (*)(const TSelecaoLayout&, const QString&, const QString&, bool);
TRotinaTexto RotinaTexto(int Layout)
{
    switch (Layout) {
    case 2: return &ImprimirNotaLayout2;
    case 3: return &ImprimirNotaLayout3;
    case 4: return &ImprimirNotaLayout4;
    case 5: return &ImprimirNotaLayout5;
    case 7: return &ImprimirNotaLayout7;
    case 13: return &ImprimirNotaLayout13;
    case 15:
    case 43: return &ImprimirNotaLayout15;
    case 16: return &ImprimirNotaLayout16;
    case 18: return &ImprimirNotaLayout18;
    case 19: return &ImprimirNotaLayout19;
    case 20: return &ImprimirNotaLayout20;
    case 21: return &ImprimirNotaLayout21;
    case 22: return &ImprimirNotaLayout22;
    case 23: return &ImprimirNotaLayout23;
    case 25: return &ImprimirNotaLayout25;
    case 26: return &ImprimirNotaLayout26;
    case 27: return &ImprimirNotaLayout27;
    case 28: return &ImprimirNotaLayout28;
    case 29: return &ImprimirNotaLayout29;
    case 30: return &ImprimirNotaLayout30;
    case 31: return &ImprimirNotaLayout31;
    case 32: return &ImprimirNotaLayout32;
    case 33: return &ImprimirNotaLayout33;
    case 34: return &ImprimirNotaLayout34;
    case 35:
    case 36: return &ImprimirNotaLayout35;
    case 37: return &ImprimirNotaLayout37;
    case 38: return &ImprimirNotaLayout38;
    case 40: return &ImprimirNotaLayout40;
    default: return nullptr;
    }
}

TRelatorioNotas& RelatorioNotas()
{
    static TRelatorioNotas r;
    return r;
}

// The port of a layout: asked in the printer dialog; '' when the user cancels.
QString Perguntar(int Layout, bool& Cancelado)
{
    const QVariant r = MostrarEscolhaImpressora(QStringLiteral("Prepare a impressora com o Layout : ") + QString::number(Layout));
    Cancelado = r.typeId() != QMetaType::QVariantList || r.toList().isEmpty();
    return Cancelado ? QString() : r.toList().first().toString();
}

} // namespace

QString CondicaoNotaImpressa(bool Impressa)
{
    // Null (a row the triggers never saw) is not printed.
    return Impressa ? QStringLiteral("nfimpressa = 'S'") : QStringLiteral("nfimpressa is distinct from 'S'");
}

TSelecaoLayout FiltroNotasFormulario(const TSelecaoNotasFormulario& Selecao, const TOpcoesImpressaoFormulario& Opcoes)
{
    TSelecaoLayout s;
    s.SQL = Filtro(Selecao, Opcoes, s.Parametros);
    return s;
}

TSelecaoLayout MontarSelecaoLayout(const TSelecaoNotasFormulario& Selecao, const TOpcoesImpressaoFormulario& Opcoes,
                                   int Layout)
{
    TSelecaoLayout s;
    s.SQL = QString::fromLatin1(kColunas) + Filtro(Selecao, Opcoes, s.Parametros);
    if (Layout > 0) {
        s.Parametros << Layout;
        s.SQL += QStringLiteral(" and eollaycod = :%1 Order by nfnum,nfpvcarcod").arg(s.Parametros.size() - 1);
    }
    return s;
}

QList<TLayoutImpresso> ImprimirNotasFormulario(const TSelecaoNotasFormulario& Selecao,
                                               const TOpcoesImpressaoFormulario& Opcoes)
{
    QVariantList p;
    const QString filtro = Filtro(Selecao, Opcoes, p);
    TQuery layouts(QStringLiteral("Select Distinct eollaycod,(Select elimp from el where elempparcod=eolempparcod and "
                                  "ellaycod=eollaycod) as eolimp, (Select elserie from el where elempparcod=eolempparcod "
                                  "and ellaycod=eollaycod) as elserie, (Select opnfnat from opnf where "
                                  "opnfcod=eolopnfcod) as elopnf ")
                   + filtro + QStringLiteral(" Order by eollaycod"));
    layouts.Open(p);
    QList<TLayoutImpresso> feitos;
    if (layouts.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return feitos;
    }
    const bool serieGNoArquivo =
        AbrirConsultaValor(QStringLiteral("select conf_ImprimeNotaG from conf where confempparcod =:0"), Sessao().Empresa)
            .toString()
            .trimmed()
        == QLatin1String("N");
    const QString escolhe = QStringLiteral("Escolhe");
    bool primeiro = true;
    for (layouts.First(); !layouts.Eof(); layouts.Next()) {
        const int layout = layouts[u"eollaycod"].AsInteger();
        const bool serieG = serieGNoArquivo && layouts[u"elserie"].AsString().trimmed().toUpper() == QLatin1String("G")
                            && layouts[u"elopnf"].AsString().trimmed().toUpper() == QLatin1String("S");
        QString impressora = Opcoes.Impressora;
        bool perguntar = false;
        if (serieG)
            perguntar = impressora == escolhe;
        else if (impressora.isEmpty())
            impressora = layouts[u"eolimp"].AsString().trimmed();
        else
            perguntar = impressora == escolhe || (!primeiro && Opcoes.Interativo);
        primeiro = false;
        if (perguntar) {
            bool cancelado = false;
            impressora = Perguntar(layout, cancelado);
            if (cancelado)
                continue;
        }
        const TSelecaoLayout selecao = MontarSelecaoLayout(Selecao, Opcoes, layout);
        TLayoutImpresso feito{layout, impressora, false};
        // Under the series-G rule an empty printer stays empty: said, rather than another device guessed.
        const auto semImpressora = [&] {
            if (!impressora.isEmpty())
                return false;
            MostrarMensagem(QStringLiteral("Nenhuma impressora informada para o Layout : ") + QString::number(layout),
                            tmInformacao);
            return true;
        };
        if (layout == 6) {
            feito.Rotina = true;
            const bool imprimir = !serieG || Opcoes.ForcarRascunho;
            // A forced draft is marked once it printed: a refused one leaves the invoices as they were.
            const bool impresso = imprimir && !semImpressora();
            if (impresso)
                ImprimirRascunhoNota(ChavesNotas(selecao), impressora, true, false, false);
            if (serieG && impresso == imprimir)
                MarcarNotasImpressas(selecao, Opcoes.Observacao);
        } else if (const TRotinaTexto rotina = RotinaTexto(layout)) {
            feito.Rotina = true;
            if (!semImpressora())
                rotina(selecao, Opcoes.Observacao, impressora, Opcoes.Interativo);
        } else if (layout == 39 || layout == 41 || layout == 42) {
            if (!RelatorioNotas()) {
                MostrarMensagem(QStringLiteral("O Layout %1 de impressão de notas ainda não está disponível; nada foi "
                                               "impresso nem marcado.")
                                    .arg(layout),
                                tmInformacao);
            } else if (!semImpressora()) {
                feito.Rotina = true;
                const QList<TChaveNota> chaves = ChavesNotas(selecao);
                // A cancelled output marks nothing: the reprint reason stays for the print that happens.
                if (RelatorioNotas()(layout, chaves, impressora) && layout != 39)
                    MarcarNotasImpressas(chaves, Opcoes.Observacao);
            }
        } else {
            // A layout with no form (the NF-e's 55 among them): why nothing came out, and where its print is.
            AvisarSaida(MensagemLayoutSemFormulario(layout));
        }
        feitos << feito;
    }
    return feitos;
}

QString MensagemLayoutSemFormulario(int Layout)
{
    const QString modelo =
        AbrirConsultaValor(QStringLiteral("select coalesce(laymodelo, '') from lay where laycod = :0"), Layout)
            .toString()
            .trimmed();
    if (Layout == 55 || modelo == QLatin1String("55") || modelo == QLatin1String("65"))
        return QStringLiteral("Nada foi impresso: o Layout %1 é de nota fiscal eletrônica, que não tem formulário; "
                              "o DANFE é impresso pelo emissor de NF-e, aberto em %2.")
            .arg(Layout)
            .arg(OndeInformar(QStringLiteral("nfe")));
    return QStringLiteral("Nada foi impresso: o Layout %1 não tem formulário de impressão no programa.").arg(Layout);
}

void DefinirRelatorioNotas(TRelatorioNotas Relatorio)
{
    RelatorioNotas() = std::move(Relatorio);
}

void ImprimirNotasPedido(TSelecaoNotasFormulario Notas, const TDespachanteFormulario& Despachante)
{
    // The setting is the logged-in company's, whatever company the invoices are of.
    const bool escolhe = ValorConf(QStringLiteral("conf_balcao_nf_escolhe_impr")).toString().trimmed() == QLatin1String("S");
    TOpcoesImpressaoFormulario o;
    o.Impressora = escolhe ? QStringLiteral("Escolhe") : QString();
    o.Interativo = escolhe;
    o.ForcarRascunho = true;
    Notas.Natureza = u'S';
    if (Despachante)
        Despachante(Notas, o);
    else
        ImprimirNotasFormulario(Notas, o);
}

} // namespace tavoren
