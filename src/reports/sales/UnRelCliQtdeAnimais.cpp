/*
 * Finds each client's latest sales invoice and sales total, attaches that invoice's items and
 * prints one block per client. Clientes() is the base statement and Itens() nests it whole, so
 * both must be built from the same filters to describe the same invoices. ToolButton1Click() runs
 * them in that order, matches their rows in memory by the four-part invoice key and hands a
 * drawing function to the print module.
 */
#include "UnRelCliQtdeAnimais.h"

#include "framework/data/FormatoNumero.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/FiltrosDigitadosRelatorio.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>

namespace tavoren {

namespace SQLCliQtdeAnimais {

// The text stops inside an open join condition: each optional filter ends in "and", and the last
// fragment closes it. The distinct on keeps the first row of each nfparcod, so the order by must
// begin with that column. A descending sort puts nulls first, so without nulls last an undated
// invoice would win over a dated one.
TTrechoSQL Clientes(const TFiltrosCliQtdeAnimais& f)
{
    // One latest sales invoice per party: by issue date, then number, series and company. A deleted invoice is no
    // sale, neither the latest nor in the total.
    TTrechoSQL s(QStringLiteral(
        "select parcnpjcpf, pardes, parfan, parrua, parbai, parfone, parfax, clicontato, parcep, mundes, munufsigla, "
        "cli_cabecas_gado, nfnum, nfserie, nfparcod, nfempparcod, nfdemi, vc from cli join (select distinct on "
        "(nfparcod) nfnum, nfserie, nfparcod, nfempparcod, nfdemi from nf join opnf on opnfcod = nfopnfcod and "
        "opnftopnfcod = 'VE' where nfsta <> 'EX' order by nfparcod, nfdemi desc nulls last, nfnum desc, nfserie desc, nfempparcod desc) "
        "clinota on "));
    if (f.Cliente > 0)
        s += TTrechoSQL(QStringLiteral("nfparcod = :0 and "), {f.Cliente});
    // The flag decides, not the number, so a typed 0 still filters. The index is clamped to 0..2,
    // so -1, a combo with nothing chosen, gives ">". Comparacao 1 with Animais 50 gives
    // cli_cabecas_gado < 50; a null head count fails all three comparisons.
    if (f.ComAnimais) {
        static const char* const operadores[] = {">", "<", "="};
        s += TTrechoSQL(QStringLiteral("cli_cabecas_gado %1 :0 and ").arg(QLatin1String(operadores[qBound(0, f.Comparacao, 2)])),
                        {f.Animais});
    }
    // Inner joins: a client with no sales invoice, or with no matching par or mun row, is not
    // listed. The sum v covers all the party's sales invoices, not just the latest.
    s += QStringLiteral("nfparcod = cliparcod join (select nfparcod as c, sum(nfvc) as vc from nf join opnf on "
                        "opnfcod = nfopnfcod and opnftopnfcod = 'VE' where nfsta <> 'EX' group by nfparcod) v on c = cliparcod join par on "
                        "cliparcod = parcod join mun on parmuncod = muncod order by pardes, cliparcod");
    return s;
}

// The left joins keep an item whose pro, seg or sseg row is absent. Since || gives null when
// either side is null, prodes is empty even if only one of the two descriptions is missing.
TTrechoSQL Itens(const TFiltrosCliQtdeAnimais& f)
{
    return TTrechoSQL(QStringLiteral(
               "select nfi.*, coalesce(cast(segdes||' '||ssegdes as varchar(254)), '') as prodes from nfi left join "
               "pro on procod = nfipprocod left join seg on segcod = prosegcod left join sseg on ssegcod = prossegcod "
               "where (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod) in (select nfnum, nfserie, nfparcod, "
               "nfempparcod from ("))
           + Clientes(f)
           + QStringLiteral(") m) order by nfinfparcod, nfiitem, nfipprocod");
}

} // namespace SQLCliQtdeAnimais

TFrmRelCliQtdeAnimais::TFrmRelCliQtdeAnimais(QWidget* parent)
    : TFormBase(parent), DSCli(&QCli, false), DSPro(&QPro, false)
{
    QCli.Name = QStringLiteral("QCli");
    QPro.Name = QStringLiteral("QPro");
    QCli.AfterOpen = [](TDataSet& d) {
        d[u"cli_cabecas_gado"].SetDisplayFormat(QStringLiteral("#,##0"));
        d[u"vc"].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QPro.AfterOpen = [](TDataSet& d) {
        // The columns come from nfi.*, so a name that is not found is skipped.
        for (const char* c : {"nfivt", "nfivbcicms", "nfivret", "nfivipi", "nfivv", "nfivdesc"})
            if (TField* campo = d.FindField(QString::fromLatin1(c)))
                campo->SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFrmRelCliQtdeAnimais(), {{"cli", &DSCli}});
}

namespace {

// Formats by length alone: 11 characters, 12345678901, give 123.456.789-01, and 14,
// 12345678000190, give 12.345.678/0001-90. Any other length comes back trimmed but otherwise
// unchanged.
QString documento(const QString& d)
{
    const QString t = d.trimmed();
    if (t.size() == 11)
        return t.left(3) + u'.' + t.mid(3, 3) + u'.' + t.mid(6, 3) + u'-' + t.mid(9);
    if (t.size() == 14)
        return t.left(2) + u'.' + t.mid(2, 3) + u'.' + t.mid(5, 3) + u'/' + t.mid(8, 4) + u'-' + t.mid(12);
    return t;
}

} // namespace

void TFrmRelCliQtdeAnimais::ToolButton1Click()
{
    TFiltrosCliQtdeAnimais f;
    if (!LerCodigoRelatorio(EditCli, QStringLiteral("Cliente"), f.Cliente))
        return;
    if (!EditQtdeAnimais->text().trimmed().isEmpty()) {
        if (!LerNumeroRelatorio(EditQtdeAnimais->text(), QStringLiteral("Qtde de Animais"), f.Animais))
            return;
        f.ComAnimais = true;
        f.Comparacao = ComboFlagV->currentIndex();
    }
    const TTrechoSQL s = SQLCliQtdeAnimais::Clientes(f);
    QCli.Close();
    QCli.SetSQL(s.Texto);
    QCli.Open(s.Parametros());
    // Leaves before the items are read, so an empty result prints nothing.
    if (QCli.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    const TTrechoSQL i = SQLCliQtdeAnimais::Itens(f);
    QPro.Close();
    QPro.SetSQL(i.Texto);
    QPro.Open(i.Parametros());
    // Both queries must build the key identically, or a client prints without its items. The
    // series is trimmed on both sides so that padding cannot break the match, and the separator
    // keeps 1 and 23 apart from 12 and 3.
    const auto chave = [](TDataSet& d, const char16_t* num, const char16_t* serie, const char16_t* par,
                          const char16_t* emp) {
        return d[num].AsString() + u'|' + d[serie].AsString().trimmed() + u'|' + d[par].AsString() + u'|'
               + d[emp].AsString();
    };
    QMap<QString, QList<QStringList>> itens;
    int linhas = 0;
    // Rows are appended as read, so the order by of Itens() is also the printed order within an
    // invoice.
    QPro.VisitarRegistros([&](bool) {
        itens[chave(QPro, u"nfinfnum", u"nfinfserie", u"nfinfparcod", u"nfinfempparcod")]
            << QStringList{QPro[u"nfipprocod"].AsString(), QPro[u"prodes"].AsString(),
                           FormatFloat(QStringLiteral("#,##0.00"), QPro[u"nfiqtde"].AsFloat()),
                           FormatFloat(QStringLiteral("#,##0.00"), QPro[u"nfivt"].AsFloat())};
        ++linhas;
    });
    struct TCliente {
        QStringList Linhas;
        QList<QStringList> Itens;
    };
    QList<TCliente> clientes;
    // Head count and total are taken as DisplayText, which carries the masks set in the
    // constructor. An invoice with no items gets an empty list.
    QCli.VisitarRegistros([&](bool) {
        const auto t = [this](const char16_t* c) { return QCli[c].AsString(); };
        clientes.append(
            {{t(u"pardes") + QStringLiteral(" (") + t(u"parfan") + QStringLiteral(")   ") + documento(t(u"parcnpjcpf")),
              t(u"parrua") + QStringLiteral(" - ") + t(u"parbai") + QStringLiteral(" - ") + t(u"mundes") + u'/'
                  + t(u"munufsigla") + QStringLiteral("   CEP: ") + t(u"parcep"),
              QStringLiteral("Fone: %1   Fax: %2   Contato: %3").arg(t(u"parfone"), t(u"parfax"), t(u"clicontato")),
              QStringLiteral("Cabeças de gado: %1   Total de vendas: %2   Última nota: %3/%4 de %5")
                  .arg(QCli[u"cli_cabecas_gado"].DisplayText(), QCli[u"vc"].DisplayText(), t(u"nfnum"),
                       t(u"nfserie").trimmed(),
                       QCli[u"nfdemi"].AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")))},
             itens.value(chave(QCli, u"nfnum", u"nfserie", u"nfparcod", u"nfempparcod"))});
    });
    // Names and values are paired by position, so both lists must change together.
    const QStringList nomes{QStringLiteral("Data"), QStringLiteral("QtdeClientes")};
    const QStringList valores{LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy")),
                              QString::number(QCli.RecordCount())};
    // Captures the local client list by reference, so it is valid only while this method runs.
    const auto desenho = [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& e) {
        TPaginaRelatorio pagina(pdf, p);
        pagina.Linha(e.Parametro(QStringLiteral("EmpDes")), true, 11);
        pagina.Traco();
        pagina.Linha(QStringLiteral("Clientes X Qtde de Animais"), true, 13);
        pagina.Linha(e.Parametro(QStringLiteral("Data")));
        pagina.Espaco(8);
        for (const TCliente& c : clientes) {
            pagina.Linha(c.Linhas.value(0), true, 10);
            for (int l = 1; l < c.Linhas.size(); ++l)
                pagina.Linha(c.Linhas[l], false, 8);
            pagina.Tabela({60, 280, 70, 80},
                          {QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Qtde"),
                           QStringLiteral("Valor")},
                          c.Itens, 2);
        }
        pagina.Traco();
        pagina.Linha(QStringLiteral("Quantidade de Clientes: ") + e.Parametro(QStringLiteral("QtdeClientes")), true);
    };
    DMImpressao().ExecutarProjetoRave(QStringLiteral("CliQtdeAnimais.RAV"), nomes, valores, desenho, linhas);
}

} // namespace tavoren
