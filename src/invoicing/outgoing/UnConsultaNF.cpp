/*
 * Searches invoices by a page of filters and shows the result with the details of the invoice
 * under the cursor. Filtro copies the controls into a plain structure, SQLConsultaNF turns that
 * into a statement with its parameters, and tbSelecionarClick runs it in QueryNF. From there the
 * cursor drives everything: QueryNFAfterScroll reopens the detail queries, and the scroll handlers
 * of the lines and of the correction letters refine what is shown. The prints take another path,
 * since PreencherRelatorio reads the controls again and passes them to the report as parameters.
 * Widgets are found by name, so a name used here must match the screen's declaration.
 */
#include "UnConsultaNF.h"

#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "reports/UnRelatorioJasper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

namespace {

// Stands in a code field when several values were chosen; the values themselves are then in the
// description field beside it. Filtro and PreencherRelatorio compare with this exact text.
const QString kVarios = QStringLiteral("VÁRIOS");

// Checks one button of a radio group by its object name, built from the group and the position:
// "RGEx" and 1 give "RGEx_1". When no such button exists the group stays as it was.
void escolher(QWidget* tela, const char* grupo, int indice)
{
    if (auto* b = tela->findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(QLatin1String(grupo)).arg(indice)))
        b->setChecked(true);
}

} // namespace

// The detail statements are fixed here, while QueryNF gets its own at each search. In QueryNFI,
// desconto is the table value less the charged value: 10 units at 5.00 charged at 45.00 give 5.00,
// and a line sold above the table gives a negative number. QEf selects distinct rows because one
// document can settle several instalments of the same invoice and would otherwise appear once for
// each. Both instalment queries show the value already less its discount, so 100.00 with 5.00 off
// reads 95.00.
TFormConsultaNF::TFormConsultaNF(QWidget* parent)
    : TFormBase(parent),
      QueryNFI("select nfinfcod, nfinfempparcod, nfinfnum, nfinfserie, nfinfparcod, nfiprocod, proref, proncm, "
               "nfiuvecod, prodes, nfiuvedes, nfiuveun, nfiqtde, nfiuvemult, uvecodbar, nfivltabunit, "
               "nfivltabunit*nfiqtde as nfivltab, nfivlunit, nfivl, (nfivltabunit*nfiqtde - nfivl) as desconto, "
               "nficstcod, nficfopcod, nfibcicms, nfialiqicms, nfivlicms, nfibcicmsst, nfialiqicmsst, nfivlicmsst, "
               "nficsosncod, nfialiqcredsn, nfivlcredicmssn, nficstipicod, nfivlipi, nficstpiscofinscod, nfialiqpis, "
               "nfialiqcofins, nfivlfrete, nfivlseguro, nfivldesc, nfivloutrasdesp, nfivldespnrat, nfivlisento, "
               "nfivloutros, nficustoreal, nficustocompra from nfi join pro on nfiprocod = procod join marcas on "
               "promarcascod = marcascod left join uve on uveprocod = nfiprocod and uvecod = nfiuvecod where "
               "nfinfcod = :0 order by nfiseq"),
      QueryHistorico("select nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsdhf, nfsparcod, pardes, nfsobs from nfs left "
                     "join par on parcod = nfsparcod where nfsnfnum = :0 and nfsnfserie = :1 and nfsnfparcod = :2 and "
                     "nfsnfempparcod = :3 order by nfsdhi"),
      QnEf("select cprpgdvenc, cprpgsta, cprpgdbai, (cprpgv-cprpgdescv) as cprpgv, cprpgtccod, tcdes, cprpgparc from "
           "cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod join tc on tccod = cprpgtccod "
           "where cprnfcod = :0 and cprempparcod = :1 and cprpgsta not in ('X','D') order by cprpgcod"),
      QEf("select distinct doccod, docdvenc, docdbai, docsta, (docv-docdesc) as docv, doctccod, tcdes, parcod, "
          "pardes, docparc, docdlan from cpr join cde on cdecprpgcprempparcod = cprempparcod and cdecprpgcprcod = "
          "cprcod join doc on docempparcod = cdecprpgcprempparcod and doccod = cdedoccod and docsta not in "
          "('EX','RN') join tc on tccod = doctccod left join par on parcod = docfunparcod where cprnfcod = :0 and "
          "cprempparcod = :1 order by doccod"),
      QNFcce("select nfcce.*, pardes from nfcce left join par on parcod = nfccecadusuparcod where nfccenfcod = :0 "
             "order by nfcceseq"),
      QueryNFILote("select lotecod, lotedes, lotepartida, nfiloteprocod, nfiloteqtde, nfiloteuvemult from nfilote join "
                   "lote on lotecod = nfilotelotecod where nfilotenfcod = :0 order by lotecod"),
      DsNF(&QueryNF, false), DsNFI(&QueryNFI, false), DsHistorico(&QueryHistorico, false), DsnEf(&QnEf, false),
      DsEf(&QEf, false), DsNFcce(&QNFcce, false), DSNFILote(&QueryNFILote, false)
{
    for (auto [q, nome] : {std::pair{&QueryNF, "QueryNF"}, {&QueryNFI, "QueryNFI"}, {&QueryHistorico, "QueryHistorico"},
                           {&QnEf, "QnEf"}, {&QEf, "QEf"}, {&QNFcce, "QNFcce"}, {&QueryNFILote, "QueryNFILote"}})
        q->Name = QString::fromLatin1(nome);
    QueryNF.DeclararDinheiro({"nfvl", "bcicms", "vlicms", "bcicmsst", "vlicmsst", "nfvlpro", "desc", "frete", "seguro",
                              "outrasdesp", "vlipi", "isento", "outros"});
    // The names are those of the select list, aliases included: nfivltab and desconto exist only
    // as expressions of the statement.
    QueryNFI.DeclararDinheiro({"nfivltabunit", "nfivltab", "nfivlunit", "nfivl", "desconto", "nfibcicms", "nfivlicms",
                               "nfibcicmsst", "nfivlicmsst", "nfivlcredicmssn", "nfivlipi", "nfivlfrete", "nfivlseguro",
                               "nfivldesc", "nfivloutrasdesp", "nfivldespnrat", "nfivlisento", "nfivloutros",
                               "nficustoreal", "nficustocompra"});
    QnEf.DeclararDinheiro({"cprpgv"});
    QEf.DeclararDinheiro({"docv"});
    // These handlers write to Memo1 and MemoTextoSugerido, so none of the three queries may be
    // opened before the form's controls exist.
    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    QueryNFI.AfterScroll = [this](TDataSet&) { QueryNFIAfterScroll(); };
    QNFcce.AfterScroll = [this](TDataSet&) { QNFcceAfterScroll(); };
    // Each key is the name by which the screen's declaration refers to a data source; an entry
    // renamed on one side only leaves its controls without data.
    Componentes.Construir(AreaCliente(), DeclaracaoFormConsultaNF(),
                          {{"nf", &DsNF}, {"nfi", &DsNFI}, {"nfs", &DsHistorico}, {"nef", &DsnEf}, {"ef", &DsEf},
                           {"nfcce", &DsNFcce}, {"nfilote", &DSNFILote}});
    setWindowTitle(QStringLiteral("Consultar Nota Fiscal"));
    StatusBar1->DefinirLarguraPainel(2, 560); // the count and totals of a search

    // These are the three fields whose readers understand the several-values text, through lista
    // in Filtro and through varios and the type list in PreencherRelatorio. Allowing multiple
    // choice in another field needs the same handling there, or its readers would take that text
    // for a code.
    for (const char* e : {"EditEmp", "EditOpnfCod", "EditTipoOpnfCod"})
        if (auto* l = Componentes.Controle<QLineEdit>(QLatin1String(e))->findChild<TCriadorLookup*>())
            l->EscolhaMultipla = true;
    // The packaging lookup depends on the product. The function reads EditProCod when it is
    // called, so a product typed later still counts; the code is given twice because the lookup
    // takes two values, and an empty product gives 0.
    if (auto* l = Componentes.Controle<QLineEdit>(QStringLiteral("EditUveCod"))->findChild<TCriadorLookup*>())
        l->ValoresTela = [this] {
            const int produto = texto("EditProCod").toInt();
            return QVariantList{produto, produto};
        };
    for (const char* e : {"Editnfnum", "Edit1", "Edit3", "EditNfDevNum", "EditPedido", "Edit4", "Edit5"})
        TCompCtrl::Create(Componentes.Controle<QLineEdit>(QLatin1String(e)))->FiltrarNumerico();
    for (const char* e : {"EditSerie", "EditNFEspecie", "EditUF", "EditNfDevSerie"})
        TCompCtrl::Create(Componentes.Controle<QLineEdit>(QLatin1String(e)))->FiltrarMaiuscula();

    // A representative who may not see others' sales sees only his own invoices.
    if (!ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros()) {
        // Filtro and PreencherRelatorio both take the representative from EditRcaCod, so fixing
        // the field limits the search and the prints alike. Code that clears or refills the
        // filters later must leave this field as it is when the restriction applies.
        auto* rca = Componentes.Controle<QLineEdit>(QStringLiteral("EditRcaCod"));
        rca->setText(QString::number(Sessao().Usuario));
        Componentes.Controle<QLineEdit>(QStringLiteral("EditRcaDes"))
            ->setText(Lookups::Vendedor.Descricao(Sessao().Usuario));
        rca->setReadOnly(true);
        // The button has to go as well, since a read-only field can still be filled by program
        // code such as a lookup.
        Componentes.Controle<QToolButton>(QStringLiteral("bbRca"))->setEnabled(false);
    }
    for (auto [combo, coluna] : {std::pair{"cbInstituicao", "cliendinstituicao"}, {"cbInvestidor", "cliendinvestidor"}}) {
        auto* c = Componentes.Controle<QComboBox>(QLatin1String(combo));
        c->addItem(QStringLiteral("Todos"));
        // One arg call replaces both %1. A column name cannot be bound as a parameter, and here it
        // comes from the two literals above.
        TQuery q(QStringLiteral("select distinct %1 from cliend where %1 is not null order by 1").arg(QLatin1String(coluna)));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            c->addItem(q.Fields(0).AsString());
        c->setCurrentIndex(0);
    }

    // The starting choices are set before the change handlers run by hand below, which bring the
    // visibility of the second value fields into line with the combos.
    escolher(this, "RGEx", 0);
    escolher(this, "rdNatureza", 1);
    Componentes.Controle<QCheckBox>(QStringLiteral("CheckBox1"))->setChecked(true);
    ComboFlagVChange();
    ComboNotasChange();
    // The server's date is used, so a workstation with a wrong clock still starts on the right
    // day. Both ends get the same date, which makes the first search cover a single day.
    const QDate hoje = ObterDataHoraServidor().date();
    Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->setDate(hoje);
    Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->setDate(hoje);
    Componentes.Controle<QLineEdit>(QStringLiteral("EditEmp"))->setText(QString::number(Sessao().Empresa));
    Componentes.Controle<QLineEdit>(QStringLiteral("EditEmpDes"))
        ->setText(Lookups::EmpresaUsuario.Descricao(Sessao().Empresa));
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);

    // Every result grid searches by a clicked column title.
    for (const char* g : {"DBGrid2", "DBGrid3", "DBGridHistorico", "DBGrid1", "DBGridEf", "DBGridCartas", "DBGridLotes"})
        new TGridCustomizado(Componentes.Controle<TDBGrid>(QLatin1String(g)));
    // Invoices with an observation in green; finalised installments in green.
    auto* notas = Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid2"));
    // Painting visits rows other than the current one, so the value is read by row number with
    // RecordValue. Moving the cursor instead would trigger QueryNFAfterScroll and reopen all the
    // details for each cell painted.
    notas->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                     TColumn& coluna, bool selecionada) {
        // An observation made only of blanks counts as none.
        const bool obs = !QueryNF.RecordValue(linha, QueryNF[u"nfobs"].Index()).toString().trimmed().isEmpty();
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, obs ? QColor(0x00, 0x80, 0x00) : QColor(Qt::black));
    };
    Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid1"))->OnDrawColumnCell =
        [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int, TColumn& coluna, bool selecionada) {
            // The status is trimmed before the comparison, so a value padded with blanks, such as
            // "E ", still matches.
            const bool efetivada = QnEf.RecordValue(linha, QnEf[u"cprpgsta"].Index()).toString().trimmed() == u"E";
            grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada,
                                        efetivada ? QColor(0x00, 0x80, 0x00) : QColor());
        };
}

TFormConsultaNF::~TFormConsultaNF() = default;

// Each show returns the inner tabs to the first page, while the outer PageControl1 keeps the page
// it was on.
void TFormConsultaNF::FormShow()
{
    TFormBase::FormShow();
    PageControl2->setCurrentIndex(0);
}

// Once QueryNF is closed, the export and the reuse of an invoice find it inactive and do nothing
// with it, until a new search opens it again.
void TFormConsultaNF::FormClose(TCloseAction& Action)
{
    for (TQuery* q : {&QueryNF, &QueryNFI, &QEf, &QnEf})
        q->Close();
    TFormBase::FormClose(Action);
}

void TFormConsultaNF::tbSairClick()
{
    close();
}

// Reads the text of a named control, whatever its kind, without the blanks around it. A filter
// holding only blanks is therefore the same as an empty one everywhere on this form.
QString TFormConsultaNF::texto(const char* controle) const
{
    return TextoControle(Componentes.Controle<QWidget>(QLatin1String(controle))).trimmed();
}

// Gives the chosen position of a combo or a radio group. A combo answers for itself, with -1 when
// nothing is chosen; other widgets keep the position in the property "ItemIndex", and one that
// lacks it gives 0.
int TFormConsultaNF::indice(const char* controle) const
{
    QWidget* w = Componentes.Controle<QWidget>(QLatin1String(controle));
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentIndex();
    return w->property("ItemIndex").toInt();
}

// ---- filters ------------------------------------------------------------------------------------------------------

void TFormConsultaNF::ComboFlagVChange()
{
    // Position 2 compares with a range and needs the second value. Hiding Edit3 does not clear it,
    // and Filtro still copies its text, so the mode has to be looked at before Valor2 is used.
    const bool entre = indice("ComboFlagV") == 2;
    Componentes.Controle<QWidget>(QStringLiteral("Edit3"))->setVisible(entre);
    Componentes.Controle<QWidget>(QStringLiteral("LabelE1"))->setVisible(entre);
}

void TFormConsultaNF::ComboNotasChange()
{
    // The same arrangement for the pair Edit4 and Edit5: the second field shows only at position
    // 2, and its text survives while hidden.
    const bool entre = indice("ComboNotas") == 2;
    Componentes.Controle<QWidget>(QStringLiteral("Edit5"))->setVisible(entre);
    Componentes.Controle<QWidget>(QStringLiteral("LabelE2"))->setVisible(entre);
}

void TFormConsultaNF::CBSitReceitaChange()
{
    // Keeps the radio group in step with the combo. Any situation other than "Canceladas" puts the
    // group back to its first option, even if the user had picked another by hand.
    escolher(this, "RGEx", texto("CBSitReceita") == QLatin1String("Canceladas") ? 1 : 0);
}

// Takes a snapshot of the controls and changes nothing, so the statement can be built without
// touching widgets. Most values stay as the text typed; only the companies are turned into numbers
// here.
TFiltroConsultaNF TFormConsultaNF::Filtro() const
{
    TFiltroConsultaNF f;
    // Returns the codes of a field that may hold several. With "VÁRIOS" in the code field and
    // "1,3" in the description it gives "1" and "3"; with a single code it gives a list of one,
    // and an empty field gives an empty list.
    auto lista = [&](const char* codigo, const char* descricao) {
        const QString c = texto(codigo);
        return (c == kVarios ? texto(descricao) : c).split(u',', Qt::SkipEmptyParts);
    };
    for (const QString& e : lista("EditEmp", "EditEmpDes"))
        f.Empresas << e.trimmed().toInt();
    // This and the other values taken with indice are positions, not codes. Reordering the options
    // of a radio group or combo changes what the same number means to the statement and to the
    // reports.
    f.Mostrar = indice("RGEx");
    f.Natureza = indice("rdNatureza");
    f.TipoData = indice("ComboData");
    f.QualquerData = Componentes.Controle<QCheckBox>(QStringLiteral("CheckQData"))->isChecked();
    f.De = Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->date();
    f.Ate = Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->date();
    f.Numero = texto("Editnfnum");
    f.Serie = texto("EditSerie");
    f.Especie = texto("EditNFEspecie");
    f.Pedido = texto("EditPedido");
    f.Parceiro = texto("Editpar");
    f.Carregamento = texto("EditCarCod");
    f.Representante = texto("EditRcaCod");
    f.RepresentanteAlternativo = texto("EditRcaAltCod");
    f.Produto = texto("EditProCod");
    f.Embalagem = texto("EditUveCod");
    f.Cobranca = texto("EditTCCod");
    f.Plano = texto("EditPPCod");
    f.GrupoCliente = texto("EditGrupoCliCod");
    f.AreaVenda = texto("EditAVCod");
    f.Fornecedor = texto("EditFornCod");
    f.TipoFornecedor = indice("cbTipoForn");
    f.CFOP = texto("EditCFOPCod");
    f.Lote = texto("EditLoteCod");
    f.Transportadora = texto("EditTranspCod");
    f.Operacoes = lista("EditOpnfCod", "EditOPNFDes");
    f.TiposOperacao = lista("EditTipoOpnfCod", "EditTipoOpnfDes");
    f.Instituicao = texto("cbInstituicao");
    f.Investidor = texto("cbInvestidor");
    f.ModoUF = indice("ComboUF");
    f.UF = texto("EditUF");
    f.ModoValor = indice("ComboFlagV");
    f.Valor1 = texto("Edit1");
    f.Valor2 = texto("Edit3");
    f.ModoNumero = indice("ComboNotas");
    f.Numero1 = texto("Edit4");
    f.Numero2 = texto("Edit5");
    f.DevolucaoNumero = texto("EditNfDevNum");
    f.DevolucaoSerie = texto("EditNfDevSerie");
    f.SituacaoReceita = indice("CBSitReceita");
    f.StatusOperacao = indice("ComboSta");
    f.NotaDevolvida = indice("ComboNfDevol");
    f.Ordem = indice("ComboBox1");
    f.Crescente = Componentes.Controle<QCheckBox>(QStringLiteral("CheckBox1"))->isChecked();
    return f;
}

// Runs the search and moves to the result page. Filter, statement, opening and totals share one
// try block, so a failure in any of them shows a warning and leaves the user on the current page.
void TFormConsultaNF::tbSelecionarClick()
{
    try {
        QVariantList parametros;
        // SQLConsultaNF also fills parametros, so it has to run before Open. It comes before Close
        // too: if building the statement fails, the previous result is still there.
        const QString sql = SQLConsultaNF(Filtro(), parametros);
        QueryNF.Close();
        QueryNF.SetSQL(sql);
        QueryNF.Open(parametros);
        // The formats are applied after opening, as the statement and its fields are new at each
        // search.
        for (const char* peso : {"nfpesobruto", "nfpesoliq"})
            QueryNF[peso].SetDisplayFormat(QStringLiteral("#,##0.00"));
        // The totals of the rows read, without running the statement again.
        const TTotaisConsultaNF t = TotalizarConsultaNF(QueryNF);
        m_totais = t;
        StatusBar1->DefinirTextoPainel(2, t.TextoStatus());
        PageControl1->setCurrentIndex(1);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- the result ---------------------------------------------------------------------------------------------------

void TFormConsultaNF::QueryNFAfterScroll()
{
    const bool nota = QueryNF.Active() && !QueryNF.IsEmpty();
    // Code and company fall back to 0 when there is no row, because the fields cannot be read then
    // and the detail statements still need a value for each parameter.
    const QVariant codigo = nota ? QueryNF[u"nfcod"].Value() : QVariant(0);
    const QVariant empresa = nota ? QueryNF[u"nfempparcod"].Value() : QVariant(0);
    // The lots are opened before the lines because QueryNFIAfterScroll filters them and gives up
    // when they are closed. With the order reversed, a scroll raised by the lines would filter the
    // lots of the previous invoice or none at all.
    QueryNFILote.Open(codigo);
    QueryNFI.Open(codigo);
    QNFcce.Open(codigo);
    QEf.Open(QVariantList{codigo, empresa});
    QnEf.Open(QVariantList{codigo, empresa});
    // The history is matched by number, series, partner and company, not by the invoice code. The
    // list must keep that order, which is the order of :0 to :3 in QueryHistorico.
    QueryHistorico.Open(nota ? QVariantList{QueryNF[u"nfnum"].Value(), QueryNF[u"nfserie"].AsString(),
                                            QueryNF[u"nfparcod"].Value(), empresa}
                             : QVariantList{0, QString(), 0, 0});
    // Cleared first, so the observation of the last invoice does not stay behind when the result
    // is empty.
    Memo1->clear();
    if (nota)
        Memo1->setPlainText(QueryNF[u"nfobs"].AsString());
}

// Narrows the lots of the invoice to the product of the current line. All lots were read at once
// by QueryNFAfterScroll, so a move between lines only changes the filter and runs no statement.
// The match is by product, so two lines of the same product show the same lots.
void TFormConsultaNF::QueryNFIAfterScroll()
{
    if (!QueryNFILote.Active())
        return;
    // Without a line the filter asks for product 0 instead of keeping the product of an earlier
    // line.
    const int produto = QueryNFI.Active() && !QueryNFI.IsEmpty() ? QueryNFI[u"nfiprocod"].AsInteger() : 0;
    QueryNFILote.SetFilter(QStringLiteral(" nfiloteprocod = ") + QString::number(produto));
    QueryNFILote.SetFiltered(true);
}

// Rebuilds the text of the correction letter under the cursor, one paragraph for each of its
// items, in the order of their codes. The memo is emptied before the test, so an invoice without
// letters shows no text.
void TFormConsultaNF::QNFcceAfterScroll()
{
    MemoTextoSugerido->clear();
    if (!QNFcce.Active() || QNFcce.IsEmpty())
        return;
    TQuery q(QStringLiteral("select nfcceidescricao from nfccei where nfcceinfccecod = :0 order by nfcceicod"));
    q.Open(QNFcce[u"nfccecod"].Value());
    for (q.First(); !q.Eof(); q.Next())
        MemoTextoSugerido->appendPlainText(q.Fields(0).AsString());
}

void TFormConsultaNF::Memo1Exit()
{
    // Only the memo is emptied; the field nfobs is not written. The text comes back when
    // QueryNFAfterScroll next runs.
    Memo1->clear();
}

// Exports the rows of the last search as they stand, without searching again. An empty or closed
// result gets a message instead of an empty file.
void TFormConsultaNF::ToolButton5Click()
{
    if (!QueryNF.Active() || QueryNF.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return;
    }
    // The time in the suggested name has no separators, as Windows does not accept a colon in a
    // file name: 14:07:09 becomes 140709.
    MostrarExportacaoArquivo(QueryNF, ObterPastaDesktop() + QStringLiteral("\\Consulta de notas fiscais ")
                                          + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

// Makes a new order from the invoice under the cursor, after the user confirms. The work is done
// by the database function f_nf_salvar_como, which receives the invoice and the user; the list on
// screen is not reloaded afterwards.
void TFormConsultaNF::ToolButton3Click()
{
    if (!QueryNF.Active() || QueryNF.IsEmpty())
        return;
    if (MostrarMensagem(QStringLiteral("Deseja reaproveitar a nota fiscal: ") + QueryNF[u"nfnum"].AsString()
                            + QStringLiteral("\r\ndo cliente: ") + QueryNF[u"pardes"].AsString() + QStringLiteral("?"),
                        tmConfirmacao)
        != mrYes)
        return;
    try {
        // The returned row is read by position: the first value is the number of the new order,
        // the second the text to show. An empty row gives 0 for the first, and the success message
        // needs a number above 0.
        const QVariantList r = AbrirConsultaValor(QStringLiteral("select * from f_nf_salvar_como(:0,:1)"),
                                                  QVariantList{QueryNF[u"nfcod"].Value(), Sessao().Usuario})
                                   .toList();
        if (r.value(0).toInt() > 0)
            MostrarMensagem(r.value(1).toString() + QStringLiteral(" - Novo pedido: ") + r.value(0).toString(),
                            tmInformacao);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- prints -------------------------------------------------------------------------------------------------------

void TFormConsultaNF::PreencherRelatorio(TRelatorioJasper& r) const
{
    auto varios = [&](const char* codigo, const char* descricao) {
        return texto(codigo) == kVarios ? texto(descricao) : texto(codigo);
    };
    auto n = [](int i) { return QString::number(i); };
    // The viewer takes a text with blanks as one argument; the layouts expect '_' for the blanks of these two.
    auto semBrancos = [&](const char* combo) {
        // "Fundo Sul A" goes out as "Fundo_Sul_A". An empty combo goes out as "0", so the argument
        // is never an empty text.
        const QString t = texto(combo);
        return t.isEmpty() ? QStringLiteral("0") : QString(t).replace(u' ', u'_');
    };
    r.AdicionarParametro(QStringLiteral("P_EMP"), varios("EditEmp", "EditEmpDes"));
    r.AdicionarParametro(QStringLiteral("P_DTQD"),
                         Componentes.Controle<QCheckBox>(QStringLiteral("CheckQData"))->isChecked() ? QStringLiteral("S")
                                                                                                   : QStringLiteral("N"));
    r.AdicionarParametro(QStringLiteral("P_TPDT"), n(indice("ComboData")));
    // The null QTime makes both ends midnight at the start of their day, including the last day of
    // the range.
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false,
                             QDateTime(Componentes.Controle<QDateEdit>(QStringLiteral("Dti"))->date(), QTime()));
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false,
                             QDateTime(Componentes.Controle<QDateEdit>(QStringLiteral("Dtf"))->date(), QTime()));
    r.AdicionarParametro(QStringLiteral("P_CLI"), texto("Editpar"));
    r.AdicionarParametro(QStringLiteral("P_GRUPOCLI"), texto("EditGrupoCliCod"));
    r.AdicionarParametro(QStringLiteral("P_RCA"), texto("EditRcaCod"));
    r.AdicionarParametro(QStringLiteral("P_RCAALT"), texto("EditRcaAltCod"));
    r.AdicionarParametro(QStringLiteral("P_PRO"), texto("EditProCod"));
    r.AdicionarParametro(QStringLiteral("P_OPNF"), varios("EditOpnfCod", "EditOPNFDes"));
    const QString tipo = texto("EditTipoOpnfCod");
    // "S" tells the report that no operation type was chosen and "N" that P_TOPNF carries a
    // choice.
    r.AdicionarParametro(QStringLiteral("P_TOPNFA"), tipo.isEmpty() ? QStringLiteral("S") : QStringLiteral("N"));
    // The types travel as a ready list of quoted codes. Starting from '0' gives the parameter one
    // element even when nothing was chosen.
    QString topnf = QStringLiteral("'0'");
    if (tipo == kVarios) {
        auto* l = Componentes.Controle<QLineEdit>(QStringLiteral("EditTipoOpnfCod"))->findChild<TCriadorLookup*>();
        // The lookup knows the codes that were picked and is asked first. When it has none to
        // give, the list is rebuilt from the description: "V, D" becomes 'V','D'.
        topnf = l ? l->ObterCodigosSQL() : QString();
        if (topnf.isEmpty()) {
            QStringList q;
            // Each code is trimmed, and a quote inside it is doubled so that it does not end the
            // quoted text early.
            for (const QString& c : texto("EditTipoOpnfDes").split(u',', Qt::SkipEmptyParts))
                q << u'\'' + QString(c.trimmed()).replace(u'\'', QStringLiteral("''")) + u'\'';
            topnf = q.join(u',');
        }
    } else if (!tipo.isEmpty()) {
        // A single type joins the starting element: type V gives '0','V'.
        topnf = QStringLiteral("'0','") + QString(tipo).replace(u'\'', QStringLiteral("''")) + u'\'';
    }
    r.AdicionarParametro(QStringLiteral("P_TOPNF"), topnf);
    r.AdicionarParametro(QStringLiteral("P_TC"), texto("EditTCCod"));
    r.AdicionarParametro(QStringLiteral("P_NFSTA"), n(indice("RGEx")));
    // These go out exactly as typed, trimmed, and an empty filter is sent as an empty text. Each
    // pair ties a parameter name of the report to the control it comes from.
    for (auto [nome, controle] : {std::pair{"P_NF", "Editnfnum"}, {"P_SERIE", "EditSerie"},
                                  {"P_ESPECIE", "EditNFEspecie"}, {"P_CARR", "EditCarCod"}, {"P_AV", "EditAVCod"},
                                  {"P_PLPG", "EditPPCod"}, {"P_UVE", "EditUveCod"}, {"P_CFOP", "EditCFOPCod"},
                                  {"P_FORN", "EditFornCod"}, {"P_LOTE", "EditLoteCod"}})
        r.AdicionarParametro(QLatin1String(nome), texto(controle));
    // From here on the parameters mix positions, sent as numbers through n, with typed text. As in
    // Filtro, the ranges send both ends whatever the mode, and the mode goes along in P_CBVLNF and
    // P_CBQTDENF.
    r.AdicionarParametro(QStringLiteral("P_STAOPNF"), n(indice("ComboSta")));
    r.AdicionarParametro(QStringLiteral("P_NAT"), n(indice("rdNatureza")));
    r.AdicionarParametro(QStringLiteral("P_CBUF"), n(indice("ComboUF")));
    r.AdicionarParametro(QStringLiteral("P_UF"), texto("EditUF"));
    r.AdicionarParametro(QStringLiteral("P_SITREC"), n(indice("CBSitReceita")));
    r.AdicionarParametro(QStringLiteral("P_CBVLNF"), n(indice("ComboFlagV")));
    r.AdicionarParametro(QStringLiteral("P_VLININF"), texto("Edit1"));
    r.AdicionarParametro(QStringLiteral("P_VLFIMNF"), texto("Edit3"));
    r.AdicionarParametro(QStringLiteral("P_CBQTDENF"), n(indice("ComboNotas")));
    r.AdicionarParametro(QStringLiteral("P_QTDEININF"), texto("Edit4"));
    r.AdicionarParametro(QStringLiteral("P_QTDEFIMNF"), texto("Edit5"));
    r.AdicionarParametro(QStringLiteral("P_NFDEVOL"), texto("EditNfDevNum"));
    r.AdicionarParametro(QStringLiteral("P_NFDEVOLSERIE"), texto("EditNfDevSerie"));
    r.AdicionarParametro(QStringLiteral("P_ORDEM"), n(indice("ComboBox1")));
    r.AdicionarParametro(QStringLiteral("P_INVESTIDOR"), semBrancos("cbInvestidor"));
    r.AdicionarParametro(QStringLiteral("P_INSTITUICAO"), semBrancos("cbInstituicao"));
    r.AdicionarParametro(QStringLiteral("P_TRANSP"), texto("EditTranspCod"));
    r.AdicionarParametro(QStringLiteral("P_COMBONFDEVOL"), n(indice("ComboNfDevol")));
}

// Shared by both prints, which differ only in the layout name. The parameters are added before
// Executar, and the report object lives just for this call.
void TFormConsultaNF::imprimir(const QString& relatorio)
{
    TRelatorioVisualizador r(relatorio);
    PreencherRelatorio(r);
    r.Executar(0);
}

void TFormConsultaNF::bbImprimirNFClick()
{
    imprimir(QStringLiteral("tv_consulta_nf"));
}

// Receives the same parameters as the other print, so a parameter changed in PreencherRelatorio
// has to suit both layouts.
void TFormConsultaNF::bbImprimirNFItensClick()
{
    imprimir(QStringLiteral("tv_consulta_nf_itens"));
}

} // namespace tavoren
