// The voucher screen's list tabs "Vales Abertos" and "Vales Quitados" and its three prints, run through the report
// projects with pages the program draws: every filter value bound, the company's vouchers only.

#include "UnFormLancVale.h"

#include "FiltrosVales.h"

#include "finance/services/UnDMCprCprpg.h"
#include "finance/settlement/UnCelulasBaixa.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

namespace {

// Fills, totals, opens and prints the two voucher lists, open and settled, and prints the single
// voucher receipt. Nearly every method takes a Quitados flag that picks the query, the control
// names and the counters of one list. SelecionarLista builds the SQL from the tab's filters, loads
// the rows and stores count and total in the members that ImprimirLista later prints, so a list
// must be selected before it can be printed or double-clicked. prepararListas sets up the controls
// those methods read. The receipt is independent of the lists: it reads the voucher held in DM
// again from the database.
QString Sufixo(bool Quitados)
{
    return Quitados ? QStringLiteral("Qui") : QStringLiteral("Ab");
}

// Formats an amount with thousands separators and two decimals. The decimal passes through its
// text into a double for formatting only; sums are made in TDecimal before they get here.
QString Total(TDecimal v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v.Texto().toDouble());
}

} // namespace

// Sets up both lists: names and money fields of the queries, key filters, default filters and the
// grids' events. The loop reaches each tab's controls by base name plus Sufixo; the grids are
// named one by one because theirs are DBGridDocAb and DBGridDocqui, and the small q does not match
// the suffix "Qui".
void TFormLancVale::prepararListas()
{
    QueyDocAb.Name = QStringLiteral("QueyDocAb");
    QueryDocQui.Name = QStringLiteral("QueryDocQui");
    for (TQuery* q : {&QueyDocAb, &QueryDocQui})
        q->DeclararDinheiro({"docv", "docdescb"});
    for (bool quitados : {false, true}) {
        const QString s = Sufixo(quitados);
        TEventosControle::De(Componentes.Controle<QLineEdit>(QStringLiteral("EditObs") + s))->OnKeyPress =
            [](QWidget*, QChar& k) { k = k.toUpper(); };
        auto* valor = Componentes.Controle<QLineEdit>(QStringLiteral("EditValor") + s);
        // The edit is captured by value because the loop variable is gone by the time a key is
        // pressed. The filter gets the text typed so far along with the new key.
        TEventosControle::De(valor)->OnKeyPress = [valor](QWidget*, QChar& k) {
            FiltrarTeclaDecimal(k, valor->text(), false, false);
        };
        // Index 1 is "D.Venc" in both tabs' combos, so a list filters by due date, in ascending
        // order, until the user chooses otherwise.
        Componentes.Controle<QComboBox>(QStringLiteral("CBData") + s)->setCurrentIndex(1);
        Componentes.Controle<QCheckBox>(QStringLiteral("CBCresc") + s)->setChecked(true);
    }
    auto* abertos = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridDocAb"));
    // Columns go by position in the grid's declaration: docv is the second column of the open
    // grid, index 1, and the fourth of the settled one, index 3, after docdvenc, docdpag and
    // atraso. Moving a column there means changing these numbers.
    abertos->Columns(1)->SetDinheiro(true);
    Componentes.Controle<TDBGrid>(QStringLiteral("DBGridDocqui"))->Columns(3)->SetDinheiro(true);
    abertos->OnDblClick = [this](TDBGrid&) { AbrirValeTitulo(false); };
    Componentes.Controle<TDBGrid>(QStringLiteral("DBGridDocqui"))->OnDblClick = [this](TDBGrid&) {
        AbrirValeTitulo(true);
    };
    // The open list's rows in the colours of their status.
    abertos->OnDrawColumnCell = [this](TDBGrid& g, QPainter& p, const QRect& r, int linha, int, TColumn& c,
                                       bool selecionada) {
        // The status is read for the row being painted, which need not be the query's current
        // record. It is trimmed before it selects the colour, so padding does not matter.
        const QString status = QueyDocAb.RecordValue(linha, QueyDocAb[u"docsta"].Index()).toString().trimmed();
        g.DefaultDrawColumnCell(p, r, linha, c, selecionada, CorStatusTitulo(status));
    };
}

// Builds one statement from the base select and a fragment per filter, runs it in the tab's query,
// then counts and sums the rows loaded. TTrechoSQL carries text and values together, so a fragment
// brings its own parameters after the company in :0.
void TFormLancVale::SelecionarLista(bool Quitados)
{
    const QString s = Sufixo(Quitados);
    const auto edit = [&](const char* nome) {
        return Componentes.Controle<QLineEdit>(QString::fromLatin1(nome) + s)->text().trimmed();
    };
    // The inner joins leave out a title whose party or collection type has no record. Settled
    // means status BA; open means any status except BA, RN, EX and DD, so a title in one of the
    // last three shows in neither list. A null status also fails both conditions.
    TTrechoSQL sql(QStringLiteral(
        "select d.docempparcod, d.docdvenc, d.doccod, d.docv, p.pardes, p.parcod, p.parfone, tc.tctdoc, "
        "cast(d.docdlan as date) as docdlan, d.docnum, d.docbancod, d.docag, d.doccc, d.docsta, "
        "f_atraso(cast(d.docdbai as date), cast(d.docdvenc as date), cast(d.docdpag as date)) as atraso, "
        "cast(substr(d.docobs, 1, 250) as varchar(250)) as docobs, d.doc_notafiscal, d.docnn, d.docobsbol, "
        "p.parcnpjcpf, d.docdescb, cast(d.docdpag as date) as docdpag "
        "from doc d join par p on p.parcod = d.docdevparcod join tc on tc.tccod = d.doctccod "
        "where d.docempparcod = :0 and d.doctipo = 'CRV'") +
                       (Quitados ? QStringLiteral(" and d.docsta = 'BA'")
                                 : QStringLiteral(" and trim(d.docsta) not in ('BA','RN','EX','DD')")),
                   {Sessao().Empresa});
    if (!Componentes.Controle<QCheckBox>(QStringLiteral("CBQData") + s)->isChecked()) {
        // The order follows the CBData items: 0 launch, 1 due and 2 settlement date. The open
        // tab's combo offers only the first two. qBound turns the -1 of a combo without selection
        // into 0, so the index stays inside the array.
        static const char* const kDatas[] = {"d.docdlan", "d.docdvenc", "d.docdbai"};
        sql += FiltroVale::Dias(kDatas[qBound(0, Componentes.Controle<QComboBox>(QStringLiteral("CBData") + s)->currentIndex(), 2)],
                            Componentes.Controle<QDateEdit>(QStringLiteral("DTP1") + s)->date(),
                            Componentes.Controle<QDateEdit>(QStringLiteral("DTP2") + s)->date());
    }
    // Only the settled tab has a collection type edit (EditTCCodQui), so this control may be
    // looked up for that list alone.
    if (Quitados)
        sql += FiltroVale::Codigo("d.doctccod", edit("EditTCCod"));
    // Text that is no number is party 0: nothing.
    sql += FiltroVale::Codigo("d.docdevparcod", edit("EditParCod"));
    // Both sides are put in upper case, which makes the search ignore case. The key filter set in
    // prepararListas handles typed keys only; toUpper also covers text that was pasted.
    sql += FiltroVale::Contem("upper(d.docobs)", edit("EditObs").toUpper());
    sql += FiltroVale::Contem("cast(d.docv as varchar(254))", edit("EditValor"));
    // One expression per CBOrd item, in the same order. Column names come from this fixed array
    // and not from the screen, since an order by column cannot be a bound parameter.
    static const char* const kOrdens[] = {"cast(d.docdvenc as date)", "p.pardes", "d.docv", "d.doc_notafiscal",
                                          "d.docnum"};
    const QString sentido =
        Componentes.Controle<QCheckBox>(QStringLiteral("CBCresc") + s)->isChecked() ? QString() : QStringLiteral(" desc");
    // The title code breaks ties, so rows with equal keys keep the same order from one selection
    // to the next. The direction must be given to each column: item 2 with "Crescente" unchecked
    // yields "order by d.docv desc, d.doccod desc".
    sql += QStringLiteral(" order by ") +
           QLatin1String(kOrdens[qBound(0, Componentes.Controle<QComboBox>(QStringLiteral("CBOrd") + s)->currentIndex(), 4)]) +
           sentido + QStringLiteral(", d.doccod") + sentido;
    TQuery& q = Quitados ? QueryDocQui : QueyDocAb;
    q.Close();
    q.SetSQL(sql.Texto);
    // Values go in the order in which the fragments were appended, so text and values must come
    // from the same sql object.
    q.SetParams(sql.Valores);
    AbrirDataSet(q);
    // References to the members behind QuantidadeLista and TotalLista, which the printed list also
    // reads. They still hold the previous selection's figures and are therefore cleared before the
    // visit.
    int& quantidade = Quitados ? m_qtdQui : m_qtdAb;
    TDecimal& total = Quitados ? m_totalQui : m_totalAb;
    quantidade = 0;
    total = {};
    q.VisitarRegistros([&](bool) {
        ++quantidade;
        total = total + q[u"docv"].AsDecimal();
    });
    // The mask "00" pads the count to two digits: 7 titles show as 07 and an empty result as 00.
    // Larger counts are shown in full.
    Componentes.Controle<QLabel>(QStringLiteral("PanelSumario") + s)
        ->setText(QStringLiteral("Qt.Títulos: ") + FormatFloat(QStringLiteral("00"), quantidade) +
                  QStringLiteral("              Total: ") + Total(total));
}

// Goes from the list's current title to its voucher through the link table cde, then loads it into
// DM and refreshes the entry tab.
void TFormLancVale::AbrirValeTitulo(bool Quitados)
{
    TQuery& q = Quitados ? QueryDocQui : QueyDocAb;
    // Nothing happens while editando() holds, because opening another voucher would replace the
    // one being edited.
    if (!q.Active() || q.IsEmpty() || editando())
        return;
    // A title may have several links; descending order with limit 1 takes the highest voucher
    // code. The title is matched by company as well as by code.
    const int conta = AbrirConsultaValor(QStringLiteral("select cdecprpgcprcod from cde where cdecprpgcprempparcod = :0 "
                                                        "and cdedoccod = :1 order by cdecprpgcprcod desc limit 1"),
                                         QVariantList{q[u"docempparcod"].AsInteger(), q[u"doccod"].AsInteger()})
                          .toInt();
    if (conta <= 0)
        return;
    // The flag belongs to a new voucher whose save failed. It is cleared because the voucher about
    // to be opened is already stored and must not be taken for a new one at the next save.
    m_novoPendente = false;
    DM->Abrir(conta);
    QueryCPRAfterScroll();
    // Page 0 is "Lançamento", the first page declared in the tab control.
    PageControl1->setCurrentIndex(0);
}

// Prints the rows already loaded, without a new query, so filters changed after the last selection
// have no effect on paper.
void TFormLancVale::ImprimirLista(bool Quitados)
{
    TQuery& q = Quitados ? QueryDocQui : QueyDocAb;
    if (!q.Active() || q.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Impresso"), tmInformacao);
        return;
    }
    QList<QStringList> linhas;
    q.VisitarRegistros([&](bool) {
        // The cells must follow the order of titulos and larguras below: seven columns for the
        // open list, nine for the settled one, which adds payment date and delay after the due
        // date.
        QStringList l{q[u"docdvenc"].DisplayText()};
        if (Quitados)
            l << q[u"docdpag"].DisplayText() << q[u"atraso"].AsString();
        l << q[u"pardes"].AsString() << q[u"parfone"].AsString() << q[u"tctdoc"].AsString()
          << q[u"docsta"].AsString() << q[u"docobs"].AsString() << Total(q[u"docv"].AsDecimal());
        linhas << l;
    });
    const QString titulo = Quitados ? QStringLiteral("RELAÇÃO DE VALES QUITADOS") : QStringLiteral("RELAÇÃO DE VALES EM ABERTO");
    QList<int> larguras{55};
    QStringList titulos{QStringLiteral("Dt.Venc")};
    if (Quitados) {
        larguras << 55 << 35;
        titulos << QStringLiteral("Dt.Pag") << QStringLiteral("Atraso");
    }
    // The settled list narrows the debtor from 170 to 130 and the notes from 75 to 60 to make room
    // for its two extra columns. The widths add up to 495 for the open list and 530 for the
    // settled one.
    larguras << (Quitados ? 130 : 170) << 70 << 30 << 30 << (Quitados ? 60 : 75) << 65;
    titulos << QStringLiteral("Devedor") << QStringLiteral("Fone") << QStringLiteral("COB") << QStringLiteral("Sta")
            << QStringLiteral("Obs") << QStringLiteral("Valor");
    try {
        // Parameter names and values pair up by position, and the drawing callback reads them back
        // by name. The callback uses this method's local variables by reference, so it must run
        // before the method returns.
        DMImpressao().ExecutarProjetoRave(
            Quitados ? QStringLiteral("CPRValeQui.RAV") : QStringLiteral("CPRValeAb.RAV"),
            {QStringLiteral("Data"), QStringLiteral("Total"), QStringLiteral("QtdeTitulos")},
            {LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy")), Total(TotalLista(Quitados)),
             QString::number(QuantidadeLista(Quitados))},
            [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& e) {
                TPaginaRelatorio pagina(pdf, p);
                pagina.Linha(e.Parametro(QStringLiteral("EmpDes")), true, 11);
                pagina.Linha(titulo, true, 13);
                pagina.Linha(e.Parametro(QStringLiteral("Data")));
                pagina.Traco();
                pagina.Tabela(larguras, titulos, linhas, 1, 8);
                pagina.Traco();
                pagina.Linha(QStringLiteral("Qt.Títulos: ") + e.Parametro(QStringLiteral("QtdeTitulos")) +
                                 QStringLiteral("     Total: ") + e.Parametro(QStringLiteral("Total")),
                             true);
            },
            int(linhas.size()));
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Gathers the stored voucher, the company and the party in separate queries, turns them into named
// parameters and draws one receipt. It does nothing during editing or for a voucher that has no
// code yet.
void TFormLancVale::tbImprimirClick()
{
    TQuery& cpr = DM->QCPR;
    if (editando() || !cpr.Active() || cpr.IsEmpty() || cpr[u"cprcod"].AsInteger() <= 0)
        return;
    tbImprimir->setEnabled(false);
    // The destructor enables the button again on every way out, early returns and exceptions
    // included.
    struct TVolta {
        QToolButton* b;
        ~TVolta() { b->setEnabled(true); }
    } volta{tbImprimir};
    const int empresa = cpr[u"cprempparcod"].AsInteger();
    // The voucher as stored, not as shown.
    const QVariantList vale =
        AbrirConsultaValor(QStringLiteral("select cprparcod, cprfunparcod, cprtipo, cprvt, cprobs, cprdlan from cpr "
                                          "where cprcod = :0 and cprempparcod = :1"),
                           QVariantList{cpr[u"cprcod"].AsInteger(), empresa})
            .toList();
    // An empty result makes value(0) invalid, which converts to 0, so a voucher no longer in the
    // table and one without a party both end here.
    if (vale.value(0).toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    const QVariantList emp =
        AbrirConsultaValor(QStringLiteral("select pardes, parcnpjcpf, parierg, parrua, parbai, mundes, munufsigla, "
                                          "parcep, parfone, parfax from par join mun on parcod = :0 and parmuncod = muncod"),
                           empresa)
            .toList();
    // A client's billing address with the city of its delivery municipality; any other party's own address.
    const QVariantList par = AbrirConsultaValor(
        QStringLiteral("select case when c.cliparcod is null then p.parrua else c.cliruacob end, "
                       "case when c.cliparcod is null then p.parbai else c.clibaicob end, "
                       "coalesce(m.mundes, ''), coalesce(m.munufsigla, ''), "
                       "case when c.cliparcod is null then p.parcep else c.clicepcob end, "
                       "case when c.cliparcod is null then p.parfone else c.clifonecob end, "
                       "case when c.cliparcod is null then p.parfax else c.clifaxcob end, "
                       "case when c.cliparcod is null then '' else c.clicontcob end, "
                       "p.parcnpjcpf, p.parierg, p.pardes, p.parfan, p.parcel "
                       "from par p left join cli c on c.cliparcod = p.parcod "
                       "left join mun m on m.muncod = case when c.cliparcod is null then p.parmuncod "
                       "else c.climuncodent end where p.parcod = :0"),
        vale.value(0).toInt())
                                    .toList();
    // QVariantList::value gives an invalid value for an index past the end, so a query that found
    // no row prints as empty texts.
    const auto t = [](const QVariantList& l, int i) { return l.value(i).toString().trimmed(); };
    // A party without tax number shows none, not an empty mask.
    const auto documento = [&t](const QVariantList& l, int i) {
        return t(l, i).isEmpty() ? QString() : FormatarCPFCNPJ(t(l, i));
    };
    // Trimmed because the comparison below is exact. Types CPF and CPO label the party "Credor:";
    // any other type gives "Devedor:".
    const QString tipo = vale.value(2).toString().trimmed();
    const QStringList nomes{QStringLiteral("Data"),      QStringLiteral("Vorizira1"), QStringLiteral("Vorizira2"),
                            QStringLiteral("Vorizira3"), QStringLiteral("Vorizira4"), QStringLiteral("PlConta"),
                            QStringLiteral("Parceiro"),  QStringLiteral("IE"),        QStringLiteral("Razao"),
                            QStringLiteral("Rua"),       QStringLiteral("Bai"),       QStringLiteral("Municipio"),
                            QStringLiteral("UF"),        QStringLiteral("CEP"),       QStringLiteral("Fone"),
                            QStringLiteral("Fax"),       QStringLiteral("Cel"),       QStringLiteral("Contato"),
                            QStringLiteral("Funcionario")};
    // Must stay in step with nomes, position by position. The indexes into emp and par are column
    // positions of the two selects, so a column inserted there shifts them; Cel is index 12, the
    // last column, and stands before Contato, index 7. The account description is the one text
    // taken from the screen.
    const QStringList valores{
        LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy")),
        t(emp, 0),
        QStringLiteral("CNPJ:") + documento(emp, 1) + QStringLiteral("  Inscr.Est.:") + t(emp, 2),
        t(emp, 3) + QStringLiteral(", ") + t(emp, 4) + QStringLiteral(", ") + t(emp, 5) + QLatin1Char('-') + t(emp, 6),
        t(emp, 7) + QStringLiteral(" Fone: ") + t(emp, 8) + QStringLiteral(", Fax: ") + t(emp, 9),
        Componentes.Controle<QLineEdit>(QStringLiteral("EditContaDes"))->text(),
        tipo == QLatin1String("CPF") || tipo == QLatin1String("CPO") ? QStringLiteral("Credor:") : QStringLiteral("Devedor:"),
        t(par, 9),
        documento(par, 8) + QStringLiteral(" - ") + t(par, 10),
        t(par, 0), t(par, 1), t(par, 2), t(par, 3), t(par, 4), t(par, 5), t(par, 6), t(par, 12), t(par, 7),
        AbrirConsultaValor(QStringLiteral("select pardes from par where parcod = :0"), vale.value(1).toInt()).toString()};
    const QString valor = FormatFloat(QStringLiteral("#,##0.00"), vale.value(3).toDouble());
    const QString obs = vale.value(4).toString();
    try {
        DMImpressao().ExecutarProjetoRave(
            QStringLiteral("Vale.RAV"), nomes, valores,
            [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& e) {
                const auto v = [&e](const char* nome) { return e.Parametro(QString::fromLatin1(nome)); };
                TPaginaRelatorio pagina(pdf, p);
                pagina.Linha(v("Vorizira1"), true, 11);
                pagina.Linha(v("Vorizira2"));
                pagina.Linha(v("Vorizira3"));
                pagina.Linha(v("Vorizira4"));
                pagina.Traco();
                pagina.Linha(QStringLiteral("VALE"), true, 14);
                pagina.Linha(QStringLiteral("Valor: R$ ") + valor, true, 12);
                pagina.Linha(QStringLiteral("Conta: ") + v("PlConta"));
                pagina.Espaco(6);
                pagina.Linha(v("Parceiro") + QLatin1Char(' ') + v("Razao"), true);
                pagina.Linha(QStringLiteral("IE: ") + v("IE"));
                pagina.Linha(v("Rua") + QStringLiteral(" - ") + v("Bai"));
                pagina.Linha(v("Municipio") + QLatin1Char('-') + v("UF") + QStringLiteral("  CEP: ") + v("CEP"));
                pagina.Linha(QStringLiteral("Fone: ") + v("Fone") + QStringLiteral("  Fax: ") + v("Fax") +
                             QStringLiteral("  Cel: ") + v("Cel") + QStringLiteral("  Contato: ") + v("Contato"));
                // The notes line is left out entirely when there is no text.
                if (!obs.isEmpty())
                    pagina.Linha(QStringLiteral("Observação: ") + obs);
                pagina.Espaco(30);
                pagina.Linha(v("Data"));
                // The gap leaves room to sign above the line drawn next.
                pagina.Espaco(40);
                pagina.Linha(QStringLiteral("______________________________________________"));
                pagina.Linha(QStringLiteral("Assinatura"));
                pagina.Espaco(10);
                pagina.Linha(QStringLiteral("Lançado por: ") + v("Funcionario"));
            },
            1);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace tavoren
