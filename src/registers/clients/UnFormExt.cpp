/*
 * Runs two screens: an analysis of one client's titles and invoices, and a text listing of parties
 * whose state registration fails a check. The analysis sets up its queries and widgets in the
 * constructor, but data arrives only when CarregarCliente opens the titles and the invoices;
 * moving through the invoices then reloads their items. Closing that form closes its queries, so
 * showing data again takes another CarregarCliente. The listing asks for a destination, filters
 * rows gathered from three kinds of party, lays them out as fixed-width pages and hands the bytes
 * to the chosen destination.
 */
#include "UnFormExt.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosTexto.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>

namespace tavoren {

// The client's name and summary figures are columns repeated on each open title, so they arrive
// only with at least one such title. A title due ten days ago has atraso 10; one due in five days
// has 0, because greatest stops the count at zero. A title due today already counts in vencido
// while its atraso is still 0. In QueryNFI, nullif turns a zero quantity into null, so v_un comes
// out null instead of failing on a division by zero.
TFormExt::TFormExt(QWidget* parent)
    : TFormBase(parent),
      QueryExt("select parcod, pardes, clidpcomp, cliducomp,"
               " (select coalesce(max(nfvl), 0) from nf join opnf on opnfcod = nfopnfcod and opnftopnfcod = 'VE'"
               "   where nfparcod = :cli and coalesce(nfsta, '') <> 'EX') as maior_compra,"
               " (select coalesce(max(d2.docdpag - d2.docdvenco), 0) from doc d2"
               "   where d2.docdevparcod = :cli and d2.docsta <> 'EX') as maior_atraso,"
               " (select coalesce(sum(d3.docv), 0) from doc d3 where d3.docdevparcod = :cli and d3.docdpag is null"
               "   and d3.docdvenc <= current_date and d3.docsta <> 'EX') as vencido,"
               " clibloq, clibloqobs, docdvenc, cast(docdlan as date) as docdlan, cart_descricao, docsta, tctdoc, docv,"
               " greatest(current_date - docdvenc, 0) as atraso,"
               " f_calc_juros(docempparcod, docdvenc, docv, 'J') as juros,"
               " f_calc_juros(docempparcod, docdvenc, docv, 'M') as montante, docbancod, docag, doccc "
               "from doc join par on parcod = docdevparcod join cli on cliparcod = parcod"
               " join tc on tccod = doctccod left join carteiras on cart_codigo = doc_cart_codigo "
               "where docdevparcod = :cli and docsta in ('AN','LA','DD','DR','RE','EP','PT') order by docdvenc"),
      QueryNF("select  nfempparcod,parcod,pardes,nfdtemi,nfnum,nfserie,nfvl,nfsta,nfopnfcod,opnfdes,opnftopnfcod,nfcod "
              "from nf join opnf on opnfcod = nfopnfcod join par on parcod = nfparcod "
              "where nfparcod=:0 order by nfdtemi desc"),
      QueryNFI("select procod,prodes,uveun,nfiqtde,(nfivl/nullif(nfiqtde,0)) as v_un,nfivl "
               "from nfi join pro on procod = nfiprocod left join uve on uvecod = nfiuvecod "
               "where nfinfcod = :0 order by procod"),
      DsExt(&QueryExt, false), DsNF(&QueryNF, false), DsNFI(&QueryNFI, false)
{
    QueryExt.Name = QStringLiteral("QueryExt");
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNFI.Name = QStringLiteral("QueryNFI");
    // Only amounts are declared as money: maior_atraso and atraso are counts of days, and nfiqtde
    // below is a quantity. The names must match the aliases in the selects.
    QueryExt.DeclararDinheiro({"maior_compra", "vencido", "docv", "juros", "montante"});
    QueryNF.DeclararDinheiro({"nfvl"});
    QueryNFI.DeclararDinheiro({"v_un", "nfivl"});
    // The keys ext, nf and nfi are the source names the screen declaration refers to, so renaming
    // one means changing both places.
    Componentes.Construir(AreaCliente(), DeclaracaoFormExt(), {{"ext", &DsExt}, {"nf", &DsNF}, {"nfi", &DsNFI}});
    // The invoice's items follow the invoice (its code names the party, number, series and company at once).
    QueryNF.AfterScroll = [this](TDataSet& d) {
        // Closing before the test matters: when the client has no invoices, the items of the
        // previous one do not stay on screen.
        QueryNFI.Close();
        if (!d.IsEmpty())
            QueryNFI.Open(d[u"nfcod"].Value());
    };
    RegistrarTelaGlobal(QStringLiteral("TFormExt"), this);
}

void TFormExt::CarregarCliente(int Cliente)
{
    // The one value serves all four uses of :cli in the select.
    QueryExt.Open(Cliente);
    QueryNF.Open(Cliente);
}

void TFormExt::FormClose(TCloseAction& Action)
{
    QueryExt.Close();
    QueryNF.Close();
    QueryNFI.Close();
    TFormBase::FormClose(Action);
}

// ---- invalid state registrations ------------------------------------------------------------------------------

TFormVInscr::TFormVInscr(QWidget* parent) : TFormBase(parent)
{
    // Static, so it is built once and shared by later instances; the handlers are member pointers
    // and hold no particular form.
    static const TDeclaracaoTela t{
        Tela("FormVInscr", "Listar Inscrição Estadual Inválida").Dimensoes(360, 120).Margens(4),
        Painel("PanelBarra"),
          Botao("tbGerar", "&Listar").AoClicar(&TFormVInscr::tbGerarClick),
          Botao("tbAjuda", "A&juda"),
          Botao("tbSair", "&Sair").AoClicar(&TFormVInscr::tbSairClick),
        Fim(),
        Esticar(),
    };
    Componentes.Construir(AreaCliente(), t);
    RegistrarTelaGlobal(QStringLiteral("TFormVInscr"), this);
}

// Each full line is 131 characters before the margin: two outer bars, four inner bars and cells of
// 20, 60, 25, 10 and 10. Changing a cell width means changing the heading, the rows, the title
// line and the 129 dashes together.
QString TFormVInscr::Listagem(const QList<QStringList>& Linhas, bool Impressora)
{
    const QChar esc(27);
    const QString margem = QStringLiteral("  ");
    const QString traco = QStringLiteral(" ") + RepetirCaractere(u'-', 129);
    const QString separador = QStringLiteral("|") + RepetirCaractere(u'-', 129) + QStringLiteral("|");
    QString s;
    if (Impressora)
        s += esc + QStringLiteral("x0") + esc + QStringLiteral("P") + esc + QChar(15) + esc + QStringLiteral("0");
    int pagina = 1, linhas = 0;
    // Every text line goes through here so that linhas stays true; control sequences and form
    // feeds are appended straight to s because they take up no line.
    const auto escrever = [&](const QString& l) {
        s += margem + l + QStringLiteral("\r\n");
        ++linhas;
    };
    const auto cabecalho = [&] {
        linhas = 0;
        escrever(traco);
        escrever(QStringLiteral("|")
                 + AlinharTexto(QStringLiteral("I N S C R I C O E S   E S T A D U A I S   I N V A L I D A S"), 119,
                                u'c', true)
                 + AlinharTexto(QStringLiteral("Pagina:") + QString::number(pagina), 10, u'c', true)
                 + QStringLiteral("|"));
        escrever(separador);
        escrever(QStringLiteral("|") + AlinharTexto(QStringLiteral("CNPJ/CPF"), 20, u'c', true) + QStringLiteral("|")
                 + AlinharTexto(QStringLiteral("RAZAO SOCIAL/NOME"), 60, u'c', true) + QStringLiteral("|")
                 + AlinharTexto(QStringLiteral("INSCRICAO ATUAL"), 25, u'c', true) + QStringLiteral("|")
                 + AlinharTexto(QStringLiteral("FEDERACAO"), 10, u'c', true) + QStringLiteral("|")
                 + AlinharTexto(QStringLiteral("Parceiro"), 10, u'c', true) + QStringLiteral("|"));
        escrever(separador);
    };
    // The heading takes 5 lines, so 75 rows bring the count to 80 and the 76th row opens page 2.
    // The page number must rise before cabecalho prints it, and cabecalho restarts the count.
    const auto quebrar = [&] {
        if (linhas < 80)
            return;
        escrever(traco);
        if (Impressora)
            s += QChar(12);
        ++pagina;
        cabecalho();
    };
    cabecalho();
    for (const QStringList& r : Linhas) {
        quebrar();
        // The space after a bar plus a text of 19 fills the 20 of the heading cell, and likewise
        // 59 for 60 and 24 for 25. A row with fewer than five values prints blanks, since value()
        // returns an empty string past the end.
        escrever(QStringLiteral("| ") + AlinharTexto(FormatarCPFCNPJ(r.value(0)), 19, u'e', true) + QStringLiteral("| ")
                 + AlinharTexto(r.value(1), 59, u'e', true) + QStringLiteral("| ")
                 + AlinharTexto(r.value(2), 24, u'e', true) + QStringLiteral("|")
                 + AlinharTexto(r.value(3), 10, u'c', true) + QStringLiteral("|")
                 + AlinharTexto(r.value(4), 10, u'c', true) + QStringLiteral("|"));
    }
    quebrar();
    escrever(traco);
    if (Impressora)
        s += QChar(12);
    return s;
}

void TFormVInscr::tbGerarClick()
{
    // An invalid answer ends here, before the query runs.
    const QVariant escolha = MostrarEscolhaImpressora(QString());
    if (!escolha.isValid())
        return;
    const QVariantList e = escolha.toList();
    const QString porta = e.value(0).toString();
    const bool arquivo = porta == QLatin1String("<Arquivo>");
    QByteArray texto;
    {
        // Lives only until the end of this block, so it is gone, along with the query, before the
        // output step starts.
        const TAguarde aguarde(0);
        // Every registration is checked against its own party's state.
        TQuery q("(Select parcnpjcpf,pardes,parierg, munufsigla, 'Empresa' as tipo from par join emp on "
                 "parcod=empparcod join mun on parmuncod = muncod) union (Select parcnpjcpf,pardes,parierg, "
                 "munufsigla, 'Cliente' as tipo from par join cli on parcod = cliparcod join mun on parmuncod = "
                 "muncod) union (Select parcnpjcpf,pardes,parierg, munufsigla, 'Fornecedor' as tipo from par join "
                 "forn on parcod=forparcod join mun on parmuncod = muncod) Order by tipo,munufsigla");
        q.Open();
        // The order of the values is the contract with Listagem, which reads them by position.
        QList<QStringList> linhas;
        for (q.First(); !q.Eof(); q.Next())
            if (InscricaoEstadualInvalida(q[u"parierg"].AsString(), q[u"munufsigla"].AsString()))
                linhas << QStringList{q[u"parcnpjcpf"].AsString(), q[u"pardes"].AsString(),
                                      q[u"parierg"].AsString(), q[u"munufsigla"].AsString(), q[u"tipo"].AsString()};
        // Latin-1 keeps one byte per character, so accented names do not shift the columns. Output
        // to a file goes without printer controls.
        texto = Listagem(linhas, !arquivo).toLatin1();
    }
    // A missing or non-numeric fourth element converts to 0 and is raised to 1.
    ImprimirTextoEscolhido(porta, texto, QStringLiteral("InscricoesInvalidas.txt"), qMax(1, e.value(3).toInt()));
}

} // namespace tavoren
